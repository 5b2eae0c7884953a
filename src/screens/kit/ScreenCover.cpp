/*
 * Switches the layer on and off; Shown also needs its parents active.
 */
#include "ScreenCover.h"

void ScreenCover::Open() {
    if (layer) layer->SetActive(true);
}

void ScreenCover::Close() {
    if (layer) layer->SetActive(false);
}

bool ScreenCover::Shown() const { return layer && layer->ActiveInHierarchy(); }
