/*
 * Copies a text from left to right, looking past each line break to decide whether it stays or
 * becomes one blank.
 */
#include "Reflow.h"

namespace kt {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A new item begins at s[i]: a bullet, or a number with a full stop or a bracket.
bool StartsItem(const std::string& s, size_t i) {
    if (s.compare(i, 3, "\u2022") == 0 || s[i] == '-' || s[i] == '*') return true;
    size_t k = i;
    while (k < s.size() && IsDigit(s[k])) ++k;
    // "12)" starts an item; "12 cards" does not, so such a line may be joined.
    return k > i && k < s.size() && (s[k] == '.' || s[k] == ')');
}

}  // namespace

std::string Reflow(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') {
            out += text[i];
            continue;
        }
        size_t next = i + 1;
        while (next < text.size() && text[next] == ' ') ++next;
        // Only blanks make an indent; a tab does not.
        const bool indented = next > i + 1;
        const bool continues = indented && !out.empty() && out.back() != '\n' && next < text.size() &&
                               text[next] != '\n' && !StartsItem(text, next);
        if (!continues) {
            out += '\n';
            continue;
        }
        while (!out.empty() && out.back() == ' ') out.pop_back();
        out += ' ';
        // The indent is used up here; the loop's own step then lands on next.
        i = next - 1;
    }
    return out;
}

}  // namespace kt
