#pragma once
// Rich-text markup of labels: <size=N>, <color=name>, <color="#RRGGBB">,
// <color=#RRGGBB> (also #RRGGBBAA), <b>, <i> and their end tags. A tag that is
// unknown, malformed or unbalanced stays in the text as literal characters.
#include <string>
#include <vector>

#include "../base/Color.h"

namespace kt {

struct TextRun {
    std::string text;
    float size = 0;       // 0: the label's own size
    bool hasColor = false;
    Color32 color;
    bool bold = false;
    bool italic = false;
    bool operator==(const TextRun& o) const {
        return text == o.text && size == o.size && hasColor == o.hasColor && (!hasColor || color == o.color) &&
               bold == o.bold && italic == o.italic;
    }
};

std::vector<TextRun> ParseRichText(const std::string& markup);
// The text without its markup, as a reader sees it.
std::string PlainText(const std::vector<TextRun>& runs);
bool ParseColorName(const std::string& name, Color32& out);

}  // namespace kt
