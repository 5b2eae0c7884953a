/*
 * Clamps a scroll distance, then derives both the content's position and the bar's value from it.
 */
#include "ScrollView.h"

#include "Element.h"
#include "Engine.h"
#include "ScrollBar.h"

namespace kt {

void ScrollView::Awake() {
    MarkDirty(Element::DirtyStyle);
    if (ScrollBar* bar = scrollBar.get()) bar->SetValueQuietly(1);
}

float ScrollView::MaxOffset() const {
    Element* c = content.get();
    if (!c) return 0;
    // The rectangles read below must reflect pending layout changes.
    engine().UpdateLayout();
    float extra = c->WorldRect().h - element->WorldRect().h;
    // World heights become layout units: 300 extra at scale 0.5 allows an offset of 600.
    return extra > 0 ? extra / (element->WorldScale().y > 0 ? element->WorldScale().y : 1) : 0;
}

void ScrollView::ScrollTo(float distance) {
    Element* c = content.get();
    if (!c) return;
    float max = MaxOffset();
    if (distance > max) distance = max;
    if (distance < 0) distance = 0;
    offset = distance;
    RectLayout l = c->Layout();
    l.anchorMin = Vec2(0, 0);
    l.anchorMax = Vec2(1, 0);
    l.pivot = Vec2(0.5f, 0);
    l.position = Vec2(0, -offset);
    c->SetLayout(l);
    ScrollBar* bar = scrollBar.get();
    if (!bar) return;
    if (fitBar) {
        const float shown = element->WorldRect().h, whole = c->WorldRect().h;
        bar->handleSize = whole > shown && whole > 0 ? shown / whole : 1;
        bar->element->SetActive(max > 0);
        // SetValue would return early on an unchanged value and leave the handle as it was.
        bar->SetValueQuietly(bar->Value());  // the handle's new length
    }
    // Offset 150 of 600 gives 0.75.
    bar->SetValue(max > 0 ? 1 - offset / max : 1);
}

}  // namespace kt
