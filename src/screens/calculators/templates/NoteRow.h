#pragma once
// One row of bank notes to count: the note, minus, the count and plus. The
// row is named with the note value in decimal and its first text is the
// count; the asset sheet's cash tab and the cash counter share it.
#include <functional>

#include "../../../base/Geometry.h"

namespace kt {
class Button;
class Element;
class Text;
}  // namespace kt

struct NoteRow {
    kt::Element* row;
    kt::Text* count;
    kt::Button* minus;
    kt::Button* plus;
};

// `position` counts the rows from the largest note, and picks the note's colour.
NoteRow AddNoteRow(kt::Element* parent, const kt::RectLayout& r, int value, int position, const char* count);
