#pragma once
// Texts whose lines were broken by hand for one width read as flowing
// paragraphs at any width: a line break followed by an indent continues the
// sentence, so it becomes one blank and the renderer wraps the line where the
// width asks.
//
//   Reflow("2. I rolled a double and stopover on another player's\n    property")
//     == "2. I rolled a double and stopover on another player's property"
//
// Breaks meant as breaks stay as written: one without an indent, one that
// starts the text or follows another break (a blank line), and one before a
// bullet or a numbered item. The words are never changed.
#include <string>

namespace kt {

std::string Reflow(const std::string& text);

}  // namespace kt
