#pragma once
// The table's entries, as the two files that hold them hand them to the
// reader (Texts.cpp); nothing else includes this.
#include <string>
#include <vector>

#include "TextId.h"

struct TextEntry {
    TextId id;
    std::vector<std::string> eng, bm;  // one string each for a short text
};

std::vector<TextEntry> ShortTexts();
std::vector<TextEntry> LongTexts();
