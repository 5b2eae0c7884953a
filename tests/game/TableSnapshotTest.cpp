/*
 * Builds an Economy and an XCardScheduler, moves them through a countdown, a pause and one card's
 * life, and checks what TableSnapshot::Of makes of them at each stage. The edition, the players,
 * the ended flag and the time are passed in by the caller; the rest is read from the two objects.
 */
#include "game/TableSnapshot.h"

#include <gtest/gtest.h>

namespace {

TEST(TableSnapshot, TakesTheGameAsItStandsWithTheCountdownsTimeLeft) {
    kt::RandomSource random(3);
    Economy economy;
    economy.gameInPlay = true;
    economy.Start(0, random);
    XCardScheduler cards(random);
    cards.SetPlayers(4);
    cards.Begin(0);

    TableSnapshot s = TableSnapshot::Of(economy, cards, 2, 4, false, 50);
    EXPECT_DOUBLE_EQ(s.time, 50);
    EXPECT_EQ(s.edition, 2);
    EXPECT_EQ(s.players, 4);
    EXPECT_EQ(s.start, Economy::startAtFirst);
    EXPECT_EQ(s.countdownLeft, TableSnapshot::kNone);
    EXPECT_EQ(s.card, -1);

    // A countdown from 100 ends at 110, when START changes.
    economy.ShowCountdown(100);
    for (double t : {100.0, 100.4, 101.0, 102.5, 108.75, 109.99}) {
        // The economy is brought to t before the snapshot is taken at the same t; at 100.4, for
        // example, 9.6 seconds are left.
        economy.AdvanceTo(t, random);
        EXPECT_NEAR(TableSnapshot::Of(economy, cards, 2, 4, false, t).countdownLeft, 110 - t, 1e-6) << t;
    }
    economy.Pause(109.99);
    s = TableSnapshot::Of(economy, cards, 2, 4, false, 300);
    EXPECT_TRUE(s.paused);
    // The snapshot is taken at 300, long after the pause at 109.99, and still has the 0.01 seconds
    // that were left then.
    EXPECT_NEAR(s.countdownLeft, 0.01, 1e-6);

    XCardScheduler::Screen screen;
    cards.Activate(120, screen);
    s = TableSnapshot::Of(economy, cards, 2, 4, true, 120);
    EXPECT_EQ(s.card, cards.Deck().Newest());
    EXPECT_GE(s.card, 0);
    EXPECT_FALSE(s.cardOpen);
    EXPECT_TRUE(s.ended);
    cards.Open(121);
    EXPECT_TRUE(TableSnapshot::Of(economy, cards, 2, 4, true, 121).cardOpen);
    cards.Close(122, false);
    // Closing the card takes it out of the snapshot, although the deck has drawn it.
    EXPECT_EQ(TableSnapshot::Of(economy, cards, 2, 4, true, 122).card, -1);
}

}  // namespace
