#pragma once
// The X cards' deck of 18 instructions as indices, and the memory of the ten
// most recent draws: no card comes up again while it is among them.
//
//   XCardDeck deck;
//   int card = deck.Draw(random);  // never one of the ten before it
//
// The memory starts empty and is never cleared; a new game takes a new deck.
#include <cstddef>
#include <string>
#include <vector>

#include "../base/RandomSource.h"

class XCardDeck {
public:
    static constexpr int kSize = 18;
    static constexpr size_t kRecentDraws = 10;

    // A uniform index, drawn again while it is in the memory, then remembered.
    // With at most 10 of the 18 remembered, at least 8 are always free.
    int Draw(kt::RandomSource& random);
    // Appends `index`, forgetting the oldest once ten are held.
    void Remember(int index);
    // The memory of a kept game, oldest first (its last ten at most).
    void SetRecent(const std::vector<int>& recent);

    const std::vector<int>& Recent() const { return recent; }
    // The card drawn last, or -1 before the first draw.
    int Newest() const { return recent.empty() ? -1 : recent.back(); }
    // " 3 17 0": one blank before each index, oldest first; empty before the first draw.
    std::string DebugList() const;

private:
    std::vector<int> recent;  // oldest first
};
