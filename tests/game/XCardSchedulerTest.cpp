/*
 * Runs the X Card clock on made-up time values and checks when it raises cards and what it
 * publishes. Each test builds a Table, which owns the random source, the clock and the screen
 * state and logs the clock's events; the test moves time through the Table and compares logs and
 * clock state. The normal course is a first wait of 300 s, a drawn gap, a card that pops up large,
 * shrinks after a second, is opened and closed, and whose close starts the next gap. Other tests
 * break into that course with stops, pauses, news, a discard or a save and restore.
 */
#include "game/XCardScheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Step = XCardScheduler::Step;
using Card = XCardScheduler::Card;

// Both ends of the range are allowed values. Tables of 0, 2, 3 and 4 players share the longer
// range; five and six get the shorter one. A count of 0 is also what a Table uses when a test
// names no players.
struct GapCase {
    int players;
    float minGap, maxGap;
};

// Player counts and the ordinary gap they give.
const GapCase kGapCases[] = {
    {0, 180, 300}, {2, 180, 300}, {3, 180, 300}, {4, 180, 300}, {5, 120, 240}, {6, 120, 240},
};

// A clock on plain time values that notes every event it publishes.
struct Table {
    // The handlers capture this, so a Table must stay where it was built: a copied or moved one
    // would leave them writing to the old object.
    explicit Table(uint64_t seed = 1, int players = 0) : random(seed), clock(random) {
        clock.SetPlayers(players);
        heard.push_back(clock.countdownStarted.Connect([this](const XCardScheduler::CountdownStarted& e) {
            gaps.push_back(e.gap);
            restarts.push_back(e.restart);
        }));
        heard.push_back(clock.cardDue.Connect([this](const XCardScheduler::CardDue&) { dueAt.push_back(now); }));
        heard.push_back(clock.cardDrawn.Connect([this](const XCardScheduler::CardDrawn& e) {
            drawn.push_back(e.index);
            raisedAt.push_back(now);
        }));
        heard.push_back(clock.cardShrunk.Connect([this](const XCardScheduler::CardShrunk&) { ++shrinks; }));
        heard.push_back(clock.reminderDue.Connect([this](const XCardScheduler::ReminderDue&) { ++reminders; }));
        heard.push_back(clock.cardOpened.Connect([this](const XCardScheduler::CardOpened& e) { opened.push_back(e.large); }));
        heard.push_back(clock.cardClosed.Connect([this](const XCardScheduler::CardClosed&) { ++closes; }));
        heard.push_back(clock.cardResumed.Connect([this](const XCardScheduler::CardResumed& e) { resumed.push_back(e); }));
        heard.push_back(clock.clockStopped.Connect([this](const XCardScheduler::ClockStopped& e) { stops.push_back(e.pending); }));
    }
    // Moves time on to `until`, running each deadline at its moment.
    void AdvanceTo(double until) {
        // A deadline equal to the target is run too, and running one may set another within the
        // span, so the next is asked for afresh on each pass. With two players, Begin(0) and
        // AdvanceTo(700) run the end of the first wait at 300, the card by 600 at the latest and
        // its shrink a second later.
        while (clock.NextDeadline() <= until) {
            // Time moves before the clock is called, so that an event published by the call is
            // logged with the moment of its deadline.
            now = clock.NextDeadline();
            clock.AdvanceTo(now, screen);
        }
        // The clock is told of the end of the span even if nothing is due then. A paused or
        // stopped clock gets just this call, since its NextDeadline is kNever.
        now = until;
        clock.AdvanceTo(now, screen);
    }
    void Advance(double seconds) { AdvanceTo(now + seconds); }
    // Runs until the next card is raised; its time.
    double UntilCard(double limit = 4000) {
        // The raise is recognised by a new entry in drawn, so an attempt put off by the news does
        // not end the loop. Going from deadline to deadline leaves the time exactly at the raise,
        // before the shrink. The limit counts from the current time on each pass and so bounds one
        // wait at a time.
        const size_t before = drawn.size();
        while (drawn.size() == before && clock.NextDeadline() <= now + limit) AdvanceTo(clock.NextDeadline());
        // EXPECT and not ASSERT, because GoogleTest's fatal checks cannot stand in a function that
        // returns a value.
        EXPECT_GT(drawn.size(), before) << "no card within " << limit << " s";
        return now;
    }
    // Opens the small card and closes it; the time of closing.
    double OpenAndClose() {
        // 1.5 s is past the shrink at one second, so it is the small card that opens. Called right
        // after UntilCard, the close comes 2.5 s after the raise.
        Advance(1.5);
        EXPECT_TRUE(clock.Open(now));
        Advance(1);
        EXPECT_TRUE(clock.Close(now, false));
        return now;
    }

    // Must be declared before the clock, which is built from it: members are built in the order of
    // their declaration.
    kt::RandomSource random;
    XCardScheduler clock;
    // What the clock is told of the game around it. Tests set its flags between advances, and the
    // clock can change it too: it clears restart once it has used it.
    XCardScheduler::Screen screen;
    // A test that starts at another time sets this first and passes it to Begin or Restore, so
    // that Table and clock agree on the time.
    double now = 0;
    // Both lists grow by one for each CountdownStarted, so equal indexes describe the same
    // countdown. The first wait adds no entry.
    std::vector<float> gaps;
    std::vector<bool> restarts;
    std::vector<double> dueAt, raisedAt;
    std::vector<int> drawn;
    int shrinks = 0, reminders = 0, closes = 0;
    std::vector<bool> opened;
    std::vector<XCardScheduler::CardResumed> resumed;
    std::vector<bool> stops;
    // Keeps the connections for as long as the Table lives. Being declared last it is destroyed
    // first, while the logs that the handlers write to still exist.
    std::vector<kt::Connection> heard;
};

}  // namespace

TEST(XCardScheduler, TheFirstCardComesAfterTheFirstWaitPlusAnOrdinaryGap) {
    for (const GapCase& c : kGapCases) {
        for (uint64_t seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE(std::to_string(c.players) + " players, seed " + std::to_string(seed));
            Table run(seed, c.players);
            // A start other than 0 shows that the deadline is counted from Begin: 12.5 + 300 =
            // 312.5.
            run.now = 12.5;
            run.clock.Begin(run.now);
            // Gap gives the length of the first wait until a gap is drawn, and the drawn value
            // after that.
            EXPECT_FLOAT_EQ(run.clock.Gap(), 300);
            EXPECT_EQ(run.clock.NextStep(), Step::FirstWait);
            EXPECT_DOUBLE_EQ(run.clock.NextDeadline(), 312.5);
            // Ends at 312.4, a tenth of a second before the first wait does, so no gap may have
            // been drawn yet.
            run.Advance(299.9);
            EXPECT_TRUE(run.gaps.empty());
            // Two deadlines pass here: the end of the first wait, where the gap is drawn, and the
            // card itself. A gap of 200 s would raise the card at 512.5.
            const double at = run.UntilCard();
            ASSERT_EQ(run.gaps.size(), 1u);
            const float gap = run.gaps[0];
            EXPECT_GE(gap, c.minGap);
            EXPECT_LE(gap, c.maxGap);
            EXPECT_FALSE(run.restarts[0]);
            EXPECT_FLOAT_EQ(run.clock.Gap(), gap);
            EXPECT_NEAR(at, 312.5 + gap, 1e-9);
        }
    }
}

TEST(XCardScheduler, EachClosedCardStartsAnOrdinaryGapFromTheClose) {
    for (const GapCase& c : kGapCases) {
        SCOPED_TRACE(std::to_string(c.players) + " players");
        Table run(7, c.players);
        run.clock.Begin(0);
        // Counted over all rounds, since a single gap might fall on a whole second by chance.
        int fractional = 0;
        for (int round = 0; round < 8; ++round) {
            run.UntilCard();
            const double closedAt = run.OpenAndClose();
            EXPECT_FALSE(run.clock.Active());
            // The close has already drawn and logged the next gap, so the newest entry is the one
            // that must lie between this close and the next card.
            const float gap = run.gaps.back();
            EXPECT_FLOAT_EQ(run.clock.Gap(), gap);
            EXPECT_GE(gap, c.minGap);
            EXPECT_LE(gap, c.maxGap);
            if (gap != static_cast<float>(static_cast<int>(gap))) ++fractional;
            EXPECT_NEAR(run.UntilCard() - closedAt, gap, 1e-9);
            // Closes the round's second card as well, so that the next round starts with a gap
            // running. Eight rounds of two closes give the 16 checked below.
            run.OpenAndClose();
        }
        EXPECT_GT(fractional, 0) << "gaps are real numbers, not whole seconds";
        EXPECT_EQ(run.closes, 16);
    }
}

// The clock takes from the random source exactly what the game always took:
// one real per gap, then the deck's integers for each card.
TEST(XCardScheduler, DrawsComeFromTheRandomSourceInTheGamesOrder) {
    Table run(11, 5);
    // Seeded like the run's own source, it gives the same numbers as long as both are asked for
    // the same ranges in the same order. One draw too many or too few in the clock would put the
    // later comparisons out of step, so they are exact and need no tolerance.
    kt::RandomSource mirror(11);
    run.clock.Begin(0);
    run.UntilCard();
    EXPECT_EQ(run.gaps[0], mirror.Range(120.0f, 240.0f));
    EXPECT_EQ(run.drawn[0], mirror.Range(0, 18));
    run.OpenAndClose();
    EXPECT_EQ(run.gaps[1], mirror.Range(120.0f, 240.0f));
    // Drops the gap that the close has just started. The restart draws a new one at once, from the
    // short range.
    run.clock.StopClock();
    run.clock.StartCountdown(run.now, true);
    EXPECT_EQ(run.gaps[2], mirror.Range(90.0f, 180.0f));
}

TEST(XCardScheduler, ARestartDrawsTheShortGapOnce) {
    for (const GapCase& c : kGapCases) {
        // The first wait ends at 300 and no ordinary gap is under 120 s, so no card comes before
        // 420 and 400 lies inside the gap for each player count.
        for (double stopAt : {50.0, 400.0}) {  // during the first wait and during a gap
            SCOPED_TRACE(std::to_string(c.players) + " players, stopped at " + std::to_string(stopAt));
            Table run(5, c.players);
            run.clock.Begin(0);
            run.Advance(stopAt);
            run.clock.StopClock();
            EXPECT_TRUE(run.clock.WasStopped());
            EXPECT_EQ(run.stops, std::vector<bool>{true});
            EXPECT_EQ(run.clock.NextStep(), Step::None);
            // Stopped at 50, the clock had 250 s of first wait and a gap of at most 300 s ahead,
            // 550 s in all. A countdown still running would therefore have raised a card by now.
            run.Advance(600);
            EXPECT_TRUE(run.drawn.empty());

            run.clock.StartCountdown(run.now, true);
            EXPECT_FALSE(run.clock.WasStopped());
            EXPECT_TRUE(run.restarts.back());
            const float gap = run.gaps.back();
            EXPECT_GE(gap, 90);
            EXPECT_LE(gap, 180);
            const double restartedAt = run.now;
            EXPECT_NEAR(run.UntilCard() - restartedAt, gap, 1e-9);
            run.OpenAndClose();
            // The restart holds for one gap: the next close draws from the range of the player
            // count again.
            EXPECT_GE(run.gaps.back(), c.minGap);
            EXPECT_LE(run.gaps.back(), c.maxGap);
        }
    }
}

// The first wait ends by drawing a gap; an overlay's restart asked for
// meanwhile makes it the short one, and is used up.
TEST(XCardScheduler, TheFirstWaitTakesARestartAskedForMeanwhile) {
    Table run(3);
    run.clock.Begin(0);
    // The clock reads this flag when the first wait runs out. With 0 players an ordinary gap is
    // 180 to 300 s, so a gap of no more than 180 shows that the short range was used.
    run.screen.restart = true;
    run.Advance(300);
    ASSERT_EQ(run.gaps.size(), 1u);
    EXPECT_TRUE(run.restarts[0]);
    EXPECT_LE(run.gaps[0], 180);
    EXPECT_FALSE(run.screen.restart);
}

TEST(XCardScheduler, StoppingRemembersOnlyARunningClockAndLeavesTheCardWorking) {
    struct Case {
        const char* what;
        std::function<void(Table&)> reach;
        // Whether a countdown towards a card is running at the stop. The timers of a card on show,
        // its shrink and its explanation, do not count.
        bool running;
    };
    const Case cases[] = {
        {"nothing begun", [](Table&) {}, false},
        {"first wait", [](Table& r) { r.clock.Begin(0), r.Advance(10); }, true},
        {"card in its first second", [](Table& r) { r.clock.Begin(0), r.UntilCard(), r.Advance(0.5); }, false},
        {"small card, its explanation due",
         [](Table& r) { r.clock.Begin(0), r.UntilCard(), r.Advance(1.1), r.clock.ExplainAfter(r.now); }, false},
    };
    for (const Case& c : cases) {
        // Both calls drop whatever is pending. They differ in what WasStopped says afterwards:
        // StopClock marks a countdown it interrupted, CancelAll does not.
        for (bool remember : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (remember ? ", StopClock" : ", CancelAll"));
            Table run(6);
            c.reach(run);
            const Card card = run.clock.Shown();
            if (remember)
                run.clock.StopClock();
            else
                run.clock.CancelAll();
            EXPECT_EQ(run.clock.WasStopped(), remember && c.running);
            EXPECT_EQ(run.clock.NextStep(), Step::None);
            EXPECT_EQ(run.clock.NextDeadline(), XCardScheduler::kNever);
            // Long enough for the shrink or the explanation to have come if the stop had left it
            // pending.
            run.Advance(120);
            EXPECT_EQ(run.clock.Shown(), card) << "a card on show stays as it was";
            EXPECT_EQ(run.reminders, 0);
            if (card == Card::None) continue;
            EXPECT_TRUE(run.clock.Open(run.now));
            EXPECT_EQ(run.opened.back(), card == Card::Popped) << "a card still large turns where it stands";
            EXPECT_TRUE(run.clock.Close(run.now, false));
            EXPECT_EQ(run.clock.NextStep(), Step::Card) << "its close starts the next gap";
        }
    }
}

TEST(XCardScheduler, ACardDueDuringTheNewsWaitsForTheFirstRetryAfterIt) {
    struct Case {
        double newsEndsAfterDue;
        int retries;
    };
    // Retries come every 10 s after the first due moment. News ending at 9.9 s is over by the
    // retry at 10; ending at 10.1 it blocks that one and the card comes at 20; ending at 35 it
    // blocks 10, 20 and 30 and the card comes at 40.
    for (Case c : {Case{0.5, 1}, Case{9.9, 1}, Case{10.1, 2}, Case{35, 4}}) {
        SCOPED_TRACE(c.newsEndsAfterDue);
        Table run(3);
        run.clock.Begin(0);
        run.screen.newsPlaying = true;
        while (run.dueAt.empty()) run.AdvanceTo(run.clock.NextDeadline());
        const double due = run.now;
        EXPECT_FALSE(run.clock.Active());
        EXPECT_EQ(run.clock.NextStep(), Step::Card);
        run.Advance(c.newsEndsAfterDue);
        run.screen.newsPlaying = false;
        EXPECT_NEAR(run.UntilCard() - due, 10.0 * c.retries, 1e-9);
        // Each retry publishes CardDue again, so the count is the retries plus the first due
        // moment.
        EXPECT_EQ(run.dueAt.size(), static_cast<size_t>(c.retries + 1));
        EXPECT_EQ(run.drawn.size(), 1u);
    }
}

TEST(XCardScheduler, NoSecondCardWhileOneIsOnShowOrItsViewIsClosing) {
    Table run(25);
    run.clock.Begin(0);
    run.UntilCard();
    // Calls Activate out of turn. With a card on show it must publish neither CardDue nor
    // CardDrawn.
    run.clock.Activate(run.now, run.screen);
    EXPECT_EQ(run.drawn.size(), 1u);
    EXPECT_EQ(run.dueAt.size(), 1u) << "a card on show is not due again";
    run.OpenAndClose();
    run.screen.cardOnScreen = true;  // the closed card's view fades out
    run.clock.Activate(run.now, run.screen);
    EXPECT_EQ(run.drawn.size(), 1u);
    EXPECT_EQ(run.clock.NextStep(), Step::Card) << "the close's gap still runs";
}

TEST(XCardScheduler, ARaisedCardShrinksAfterASecondUnlessOpenedFirst) {
    struct Case {
        double tapAfter;
        bool large;
    };
    for (Case c : {Case{0.1, true}, Case{0.9, true}, Case{1.5, false}}) {
        SCOPED_TRACE(c.tapAfter);
        Table run(9);
        run.clock.Begin(0);
        const double raised = run.UntilCard();
        EXPECT_EQ(run.clock.Shown(), Card::Popped);
        EXPECT_TRUE(run.clock.Maximized());
        EXPECT_EQ(run.clock.NextStep(), Step::Shrink);
        EXPECT_DOUBLE_EQ(run.clock.NextDeadline(), raised + 1);
        // 0.1 and 0.9 s fall before the shrink at one second, 1.5 s after it.
        run.Advance(c.tapAfter);
        EXPECT_EQ(run.shrinks, c.large ? 0 : 1);
        EXPECT_EQ(run.clock.Maximized(), c.large);
        ASSERT_TRUE(run.clock.Open(run.now));
        EXPECT_EQ(run.opened, std::vector<bool>{c.large});
        EXPECT_EQ(run.clock.Shown(), Card::Open);
        // Opening a large card also cancels its shrink: after a tap at 0.1 s the old deadline
        // passes within this minute and the count stays 0.
        run.Advance(60);
        EXPECT_EQ(run.clock.Shown(), Card::Open) << "nothing but a close ends it";
        EXPECT_EQ(run.shrinks, c.large ? 0 : 1);
    }
}

TEST(XCardScheduler, TheExplanationComesWhenAskedAndNotAfterTheClose) {
    for (bool closeFirst : {false, true}) {
        SCOPED_TRACE(closeFirst);
        Table run(12);
        run.clock.Begin(0);
        run.UntilCard();
        // Lets the shrink run, which is due exactly now, so that the explanation becomes the next
        // step.
        run.Advance(1);
        run.clock.ExplainAfter(run.now);
        EXPECT_EQ(run.clock.NextStep(), Step::Reminder);
        if (closeFirst) {
            run.clock.Open(run.now);
            run.clock.Close(run.now, false);
        }
        // The explanation comes within 1.2 s of the time given to ExplainAfter. After a close the
        // next gap is pending in its place.
        run.Advance(1.2);
        EXPECT_EQ(run.reminders, closeFirst ? 0 : 1);
    }
}

TEST(XCardScheduler, OperationsWithoutACardDoNothing) {
    Table run(2);
    EXPECT_FALSE(run.clock.Open(0));
    EXPECT_FALSE(run.clock.Close(0, false));
    run.clock.Shrink(0);
    EXPECT_EQ(run.shrinks, 0);
    // A refused Close must not start a gap, or cards would begin to come on a clock that was never
    // begun.
    EXPECT_TRUE(run.gaps.empty());
    EXPECT_EQ(run.clock.NextStep(), Step::None);
}

TEST(XCardScheduler, DiscardedCardLeavesNothingPending) {
    Table run(26);
    run.clock.Begin(0);
    run.UntilCard();
    // CancelAll drops the card's timer but leaves the card; Discard then takes the card away.
    // Close must be refused after that, because a close starts a gap.
    run.clock.CancelAll();
    run.clock.Discard();
    EXPECT_FALSE(run.clock.Active());
    EXPECT_FALSE(run.clock.Close(run.now, false));
    run.Advance(3600);
    EXPECT_EQ(run.drawn.size(), 1u);
}

// Whatever is pending, an hour paused changes nothing, and unpaused the
// clock goes on with the times it had left.
TEST(XCardScheduler, AnHourPausedChangesNothingAndUnpausingKeepsTheTimesLeft) {
    struct Case {
        const char* moment;
        std::function<void(Table&)> reach;
        Step step;
    };
    // At 350 s the gap is running: it was drawn at 300 and lasts at least 180 s with 0 players, so
    // no card comes before 480.
    const Case cases[] = {
        {"first wait", [](Table& r) { r.Advance(40); }, Step::FirstWait},
        {"gap", [](Table& r) { r.Advance(350); }, Step::Card},
        {"card in its first second", [](Table& r) { r.UntilCard(), r.Advance(0.4); }, Step::Shrink},
        {"explanation still to come", [](Table& r) { r.UntilCard(), r.Advance(1.5), r.clock.ExplainAfter(r.now - 0.5); },
         Step::Reminder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        Table run(4);
        run.clock.Begin(0);
        c.reach(run);
        ASSERT_EQ(run.clock.NextStep(), c.step);
        const double left = run.clock.TimeLeft(run.now);
        // Each step adds to one of these counts when it runs: the first wait to gaps, the card to
        // drawn, the shrink and the reminder to their own. The sum thus serves for whichever step
        // is pending.
        const size_t events = run.gaps.size() + run.drawn.size() + run.shrinks + run.reminders;
        run.clock.Pause(run.now);
        EXPECT_TRUE(run.clock.Paused());
        EXPECT_EQ(run.clock.NextDeadline(), XCardScheduler::kNever);
        run.Advance(3600);
        EXPECT_EQ(run.gaps.size() + run.drawn.size() + run.shrinks + run.reminders, events);
        EXPECT_EQ(run.clock.NextStep(), c.step);
        EXPECT_NEAR(run.clock.TimeLeft(run.now), left, 1e-9);
        run.clock.Unpause(run.now);
        // The deadline moves by the length of the pause. Paused at 40 with 260 s left and unpaused
        // at 3640, the first wait ends at 3900.
        EXPECT_NEAR(run.clock.NextDeadline() - run.now, left, 1e-9);
        run.Advance(left);
        EXPECT_GT(run.gaps.size() + run.drawn.size() + run.shrinks + run.reminders, events) << "it runs again";
    }
}

// What the table does during a break (a calculation ended, a card closed)
// starts a gap that waits for the end of the break, whole.
TEST(XCardScheduler, AGapStartedWhilePausedKeepsItsWholeLength) {
    Table run(8);
    run.clock.Begin(0);
    run.Advance(100);
    run.clock.Pause(run.now);
    run.Advance(500);
    // Neither this call nor StartCountdown ends the pause: the gap is drawn at 600, yet none of it
    // has run by 1600.
    run.clock.StopClock();
    run.clock.StartCountdown(run.now, true);
    const float gap = run.gaps.back();
    run.Advance(1000);
    EXPECT_NEAR(run.clock.TimeLeft(run.now), gap, 1e-9);
    run.clock.Unpause(run.now);
    EXPECT_NEAR(run.UntilCard() - (100 + 500 + 1000), gap, 1e-9);
}

TEST(XCardScheduler, CaptureAndRestoreGoOnWhereTheClockWas) {
    using Clock = GameRecord::XCards::Clock;
    struct Case {
        const char* moment;
        std::function<void(Table&)> reach;
        // A card on show is recorded as Stopped, since no countdown towards the next card runs
        // until it closes.
        Clock clock;
        bool shown, opened;
        // The card's state after Restore. The large first second is not resumed: a card saved half
        // a second after its raise comes back small, while one left large by a cancelled shrink
        // comes back open.
        Card after;
    };
    const Case cases[] = {
        {"first wait", [](Table& r) { r.Advance(123.25); }, Clock::FirstWait, false, false, Card::None},
        {"gap", [](Table& r) { r.UntilCard(), r.OpenAndClose(), r.Advance(30); }, Clock::Gap, false, false, Card::None},
        {"stopped", [](Table& r) { r.Advance(30), r.clock.StopClock(); }, Clock::Stopped, false, false, Card::None},
        {"card in its first second", [](Table& r) { r.UntilCard(), r.Advance(0.5); }, Clock::Stopped, true, false,
         Card::Small},
        {"large card whose shrink was cancelled", [](Table& r) { r.UntilCard(), r.Advance(0.5), r.clock.CancelAll(); },
         Clock::Stopped, true, true, Card::Open},
        {"small card", [](Table& r) { r.UntilCard(), r.Advance(2); }, Clock::Stopped, true, false, Card::Small},
        {"open card", [](Table& r) { r.UntilCard(), r.Advance(2), r.clock.Open(r.now); }, Clock::Stopped, true, true,
         Card::Open},
        {"paused gap", [](Table& r) { r.UntilCard(), r.OpenAndClose(), r.Advance(30), r.clock.Pause(r.now), r.Advance(900); },
         Clock::Gap, false, false, Card::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        Table run(14);
        run.clock.Begin(0);
        c.reach(run);
        const GameRecord::XCards kept = run.clock.Capture(run.now);
        EXPECT_EQ(kept.clock, c.clock);
        // A negative index in the record means that no card is on show.
        EXPECT_EQ(kept.shown >= 0, c.shown);
        EXPECT_EQ(kept.opened, c.opened);
        EXPECT_FLOAT_EQ(kept.xCardGap, run.clock.Gap());
        EXPECT_EQ(kept.recent, run.clock.Deck().Recent());
        if (c.clock != Clock::Stopped) {
            EXPECT_NEAR(kept.left, run.clock.TimeLeft(run.now), 1e-9);
        }
        if (c.shown) {
            EXPECT_EQ(kept.shown, run.drawn.back());
        }

        Table next(99);  // another run's source: a restored card is not drawn again
        // A start far from the saved time shows that the time left is kept, not the deadline.
        // 123.25 s into the first wait 176.75 s are left, so the restored deadline is 5176.75.
        next.now = 5000;
        next.clock.Restore(kept, next.now);
        EXPECT_EQ(next.clock.Shown(), c.after);
        EXPECT_FLOAT_EQ(next.clock.Gap(), kept.xCardGap);
        EXPECT_EQ(next.clock.Deck().Recent(), kept.recent);
        EXPECT_TRUE(next.drawn.empty());
        EXPECT_TRUE(next.gaps.empty());
        if (c.shown) {
            ASSERT_EQ(next.resumed.size(), 1u);
            EXPECT_EQ(next.resumed[0].index, kept.shown);
            EXPECT_EQ(next.resumed[0].open, c.opened);
            EXPECT_EQ(next.clock.NextStep(), Step::None) << "a card on show holds the clock";
        } else if (c.clock == Clock::Stopped) {
            EXPECT_EQ(next.clock.NextStep(), Step::None);
        } else {
            EXPECT_EQ(next.clock.NextStep(), c.clock == Clock::FirstWait ? Step::FirstWait : Step::Card);
            // Holds for the paused gap too: the pause is not carried over, and the restored gap
            // runs at once with the time it had left.
            EXPECT_NEAR(next.clock.NextDeadline() - next.now, kept.left, 1e-9);
        }
        // Capturing again at once must give the same record, so a game saved and loaded repeatedly
        // does not drift.
        const GameRecord::XCards again = next.clock.Capture(next.now);
        EXPECT_EQ(again.clock, kept.clock);
        EXPECT_EQ(again.shown, kept.shown);
        EXPECT_EQ(again.opened, kept.opened);
        EXPECT_NEAR(again.left, kept.left, 1e-9);
    }
}
