#pragma once
// How tall a label stands once the renderer has wrapped it, for content that
// must be sized before it is drawn (a scrolled page of text).
//
//   text->Set(paragraphs);
//   page->SetSize(Vec2(900, TextHeight(*text, 900)));
//
// The renderer breaks lines at blanks only, never inside a word, and keeps
// line breaks and runs of blanks as written; each line is kLineHeight times
// the largest size on it, and never less than the label's own size. Sizes are
// as drawn (see Drawn). Widths are those of the body face; an estimate that
// errs towards an extra line rather than a line cut off.
#include <string>
#include <vector>

#include "RenderSink.h"

namespace kt {

class Text;

// A label's runs and style as the renderer draws them in a box `width` wide:
// no size below MinTextSize, and a wrapping label whose longest word is wider
// than the box drawn smaller until that word fits (down to the same floor;
// a word still too wide runs over rather than breaks).
struct DrawnText {
    TextStyle style;
    std::vector<TextRun> runs;
};
DrawnText Drawn(const Text& label, float width);

// The line height of the web renderer, in font sizes (web/dom-apply.mjs).
constexpr float kLineHeight = 1.17f;

// Height in layout units of the label's text wrapped at `width` layout units.
float TextHeight(const Text& label, float width);

}  // namespace kt
