/*
 * Checks that pausing a running game freezes its timers and that resuming picks them up where they
 * stood. The same button pauses on one tap and resumes on the next, so the tests tap it in pairs
 * or leave the game paused. The first test compares snapshots: Read copies timers and counters,
 * ExpectSame compares two such copies, and Changes counts the effects seen in logs and sounds.
 * Only paused time may pass between two snapshots that are expected to match.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Button.h"
#include "engine/Element.h"
#include "screens/economy/EconManager.h"
#include "screens/prefs/GameKeeper.h"
#include "screens/economy/GamePause.h"
#include "screens/shell/SceneLoader.h"
#include "screens/shell/UIManager.h"
#include "screens/xcards/ActionCard.h"
#include "support/AppHarness.h"

namespace {

using Timers = std::vector<std::pair<std::string, double>>;

// Every clock of the game as times to go.
struct Clocks {
    // Pairs of timer name and seconds left; ExpectSame matches them by position, so a changed
    // order fails as well as a changed time.
    Timers econ, card;
    double lock;
    int start, condition, countDown;
    bool cardLarge;
};

Clocks Read(AppHarness& app) {
    SceneLoader* scene = app.Scene();
    return {app.Econ()->PendingInvokes(), app.Card()->PendingInvokes(),
            scene->SoundLockLeft(), app.Econ()->startValue,
            app.Econ()->currentCondition, app.Econ()->countDown, app.Card()->cardMaximized};
}

void ExpectSame(const Clocks& was, const Clocks& is) {
    // A failed size check returns from this lambda only. That keeps the indexing below in range
    // and still lets the remaining comparisons run.
    auto same = [](const Timers& a, const Timers& b) {
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].first, b[i].first);
            EXPECT_NEAR(a[i].second, b[i].second, 1e-3) << a[i].first;
        }
    };
    same(was.econ, is.econ);
    same(was.card, is.card);
    EXPECT_NEAR(is.lock, was.lock, 1e-3);
    EXPECT_EQ(is.start, was.start);
    EXPECT_EQ(is.condition, was.condition);
    EXPECT_EQ(is.countDown, was.countDown);
    EXPECT_EQ(is.cardLarge, was.cardLarge);
}

// The null test comes first because this is polled while the game runs, when the reference may not
// be set yet.
bool Shown(const kt::Ref<kt::Element>& e) { return e && e->ActiveInHierarchy(); }

// A running total since launch, so only the difference between two calls means anything: one new
// entry of any of the four kinds raises it.
size_t Changes(AppHarness& app) {
    return app.Logs("current condition: ").size() + app.Logs("Adjusted salary: ").size() +
           app.Logs("AC activated").size() + app.SoundTimes("countdownSalary").size();
}

}  // namespace

// Whatever the moment, a paused game changes nothing in an hour, and resumed
// it goes on with the times it had left.
TEST(SceneLoaderPause, AnHourPausedChangesNothingAndResumingKeepsTheTimesLeft) {
    struct Case {
        const char* moment;
        std::function<bool(AppHarness&)> reach;
    };
    // Each reach returns false if its moment doesn't come within the limit; && then skips the
    // extra Advance, and the comma expression turns a finished Advance into true. The START case,
    // for instance, waits up to 400 s for the round countdown and then goes 3.4 s into it.
    const std::vector<Case> cases = {
        {"early in the game", [](AppHarness& g) { g.Advance(40); return true; }},
        {"START countdown under way",
         [](AppHarness& g) {
             return g.RunUntil([&g] { return Shown(g.Econ()->salaryCountdownRound); }, 400) && (g.Advance(3.4), true);
         }},
        {"condition's sound lock held",
         [](AppHarness& g) {
             return g.RunUntil([&g] { return !g.Logs("current condition: ").empty(); }, 200) && (g.Advance(2), true);
         }},
        {"X card on the side, its explanation still to come",
         [](AppHarness& g) { return g.RunUntil([&g] { return g.Card()->actionCardActive; }, 700) && (g.Advance(1.6), true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        // A fresh app for each case, so no timer or log entry carries over from the previous one.
        AppHarness app(AppHarness::OnGame());
        ASSERT_TRUE(c.reach(app));
        const Clocks before = Read(app);
        const size_t changes = Changes(app);
        ASSERT_TRUE(app.Tap("TogglePause"));
        EXPECT_TRUE(app.Scene()->pause->paused);
        EXPECT_TRUE(app.Find("pausedBadge"));
        app.Advance(3600);
        EXPECT_EQ(Changes(app), changes) << "no condition, START, countdown tick or card";
        ExpectSame(before, Read(app));
        ASSERT_TRUE(app.Tap("TogglePause"));
        EXPECT_FALSE(app.Find("pausedBadge"));
        // Compared again right after resuming: the paused hour must not be caught up in one go.
        ExpectSame(before, Read(app));
        // Shows that the stillness came from the pause: with the game resumed, 400 s must bring at
        // least one new entry.
        app.Advance(400);
        EXPECT_GT(Changes(app), changes) << "the clocks run again";
    }
}

TEST(SceneLoaderPause, TheHistoryNotesPauseAndResume) {
    AppHarness app(AppHarness::OnGame());
    app.Advance(30);
    ASSERT_TRUE(app.Tap("TogglePause"));
    app.Advance(600);
    ASSERT_TRUE(app.Tap("TogglePause"));
    const auto& history = app.engine.Find<GameKeeper>()->history;
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].kind, HistoryEvent::Kind::Pause);
    EXPECT_EQ(history[1].kind, HistoryEvent::Kind::Resume);
    // The history's own time runs on through a pause, so the two entries lie the full 600 s apart.
    EXPECT_NEAR(history[1].time - history[0].time, 600, 0.1);
}

// A pause is for the table's break: the title deeds, the calculator and the
// help still answer, and what they start on the X cards' clock waits too.
TEST(SceneLoaderPause, TitleDeedsTheCalculatorAndHelpWorkWhilePaused) {
    AppHarness app(AppHarness::OnGame());
    app.Advance(30);
    ASSERT_TRUE(app.Tap("TogglePause"));
    ASSERT_TRUE(app.Tap("mortgageButton"));
    EXPECT_TRUE(app.Scene()->calculation);
    app.Advance(1);
    // The second tap on the same button closes the calculator, and the X cards' timer is read only
    // after that.
    ASSERT_TRUE(app.Tap("mortgageButton"));
    EXPECT_FALSE(app.Scene()->calculation);
    const double due = app.Card()->TimeToInvoke("ActivateActionCard");
    EXPECT_GE(due, 90) << "the calculator's restart of the X cards";
    // Far longer than the time due, so a timer still running would have fired by now.
    app.Advance(3600);
    EXPECT_NEAR(app.Card()->TimeToInvoke("ActivateActionCard"), due, 1e-3) << "held while paused";
    ASSERT_TRUE(app.Tap(app.WheelButton(1)));
    ASSERT_TRUE(app.RunUntil([&app] { return app.TitleDeed() != nullptr; }, 10));
    app.Advance(8);  // its news
    app.Back();
    app.Advance(2);
    ASSERT_FALSE(app.TitleDeed());
    ASSERT_TRUE(app.Tap("OpenInfo"));
    app.Advance(2);
    EXPECT_TRUE(app.Ui()->infoPanel);
    EXPECT_TRUE(app.Logs("AC activated").empty());
}
