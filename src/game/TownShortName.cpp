/*
 * Looks up a shorter form of a town's name in a fixed table and falls back to the name it was
 * given. The table is constant and the lookup keeps no state, so calls do not affect each other.
 */
#include "TownShortName.h"

#include <string_view>

namespace {

struct ShortNameEntry {
    // Views into string literals, which live as long as the program, so the table can be constexpr
    // and owns no memory.
    std::string_view townName;
    std::string_view shortName;
};

// Each townName must match the incoming name letter for letter, including capitals, blanks and
// spelling. An entry that differs in one character is simply passed over, and the long name is
// shown.
constexpr ShortNameEntry kShortNames[] = {
    {"JALAN BUKIT BINTANG", "J. BUKIT BINTANG"},
    {"JESSELTON HEIGHTS", "JESSELTON HGTS"},
    {"JALAN KEBUN BUNGA", "J. KEBUN BUNGA"},
    {"JALAN BATU CAVES", "J. BATU CAVES"},
    {"JALAN SULTAN AHMAD SHAH", "J.S. AHMAD SHAH"},
    {"JALAN WATERFALL", "J. WATERFALL"},
    {"LEBUHRAYA BUKIT JALIL", "L. BUKIT JALIL"},
    {"JALAN TUN ISMAIL", "J. TUN ISMAIL"},
    {"KUALA TERENGGANU", "K. TERENGGANU"},
    {"JALAN MASJID KAPITAN KELING", "J. MASJID KAPITAN KELING"},
    {"GENTING HIGHLANDS", "GENTING HLS"},
    {"PANTAI CINTA BERAHI", "P. CINTA BERAHI"},
    {"JALAN HANG KASTURI", "J. HANG KASTURI"},
    {"JALAN TUN RAZAK", "J. TUN RAZAK"},
    {"JALAN BUKIT PUTRA", "J. BUKIT PUTRA"},
    {"PERSIARAAN RAJA EDWARD", "P. RAJA EDWARD"},
    {"CAMERON HIGHLANDS", "CAMERON HLS"},
    {"GUNUNG SANTUBONG", "G. SANTUBONG"},
    {"JALAN DAMANSARA", "J. DAMANSARA"},
    {"JALAN TUANKU ABDUL RAHMAN", "JALAN T.A.R."},
    {"LEBUHRAYA SUNGAI BESI", "L. SUNGAI BESI"},
};

}  // namespace

std::string TownShortName(const std::string& townName) {
    // Compares whole names from the top and stops at the first match, so a second entry for the
    // same town would have no effect. "JALAN TUANKU ABDUL RAHMAN" gives "JALAN T.A.R.", while
    // "JALAN" alone matches nothing.
    for (const auto& entry : kShortNames)
        if (entry.townName == townName) return std::string(entry.shortName);
    // An empty name also ends here and comes back empty, as no entry has an empty townName.
    return townName;
}
