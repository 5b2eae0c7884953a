#include "game/Economy.h"
#include "game/EconomyConditions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double kTolerance = 1e-6;

// What the economy told, with the time it was told at.
struct Heard {
    enum Kind { Condition, Start, Deferred, CountdownStart, Tick, CountdownEnd };
    Kind kind;
    double time;
    int value;  // the condition, START, or the second left
    bool operator==(const Heard& o) const {
        return kind == o.kind && value == o.value && std::fabs(time - o.time) < kTolerance;
    }
};

std::ostream& operator<<(std::ostream& out, const Heard& h) {
    return out << "{" << h.kind << " at " << h.time << ": " << h.value << "}";
}

// An economy driven as the screen drives it: at each deadline, AdvanceTo.
struct Game {
    Economy economy;
    kt::RandomSource random;
    double now = 0;
    std::vector<Heard> heard;
    kt::Connection c1, c2, c3, c4, c5, c6;

    explicit Game(uint64_t seed = 1) : random(seed) {
        c1 = economy.conditionChanged.Connect([this](const ConditionChanged& e) { Note(Heard::Condition, e.condition); });
        c2 = economy.startChanged.Connect([this](const StartChanged& e) { Note(Heard::Start, e.value); });
        c3 = economy.startDeferred.Connect([this](const StartDeferred&) { Note(Heard::Deferred, 0); });
        c4 = economy.countdownStarted.Connect([this](const CountdownStarted&) { Note(Heard::CountdownStart, 10); });
        c5 = economy.countdownTicked.Connect([this](const CountdownTicked& e) { Note(Heard::Tick, e.second); });
        c6 = economy.countdownEnded.Connect([this](const CountdownEnded&) { Note(Heard::CountdownEnd, 0); });
    }
    void Note(Heard::Kind kind, int value) { heard.push_back({kind, now, value}); }

    // Every deadline up to `until`, and the clock left there.
    void RunTo(double until) {
        for (double due = economy.NextDeadline(); due >= 0 && due <= until; due = economy.NextDeadline()) {
            now = std::max(now, due);
            economy.AdvanceTo(now, random);
        }
        now = until;
    }
    std::vector<double> Times(Heard::Kind kind) const {
        std::vector<double> out;
        for (const Heard& h : heard)
            if (h.kind == kind) out.push_back(h.time);
        return out;
    }
    double First(Heard::Kind kind) const {
        const std::vector<double> t = Times(kind);
        return t.empty() ? -1 : t[0];
    }
};

}  // namespace

TEST(EconomyTest, ThreeHoursKeepTheClocksApartAndWindDown) {
    Game g(11);
    g.economy.gameInPlay = true;
    g.economy.Start(0, g.random);
    g.RunTo(3 * 3600);

    const std::vector<double> switches = g.Times(Heard::Condition);
    const std::vector<double> starts = g.Times(Heard::CountdownStart);
    const std::vector<double> ticks = g.Times(Heard::Tick);
    const std::vector<double> changes = g.Times(Heard::Start);
    ASSERT_GT(switches.size(), 60u);
    ASSERT_GT(changes.size(), 36u);
    ASSERT_GE(starts.size(), changes.size());

    // Every START change follows its own countdown: nine ticks a second apart, then the change.
    ASSERT_GE(ticks.size(), 9 * changes.size());
    for (size_t i = 0; i < changes.size(); ++i) {
        for (int k = 1; k < 10; ++k) EXPECT_NEAR(ticks[9 * i + k - 1], starts[i] + k, kTolerance);
        EXPECT_GE(changes[i], starts[i] + 10 - kTolerance);
        if (i + 1 < changes.size()) {
            EXPECT_GE(changes[i + 1] - changes[i], 120 - kTolerance);
            EXPECT_GT(starts[i + 1], changes[i]);
        }
    }
    // No condition change inside a countdown, and no countdown while a condition holds the lock.
    for (double sw : switches)
        for (double start : starts) {
            EXPECT_FALSE(sw > start + kTolerance && sw < start + 10 - kTolerance) << sw << " in countdown at " << start;
            EXPECT_FALSE(start > sw + kTolerance && start < sw + 12 - kTolerance) << "countdown " << start << " after " << sw;
        }
    for (size_t i = 1; i < switches.size(); ++i) EXPECT_GE(switches[i] - switches[i - 1], 60 - kTolerance);
    int previous = 1400;
    for (const Heard& h : g.heard) {
        if (h.kind != Heard::Start) continue;
        EXPECT_TRUE(h.value >= 1000 && h.value <= 2000 && h.value % 100 == 0) << h;
        EXPECT_LE(std::abs(h.value - previous), 500);
        previous = h.value;
    }

    g.economy.gameInPlay = false;
    g.RunTo(3 * 3600 + 1800);
    EXPECT_LE(g.Times(Heard::Condition).size(), switches.size() + 1);
    EXPECT_LE(g.Times(Heard::Start).size(), changes.size() + 1);
    EXPECT_FALSE(g.economy.AnyPending());
    EXPECT_LT(g.economy.NextDeadline(), 0);
}

// Whatever the moment, a pause of an hour holds every clock: what was heard
// before it stays, and all that follows comes the hour later, the same.
TEST(EconomyTest, APauseMovesAllThatFollowsByItsLength) {
    const double hour = 3600, pause = 3600;
    Game reference(5);
    reference.economy.gameInPlay = true;
    reference.economy.Start(0, reference.random);
    reference.RunTo(3 * hour);
    const double condition = reference.First(Heard::Condition);
    const double countdown = reference.First(Heard::CountdownStart);
    ASSERT_GT(condition, 0);
    ASSERT_GT(countdown, 0);

    const struct {
        const char* moment;
        double at;
    } cases[] = {
        {"before anything", 30},
        {"at a condition change's deadline", condition},
        {"under a condition's lock", condition + 2},
        {"in a countdown, between two ticks", countdown + 3.4},
        {"on a countdown's tick", countdown + 5},
        {"late in the game", 2 * hour + 17.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moment);
        Game g(5);
        g.economy.gameInPlay = true;
        g.economy.Start(0, g.random);
        // Up to the moment, but not what falls due at it.
        g.RunTo(c.at - 1e-3);
        g.now = c.at;
        const GameRecord::Economy held = g.economy.Capture(g.now);
        g.economy.Pause(g.now);
        EXPECT_LT(g.economy.NextDeadline(), 0) << "nothing falls due";
        const size_t before = g.heard.size();
        g.economy.AdvanceTo(c.at + pause / 2, g.random);
        EXPECT_EQ(g.heard.size(), before);
        const GameRecord::Economy standing = g.economy.Capture(c.at + pause / 2);
        EXPECT_EQ(standing.conditionLeft, held.conditionLeft);
        EXPECT_EQ(standing.salaryLeft, held.salaryLeft);
        EXPECT_EQ(standing.tickLeft, held.tickLeft);
        EXPECT_EQ(standing.lockLeft, held.lockLeft);
        g.now = c.at + pause;
        g.economy.Resume(g.now);
        g.RunTo(3 * hour + pause);

        // Within the first three hours: what came before the pause, and what it moved.
        std::vector<Heard> want, got;
        for (Heard h : reference.heard) {
            if (h.time >= c.at) h.time += pause;
            if (h.time <= 3 * hour) want.push_back(h);
        }
        for (const Heard& h : g.heard)
            if (h.time <= 3 * hour) got.push_back(h);
        EXPECT_EQ(got, want);
    }
}

// {first step, its time; second step, its time; when the second runs}
TEST(EconomyTest, AStepDueUnderTheLockWaitsForItsEnd) {
    enum Op { Countdown, Condition, Start };
    const struct {
        const char* name;
        Op first;
        Op second;
        double secondAt;
        double secondRuns;
    } cases[] = {
        {"condition change 3 s into a countdown", Countdown, Condition, 4, 11},
        {"countdown 4 s into a condition change", Condition, Countdown, 5, 13},
        {"START change 5 s into a countdown", Countdown, Start, 6, 11},
        {"START change 11.5 s into a condition change", Condition, Start, 12.5, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        auto run = [&g](Op op) {
            if (op == Countdown) g.economy.ShowCountdown(g.now);
            if (op == Condition) g.economy.SwitchCondition(g.now, g.random);
            if (op == Start) g.economy.SwitchStart(g.now, g.random);
        };
        g.RunTo(1);
        run(c.first);
        g.RunTo(c.secondAt);
        run(c.second);
        g.RunTo(60);
        const Heard::Kind kind = c.second == Countdown   ? Heard::CountdownStart
                                 : c.second == Condition ? Heard::Condition
                                                         : Heard::Start;
        ASSERT_EQ(g.Times(kind).size(), 1u);
        EXPECT_NEAR(g.Times(kind)[0], c.secondRuns, kTolerance);
        EXPECT_EQ(g.Times(Heard::Deferred).size(), c.second == Start ? 1u : 0u);
        const bool counted = c.first == Countdown || c.second == Countdown;
        EXPECT_EQ(g.Times(Heard::Tick).size(), counted ? 9u : 0u) << "a countdown runs whole";
    }
}

// With a START gap of 22 s the countdown falls due at 12 s; a condition
// change shortly before holds the lock until 22 s or later, and the
// countdown still comes first. Gaps under 10 s start the countdown at once,
// before the rest due then.
TEST(EconomyTest, TheCountdownAlwaysComesBeforeItsStartChange) {
    const struct {
        float conditionGap, startGap;
        double countdownAt, startAt, conditionAt;
    } cases[] = {{10, 22, 22, 32, 10},  {10.5f, 22, 22.5, 32.5, 10.5}, {11, 22, 23, 33, 11},
                 {0, 0, 0, 22, 10},     {100, 9.7f, 0, 10, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.conditionGap) + " " + std::to_string(c.startGap));
        Game g;
        g.economy.Load(0, 2, 1500, c.conditionGap, c.startGap);
        EXPECT_EQ(g.economy.currentCondition, 2);
        EXPECT_EQ(g.economy.previousCondition, Economy::noCondition);
        EXPECT_EQ(g.economy.startValue, 1500);
        g.RunTo(150);
        ASSERT_EQ(g.Times(Heard::CountdownStart).size(), 1u);
        ASSERT_EQ(g.Times(Heard::Start).size(), 1u);
        ASSERT_EQ(g.Times(Heard::Condition).size(), 1u);
        EXPECT_NEAR(g.Times(Heard::CountdownStart)[0], c.countdownAt, kTolerance);
        EXPECT_NEAR(g.Times(Heard::Start)[0], c.startAt, kTolerance);
        EXPECT_NEAR(g.Times(Heard::Condition)[0], c.conditionAt, kTolerance);
    }
}

TEST(EconomyTest, StartMovesByItsDrawsWithinItsBounds) {
    const struct {
        int start;
        int direction;  // 0 lowers, 1 raises
    } cases[] = {{1000, 0}, {2000, 1}, {1400, 1}, {1400, 0}, {1100, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " " + std::to_string(c.direction));
        uint64_t seed = 1;
        while (kt::RandomSource(seed).Range(0, 2) != c.direction) ++seed;
        Game g(seed);
        kt::RandomSource peek = g.random;
        peek.Range(0, 2);
        const int steps = peek.Range(1, 6);
        const int gap = peek.Range(120, 300);
        const int unclamped = c.start + (c.direction == 1 ? 100 : -100) * steps;
        std::vector<StartChanged> told;
        kt::Connection heard = g.economy.startChanged.Connect([&told](const StartChanged& e) { told.push_back(e); });
        g.economy.startValue = c.start;
        g.economy.SwitchStart(0, g.random);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].before, c.start);
        EXPECT_EQ(told[0].unclamped, unclamped);
        EXPECT_EQ(told[0].value, std::clamp(unclamped, 1000, 2000));
        EXPECT_EQ(g.economy.startValue, told[0].value);
        EXPECT_EQ(told[0].nextGap, static_cast<float>(gap));
        EXPECT_EQ(g.random.Range(0, 1000000), peek.Range(0, 1000000)) << "three draws, no more";
        EXPECT_FALSE(g.economy.AnyPending()) << "out of play, no next change";
    }
}

TEST(EconomyTest, AConditionChangeTakesTheLockAndDrawsTheConditionThenItsGap) {
    Game g(3);
    g.economy.gameInPlay = true;
    g.economy.currentCondition = 4;
    kt::RandomSource peek = g.random;
    const int next = peek.Range(0, 7);
    const int gap = peek.Range(60, 180);
    g.now = 50;
    g.economy.SwitchCondition(g.now, g.random);
    EXPECT_EQ(g.economy.previousCondition, 4);
    EXPECT_EQ(g.economy.currentCondition, next);
    EXPECT_EQ(g.economy.condChangeGap, static_cast<float>(gap));
    EXPECT_DOUBLE_EQ(g.economy.SoundLockLeft(g.now), 12);
    EXPECT_NEAR(g.economy.TimeTo(EconomyStep::Condition, g.now), gap, kTolerance);
    ASSERT_EQ(g.heard.size(), 1u);
    EXPECT_EQ(g.heard[0], (Heard{Heard::Condition, 50, next}));
}

// {what happens to the lock, when it is looked at, whether it is held, what is left}
TEST(EconomyTest, TheSoundLockRunsOutOnItsDeadlineAndStandsStillWhilePaused) {
    Economy e;
    EXPECT_FALSE(e.SoundLocked(0));
    e.LockSound(0, 10);
    const struct {
        double at;
        bool held;
        double left;
    } first[] = {{3, true, 7}, {9.9, true, 0.1}, {10, false, 0}, {20, false, 0}};
    for (const auto& c : first) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(e.SoundLocked(c.at), c.held);
        EXPECT_NEAR(e.SoundLockLeft(c.at), c.left, kTolerance);
    }
    // A new take replaces what was left; paused from 25 to 100, it keeps its 9 s.
    e.LockSound(22, 12);
    e.Pause(25);
    EXPECT_NEAR(e.SoundLockLeft(60), 9, kTolerance);
    e.Resume(100);
    EXPECT_TRUE(e.SoundLocked(108.9));
    EXPECT_FALSE(e.SoundLocked(109));
    // Taken while paused, a lock keeps its whole length for the resume.
    e.Pause(200);
    e.LockSound(250, 12);
    e.Resume(300);
    EXPECT_NEAR(e.SoundLockLeft(300), 12, kTolerance);
}

// Kept at any moment and put back in another economy at another time, the
// game goes on as it would have: the same changes, the same times after
// (steps due at one moment may come in another order).
TEST(EconomyTest, ACapturedEconomyRestoredGoesOnAsItWould) {
    Game reference(9);
    reference.economy.gameInPlay = true;
    reference.economy.Start(0, reference.random);
    reference.RunTo(2 * 3600);
    const double condition = reference.First(Heard::Condition);
    const double countdown = reference.First(Heard::CountdownStart);
    const double moments[] = {40, condition + 2, countdown + 3.4, countdown + 9.5, 3000};
    for (double at : moments) {
        SCOPED_TRACE(at);
        Game g(9);
        g.economy.gameInPlay = true;
        g.economy.Start(0, g.random);
        g.RunTo(at);
        const GameRecord::Economy kept = g.economy.Capture(at);

        const double later = 50000;
        Game next(1);
        next.random = g.random;
        next.economy.gameInPlay = true;
        next.now = later;
        next.economy.Restore(kept, later);
        EXPECT_NEAR(next.economy.Capture(later).conditionLeft, kept.conditionLeft, kTolerance);
        EXPECT_EQ(next.economy.countDown, kept.countDown);
        EXPECT_NEAR(next.economy.SoundLockLeft(later), kept.lockLeft, kTolerance);
        next.RunTo(later + 3600);

        std::vector<Heard> want;
        for (Heard h : reference.heard)
            if (h.time > at + kTolerance && h.time <= at + 3600) want.push_back({h.kind, h.time - at + later, h.value});
        std::vector<Heard> got = next.heard;
        for (std::vector<Heard>* list : {&want, &got})
            std::stable_sort(list->begin(), list->end(), [](const Heard& a, const Heard& b) {
                return a.time + kTolerance < b.time || (std::fabs(a.time - b.time) < kTolerance && a.kind < b.kind);
            });
        EXPECT_EQ(got, want);
    }
}

TEST(EconomyTest, RestoringOrStoppingEndsACountdownUnderWay) {
    for (bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "stop" : "restore");
        Game g;
        g.economy.startValue = 1800;
        g.economy.currentCondition = 3;
        g.economy.ShowCountdown(0);
        g.RunTo(3.5);
        EXPECT_EQ(g.economy.countDown, 7);
        if (stop) {
            g.economy.Stop();
            EXPECT_EQ(g.economy.startValue, 1400);
            EXPECT_EQ(g.economy.currentCondition, 0);
            EXPECT_EQ(g.economy.previousCondition, Economy::noCondition);
        } else {
            g.economy.Restore(GameRecord::Economy{}, g.now);
        }
        EXPECT_EQ(g.economy.countDown, 10);
        EXPECT_EQ(g.heard.back().kind, Heard::CountdownEnd);
        EXPECT_FALSE(g.economy.AnyPending());
        const size_t told = g.heard.size();
        g.RunTo(600);
        EXPECT_EQ(g.heard.size(), told);
    }
}

TEST(EconomyTest, KeptClocksFitOnlyWithinStartsScaleAndADay) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        int start;
        float conditionGap, startGap;
        bool fits;
    } cases[] = {
        {1400, 100, 100, true},   {1000, 0, 0, true},         {2000, 86400, 86400, true},
        {0, 0, 0, false},         {INT_MIN, 100, 100, false}, {900, 100, 100, false},
        {2100, 100, 100, false},  {1450, 100, 100, false},    {INT_MAX, 100, 100, false},
        {1400, -5, 100, false},   {1400, 100, -0.5f, false},  {1400, std::nanf(""), 100, false},
        {1400, 100, inf, false},  {1400, 3e38f, 100, false},  {1400, 100, 86401, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Economy::SavedClocksFit(c.start, c.conditionGap, c.startGap), c.fits)
            << c.start << " " << c.conditionGap << " " << c.startGap;
    for (int condition : {-1, 7, INT_MAX}) EXPECT_FALSE(Economy::ConditionFits(condition)) << condition;
    for (int condition : {0, 6}) EXPECT_TRUE(Economy::ConditionFits(condition)) << condition;
}

// A START change due before its countdown (a kept game can hold one) waits
// for it: set again at once, it waits for the next AdvanceTo rather than
// running in this one, over and over until the countdown has come.
TEST(EconomyTest, AStepSetWhileAdvancingWaitsForTheNextAdvance) {
    Game g;
    GameRecord::Economy kept;
    kept.countdownLeft = 50;
    kept.salaryLeft = 10;
    g.economy.Restore(kept, 0);
    g.economy.AdvanceTo(10, g.random);
    EXPECT_EQ(g.Times(Heard::Deferred).size(), 1u);
    EXPECT_DOUBLE_EQ(g.economy.NextDeadline(), 10);
    g.economy.AdvanceTo(10, g.random);
    EXPECT_EQ(g.Times(Heard::Deferred).size(), 2u);
    for (int frame = 1; frame <= 60 * 90; ++frame) {
        g.now = 10 + frame / 60.0;
        g.economy.AdvanceTo(g.now, g.random);
    }
    EXPECT_NEAR(g.First(Heard::CountdownStart), 50, 1e-3);
    EXPECT_NEAR(g.First(Heard::Start), 60, 1e-3);
}

// The arrow beside a price says what its colour says: up under the rising
// conditions, down under the falling ones, steady under the stable one.
TEST(EconomyTest, EachConditionHasTheArrowOfItsPrices) {
    const char* up = "\u25B2";
    const char* down = "\u25BC";
    const char* steady = "\u25BA";
    const char* arrows[] = {steady, up, up, up, down, down, down};
    for (int condition = 0; condition < 7; ++condition)
        EXPECT_STREQ(TrendArrow(TrendOf(condition)), arrows[condition]) << condition;
    EXPECT_STREQ(TrendArrow(TrendOf(7)), steady);  // "none", as the previous condition starts
    EXPECT_STREQ(TrendArrow(TrendOf(-1)), steady);
}
