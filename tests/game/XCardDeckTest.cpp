/*
 * Checks the draw of cards 0 to 17 with a memory of the last ten. Draw takes a card that isn't in
 * the memory and then remembers it, pushing out the oldest once ten are held. The tests look at
 * this over long runs, against a second copy of the algorithm, and by filling the memory by hand.
 */
#include "game/XCardDeck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

TEST(XCardDeck, NoCardRepeatsWithinTenDrawsAndEveryCardComesUp) {
    for (uint64_t seed : {1u, 21u, 99u}) {
        SCOPED_TRACE(seed);
        kt::RandomSource random(seed);
        XCardDeck deck;
        std::vector<int> drawn;
        for (int i = 0; i < 200; ++i) {
            drawn.push_back(deck.Draw(random));
            EXPECT_LE(deck.Recent().size(), 10u);
            EXPECT_EQ(deck.Newest(), drawn.back());
        }
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_GE(drawn[i], 0);
            EXPECT_LT(drawn[i], 18);
            // Looks back at most ten draws; the condition keeps the unsigned subtraction from
            // wrapping round in the first ones.
            for (size_t j = i > 10 ? i - 10 : 0; j < i; ++j)
                EXPECT_NE(drawn[i], drawn[j]) << "draw " << i << " repeats draw " << j;
        }
        EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 18u);
        bool eleventhRepeats = false;
        // A card coming back after exactly eleven draws shows that the memory isn't longer than
        // ten.
        for (size_t i = 11; i < drawn.size(); ++i) eleventhRepeats |= drawn[i] == drawn[i - 11];
        EXPECT_TRUE(eleventhRepeats) << "the draw ten back never came up again at the eleventh";
    }
}

// Each draw takes integers from the source until one is free: the game's
// seeded runs depend on exactly these calls.
TEST(XCardDeck, ADrawTakesIntegersUntilOneIsFree) {
    // Two sources with the same seed give the same numbers, so `mirror` predicts each draw as long
    // as the deck asks for just as many integers.
    kt::RandomSource random(5), mirror(5);
    XCardDeck deck;
    std::vector<int> memory;
    for (int i = 0; i < 40; ++i) {
        int expected = mirror.Range(0, 18);
        while (std::find(memory.begin(), memory.end(), expected) != memory.end()) expected = mirror.Range(0, 18);
        // The oldest card leaves only after the new one is chosen, so all ten are still barred
        // during the draw and eight of the 18 are free.
        if (memory.size() == 10) memory.erase(memory.begin());
        memory.push_back(expected);
        // Stops at the first mismatch, since from then on the two memories differ and later draws
        // would tell nothing.
        ASSERT_EQ(deck.Draw(random), expected) << "draw " << i;
    }
    EXPECT_EQ(deck.Recent(), memory);
}

TEST(XCardDeck, TheMemoryIsListedOldestFirstAndKeepsTen) {
    XCardDeck deck;
    EXPECT_EQ(deck.DebugList(), "");
    EXPECT_EQ(deck.Newest(), -1);
    // Twelve cards go in, so 0 and 1 are pushed out and 2 becomes the oldest.
    for (int i = 0; i < 12; ++i) deck.Remember(i);
    EXPECT_EQ(deck.DebugList(), " 2 3 4 5 6 7 8 9 10 11");
    deck.SetRecent({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    EXPECT_EQ(deck.Recent(), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12})) << "a longer memory keeps its last ten";
    deck.SetRecent({});
    EXPECT_EQ(deck.DebugList(), "");
}
