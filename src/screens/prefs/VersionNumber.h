#pragma once
// A dotted version number ("1.2.10") as the version file and the app's build
// write it. Versions compare part by part as numbers, a missing part counting
// as 0: 1.10 > 1.9.1, 1.2.10 > 1.2.4, 1.2 == 1.2.0.
#include <compare>
#include <string>
#include <vector>

struct VersionNumber {
    std::vector<int> parts;  // empty: no version
    std::string text;        // as written, without the white space around it

    // Numbers of one to nine digits joined by single dots, with white space
    // (a final line break included) allowed around them. Anything else (empty
    // text, letters, a web page, a second line, "1..2") is not a version and
    // leaves `out` empty.
    static bool Parse(const std::string& input, VersionNumber& out);

    std::strong_ordering operator<=>(const VersionNumber& other) const;
    bool operator==(const VersionNumber& other) const { return (*this <=> other) == 0; }
};
