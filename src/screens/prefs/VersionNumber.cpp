/*
 * Turns dotted text into a list of whole numbers and puts such lists in order.
 */
#include "VersionNumber.h"

#include <cctype>
#include <utility>

namespace {

bool Space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool Digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool VersionNumber::Parse(const std::string& input, VersionNumber& out) {
    out = VersionNumber{};
    size_t begin = 0, end = input.size();
    while (begin < end && Space(input[begin])) ++begin;
    while (end > begin && Space(input[end - 1])) --end;
    VersionNumber read;
    read.text = input.substr(begin, end - begin);
    size_t at = begin;
    // Each round reads one number, then needs the end or a dot. After the dot of "1." the next
    // round finds no digit and fails.
    while (true) {
        size_t digits = 0;
        int part = 0;
        while (at < end && Digit(input[at])) {
            // Nine digits always fit an int.
            if (++digits > 9) return false;
            part = part * 10 + (input[at] - '0');
            ++at;
        }
        if (digits == 0) return false;
        read.parts.push_back(part);
        if (at == end) break;
        if (input[at] != '.') return false;
        ++at;
    }
    // The result is built aside and moved in only here, so an earlier return leaves the cleared
    // value.
    out = std::move(read);
    return true;
}

std::strong_ordering VersionNumber::operator<=>(const VersionNumber& other) const {
    const size_t n = parts.size() > other.parts.size() ? parts.size() : other.parts.size();
    for (size_t i = 0; i < n; ++i) {
        // For 2.0.1 against 2 the shorter list is filled with zeros: 2 equals 2, 0 equals 0, then
        // 1 beats 0.
        int a = i < parts.size() ? parts[i] : 0;
        int b = i < other.parts.size() ? other.parts[i] : 0;
        if (a != b) return a <=> b;
    }
    return std::strong_ordering::equal;
}
