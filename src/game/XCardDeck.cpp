/*
 * Draws random card indexes while avoiding those drawn lately. The list called recent, oldest
 * first, is the shared state: Draw checks it and adds to it through Remember, SetRecent replaces
 * it with a kept list, and DebugList prints it.
 */
#include "XCardDeck.h"

#include <algorithm>

int XCardDeck::Draw(kt::RandomSource& random) {
    // Draws again until the index is not in recent, so one call may take several numbers from the
    // random source. This can only end while some card is outside recent, so kRecentDraws must
    // stay below kSize.
    int index = random.Range(0, kSize);
    while (std::find(recent.begin(), recent.end(), index) != recent.end()) index = random.Range(0, kSize);
    Remember(index);
    return index;
}

void XCardDeck::Remember(int index) {
    // Dropping the oldest before adding keeps the list within kRecentDraws and makes that card
    // drawable again.
    if (recent.size() >= kRecentDraws) recent.erase(recent.begin());
    recent.push_back(index);
}

void XCardDeck::SetRecent(const std::vector<int>& kept) {
    // Keeps only the newest entries, at the end of the list. With a limit of 3, a kept list of 5
    // would be copied from position 2. The size check comes first because the subtraction is
    // unsigned and would wrap round for a shorter list.
    const size_t from = kept.size() > kRecentDraws ? kept.size() - kRecentDraws : 0;
    recent.assign(kept.begin() + static_cast<std::ptrdiff_t>(from), kept.end());
}

std::string XCardDeck::DebugList() const {
    std::string out;
    for (int index : recent) {
        // The blank goes before each index, so 4 and 9 read " 4 9" and an empty list gives an
        // empty string.
        out += ' ';
        out += std::to_string(index);
    }
    return out;
}
