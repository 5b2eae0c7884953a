#include "TextMetrics.h"

#include <algorithm>

#include "Element.h"
#include "Text.h"

namespace kt {

namespace {

// Advance widths of the body face (Roboto) in thousandths of the font size,
// for the characters ' ' to '~'.
const unsigned short kRegular[95] = {
    248, 257, 273, 616, 562, 732, 622, 127, 342, 348, 431, 567, 196, 276, 263, 314,
    562, 562, 562, 562, 562, 562, 562, 562, 562, 562, 242, 211, 508, 549, 522, 472,
    898, 652, 623, 651, 656, 568, 553, 681, 713, 272, 552, 627, 538, 873, 713, 688,
    631, 688, 616, 593, 604, 648, 636, 887, 627, 608, 599, 265, 410, 265, 418, 451,
    309, 544, 561, 523, 564, 530, 347, 561, 551, 243, 239, 507, 243, 876, 552, 570,
    561, 568, 338, 516, 327, 551, 484, 751, 496, 473, 496, 338, 244, 338, 680,
};
const unsigned short kBold[95] = {
    249, 272, 305, 596, 574, 738, 656, 145, 351, 353, 453, 546, 244, 388, 291, 265,
    574, 574, 574, 574, 574, 574, 574, 574, 574, 574, 282, 262, 509, 572, 517, 498,
    895, 673, 638, 654, 650, 563, 548, 681, 707, 292, 559, 635, 542, 876, 706, 690,
    645, 690, 638, 615, 626, 658, 654, 875, 635, 626, 606, 278, 422, 278, 437, 446,
    331, 536, 563, 521, 563, 541, 358, 571, 560, 265, 260, 534, 265, 866, 560, 565,
    563, 565, 365, 514, 338, 560, 505, 735, 509, 502, 509, 330, 253, 330, 648,
};
// The curly quotes and the bullet, which the app's texts use.
struct Wide {
    const char* utf8;
    unsigned short regular, bold;
};
const Wide kOthers[] = {
    {"\u2019", 153, 213}, {"\u2018", 153, 218}, {"\u201C", 306, 390},
    {"\u201D", 310, 392}, {"\u2022", 337, 359}, {"\u2013", 656, 632},
};
constexpr float kUnknown = 0.65f;  // wider than most, so that a guess errs long

// The width of the UTF-8 character at s[i] in ems; moves i past it.
float Advance(const std::string& s, size_t& i, bool bold) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 32 && c < 127) {
        ++i;
        return (bold ? kBold : kRegular)[c - 32] / 1000.0f;
    }
    size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    for (const Wide& w : kOthers)
        if (s.compare(i, length, w.utf8) == 0) {
            i += length;
            return (bold ? w.bold : w.regular) / 1000.0f;
        }
    i += length;
    return kUnknown;
}

// The width of the widest word in layout units, a word running on across runs
// until a blank or a line break.
float WidestWord(const std::vector<TextRun>& runs, const TextStyle& style) {
    float widest = 0, word = 0;
    for (const TextRun& run : runs) {
        const float size = run.size > 0 ? run.size : style.fontSize;
        const bool bold = run.bold || style.bold;
        const std::string& s = run.text;
        for (size_t i = 0; i < s.size();) {
            if (s[i] == ' ' || s[i] == '\t' || s[i] == '\n') {
                word = 0;
                ++i;
                continue;
            }
            word += Advance(s, i, bold) * size;
            widest = std::max(widest, word);
        }
    }
    return widest;
}

// Room kept beside the widest word, for the renderer's own rounding.
constexpr float kFitMargin = 0.97f;

}  // namespace

DrawnText Drawn(const Text& label, float width) {
    // What a phone shows stays readable, whatever size a label or its markup asks for.
    const float floor = MinTextSize(label.element ? label.element->Layout().scale.y : 1);
    DrawnText drawn{label.Style(), label.Runs()};
    float shrink = 1;
    if (drawn.style.wrap && width > 0) {
        TextStyle asked = drawn.style;
        asked.fontSize = std::max(asked.fontSize, floor);
        std::vector<TextRun> runs = drawn.runs;
        for (TextRun& run : runs)
            if (run.size > 0) run.size = std::max(run.size, floor);
        const float widest = WidestWord(runs, asked);
        if (widest > width * kFitMargin) shrink = width * kFitMargin / widest;
    }
    drawn.style.fontSize = std::max(drawn.style.fontSize * shrink, floor);
    for (TextRun& run : drawn.runs)
        if (run.size > 0) run.size = std::max(run.size * shrink, floor);
    return drawn;
}

float TextHeight(const Text& label, float width) {
    const DrawnText drawn = Drawn(label, width);
    const TextStyle& style = drawn.style;
    const float lineBox = kLineHeight * (style.lineSpacing > 0 ? style.lineSpacing : 1);
    float total = 0;
    float lineWidth = 0;
    float lineSize = style.fontSize;  // a line is at least as tall as the label's own size
    float pendingBlanks = 0;          // blanks after the last word: they hang, never wrap
    bool lineHasWord = false;
    auto endLine = [&] {
        total += lineSize * lineBox;
        lineWidth = pendingBlanks = 0;
        lineSize = style.fontSize;
        lineHasWord = false;
    };
    for (const TextRun& run : drawn.runs) {
        const float size = run.size > 0 ? run.size : style.fontSize;
        const bool bold = run.bold || style.bold;
        const std::string& s = run.text;
        for (size_t i = 0; i < s.size();) {
            if (s[i] == '\n') {
                lineSize = std::max(lineSize, size);
                endLine();
                ++i;
                continue;
            }
            if (s[i] == ' ' || s[i] == '\t') {
                const float blank = (bold ? kBold : kRegular)[0] / 1000.0f * size;
                pendingBlanks += s[i] == '\t' ? 4 * blank : blank;  // tabs stop every four blanks
                ++i;
                continue;
            }
            // One word: the characters up to the next blank or line break.
            size_t end = s.find_first_of(" \t\n", i);
            if (end == std::string::npos) end = s.size();
            float word = 0;
            for (size_t k = i; k < end;) word += Advance(s, k, bold) * size;
            if (lineHasWord && style.wrap && lineWidth + pendingBlanks + word > width) {
                endLine();
            } else {
                lineWidth += pendingBlanks;
            }
            pendingBlanks = 0;
            lineWidth += word;
            lineSize = std::max(lineSize, size);
            lineHasWord = true;
            i = end;
        }
    }
    endLine();
    return total;
}

}  // namespace kt
