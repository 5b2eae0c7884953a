/*
 * Keeps a clamped value and lays the handle out along the track to match, with or without telling
 * the handler.
 */
#include "ScrollBar.h"

#include "Element.h"

namespace kt {

void ScrollBar::SetValue(float v) {
    if (v < 0) v = 0;
    if (v > 1) v = 1;
    if (v == value) return;
    value = v;
    PlaceHandle();
    if (onValueChanged) onValueChanged(value);
}

void ScrollBar::PlaceHandle() {
    Element* h = handle.get();
    if (!h) return;
    RectLayout l = h->Layout();
    // With handleSize 0.2, value 1 gives 0 and value 0 gives 0.8.
    float top = (1 - value) * (1 - handleSize);
    l.anchorMin = Vec2(0, top);
    l.anchorMax = Vec2(1, top + handleSize);
    l.size = Vec2(0, 0);
    l.position = Vec2(0, 0);
    h->SetLayout(l);
}

void ScrollBar::SetValueQuietly(float v) {
    if (v < 0) v = 0;
    if (v > 1) v = 1;
    value = v;
    PlaceHandle();
}

}  // namespace kt
