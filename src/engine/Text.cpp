/*
 * Keeps a label's markup, its parsed runs and its style, and marks the element's text dirty when
 * they change. Text given to the constructor has no runs until Awake or the first Set parses it.
 */
#include "Text.h"

#include "Element.h"

namespace kt {

void Text::Awake() {
    if (!parsed) Set(text);
}

void Text::Set(const std::string& markup) {
    // Without the `parsed` test, Awake's call with the label's own text would return here
    // unparsed.
    if (parsed && markup == text) return;
    text = markup;
    runs = ParseRichText(text);
    parsed = true;
    MarkDirty(Element::DirtyText);
}

template <class T>
void Text::Change(T& field, T value) {
    if (field == value) return;
    field = value;
    MarkDirty(Element::DirtyText);
}

void Text::SetStyle(const TextStyle& s) {
    style = s;
    MarkDirty(Element::DirtyText);
}

void Text::SetColor(Color32 c) { Change(style.color, c); }
void Text::SetSize(float size) { Change(style.fontSize, size); }
void Text::SetAlign(TextAlign align) { Change(style.align, align); }
void Text::SetBold(bool bold) { Change(style.bold, bold); }
void Text::SetItalic(bool italic) { Change(style.italic, italic); }
void Text::SetWrap(bool wrap) { Change(style.wrap, wrap); }
void Text::SetFont(uint8_t font) { Change(style.font, font); }
void Text::SetLineSpacing(float spacing) { Change(style.lineSpacing, spacing); }

void Text::SetShadow(float dx, float dy, Color32 c) {
    // Edited as a copy, so that all four shadow fields change under one mark.
    TextStyle s = style;
    s.shadow = true;
    s.shadowX = dx;
    s.shadowY = dy;
    s.shadowColor = c;
    SetStyle(s);
}

}  // namespace kt
