/*
 * Keeps a label's markup and its parsed runs in step, and marks the element dirty when text or
 * style changes.
 */
#include "Text.h"

#include "Element.h"

namespace kt {

void Text::Awake() {
    if (!parsed) Set(text);
}

void Text::Set(const std::string& markup) {
    // Text given to the constructor is still unparsed, so equality alone cannot skip the work.
    if (parsed && markup == text) return;
    text = markup;
    runs = ParseRichText(text);
    parsed = true;
    element->MarkDirty(Element::DirtyText);
}

void Text::SetColor(Color32 c) {
    style.color = c;
    Restyle();
}

void Text::SetShadow(float dx, float dy, Color32 c) {
    style.shadow = true;
    style.shadowX = dx;
    style.shadowY = dy;
    style.shadowColor = c;
    Restyle();
}

void Text::SetSize(float size) {
    style.fontSize = size;
    Restyle();
}

void Text::Restyle() {
    if (element) element->MarkDirty(Element::DirtyText);
}

}  // namespace kt
