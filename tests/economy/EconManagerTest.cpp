/*
 * Runs the economy's clocks on a simulated screen and checks what they log, play and show. One
 * chain switches the condition that scales prices, the other counts down ten ticks and changes the
 * START value; a sound lock can hold a START change back. Tests predict random results by copying
 * the engine's random source and drawing from the copy in the order the manager draws, so a
 * reordered draw makes them fail. Saved games go in through the preferences fields, which LoadGame
 * reads and clears.
 */
#include "screens/economy/EconManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/SoundSource.h"
#include "engine/Text.h"
#include "game/Texts.h"
#include "engine/headless/HeadlessServices.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/kit/AudioManager.h"
#include "screens/shell/SceneLoader.h"
#include "support/EconomyScreen.h"

using kt::Color32;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kTolerance = 1e-6;

// A timed call runs on the first frame at or after its due time; a lock that
// expires in the same frame may cost one more frame.
void ExpectAround(double actual, double expected) {
    // A call may come late but not early, so only the upper bound has frame slack: for a call due
    // at 10 s, 10.03 passes and 9.99 fails.
    EXPECT_GE(actual, expected - kTolerance);
    EXPECT_LE(actual, expected + 2 * kFrame + kTolerance);
}

// Gives the exact bit pattern, so a multiplier one rounding step off fails where EXPECT_FLOAT_EQ
// would accept it. Copying with memcpy is defined behaviour; reading the float through a cast
// pointer is not.
uint32_t Bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

const std::string& Cue(kt::SoundSource* source) { return source->cue; }

}  // namespace

TEST(EconManagerTest, ConditionsCarryTheirSinglePrecisionMultipliersNamesAndColours) {
    EconomyScreen s;
    const Color32 blue(84, 126, 225, 255), red(248, 73, 84, 255), green(32, 195, 53, 255);
    // One pattern per row serves all three multipliers, which are equal within a condition. Row 0
    // is 1.0, rows 1 to 3 lie above it and rows 4 to 6 below; the banner test relies on the same
    // split.
    struct Row {
        uint32_t bits;
        Color32 color;
        const char* eng;
        const char* bm;
    };
    const Row rows[7] = {
        {0x3F800000, blue, "The economy is stable", "Ekonomi stabil"},
        {0x3F933333, red, "New highway proposed to serve the area", "Lebuh raya baru dicadangkan untuk dibina"},
        {0x3FA66666, red, "University and school built nearby", "Universiti dan sekolah dibina berdekatan"},
        {0x3FB9999A, red, "New shopping mall to be built nearby", "Pusat membeli-belah baru akan dibina berdekatan"},
        {0x3F59999A, green, "Crime rate increased", "Kadar jenayah meningkat"},
        {0x3F333333, green, "Neigbouring land gazetted as cemetery",
         "Tanah berdekatan diwartakan sebagai tanah perkuburan"},
        {0x3F0CCCCD, green, "Town planning implementation failed", "Pelaksanaan perancangan bandar gagal"},
    };
    for (int i = 0; i < 7; ++i) {
        const EconomyConditions& c = s.econ->conditions[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(Bits(c.purchaseMult), rows[i].bits);
        EXPECT_EQ(Bits(c.rentMult), rows[i].bits);
        EXPECT_EQ(Bits(c.mortgageMult), rows[i].bits);
        EXPECT_EQ(c.textColor, rows[i].color);
        EXPECT_EQ(TextOf(TextId::ConditionName, Language::Eng, i), rows[i].eng);
        EXPECT_EQ(TextOf(TextId::ConditionName, Language::BM, i), rows[i].bm);
    }
    EXPECT_EQ(s.econ->currentCondition, 0);
    EXPECT_EQ(s.econ->previousCondition, 7);
    EXPECT_EQ(s.econ->startValue, 1400);
    EXPECT_EQ(s.econ->countDown, 10);
    EXPECT_FALSE(s.econ->IsInvoking());
}

TEST(EconManagerTest, StartCountDownRunsCountdownThenStartChange) {
    EconomyScreen s(7);
    // A copy, not a reference: drawing from it leaves the engine's sequence where it was, so
    // StartCountDown gets these same two numbers. The condition gap is drawn first, the salary gap
    // second.
    kt::RandomSource peek = s.engine.Random();
    const int condGap = peek.Range(60, 180);
    const int salaryGap = peek.Range(120, 300);
    // The case needs the first condition change clear of the countdown's lock.
    ASSERT_FALSE(condGap >= salaryGap - 12 && condGap < salaryGap + 1) << "pick another seed";

    s.Sync();
    const double t0 = s.Now();
    s.econ->startValue = 1700;
    s.econ->StartCountDown();
    EXPECT_EQ(s.SalaryLabel(), "1700");
    EXPECT_EQ(s.Logs("Invoked "),
              (std::vector<std::string>{
                  "Invoked SwitchCondition with gap: " + std::to_string(condGap / 60) + "m " +
                      std::to_string(condGap % 60) + "s",
                  "Invoked SwitchSalary with gap: " + std::to_string(salaryGap / 60) + "m " +
                      std::to_string(salaryGap % 60) + "s"}));

    s.Advance(salaryGap + 1);
    const std::vector<double> ticks = s.SoundTimes(Cue(s.Audio()->countdownSalary));
    ASSERT_EQ(ticks.size(), 10u);
    // With a gap of 200 s the ticks fall at 190, 191 and so on to 199, and the change itself at
    // 200.
    for (int i = 0; i < 10; ++i) ExpectAround(ticks[i], t0 + salaryGap - 10 + i);
    const std::vector<double> changes = s.LogTimes("Fluctuated salary: ");
    ASSERT_EQ(changes.size(), 1u);
    ExpectAround(changes[0], t0 + salaryGap);
    EXPECT_EQ(s.SoundTimes(Cue(s.Audio()->cashRegister)), changes);
    EXPECT_FALSE(s.badge->ActiveSelf());
    EXPECT_EQ(s.badgeText->Get(), "10");
    EXPECT_TRUE(s.startValueAnim->IsEnabled());
    // gameInPlay is off: each chain has run once and ended.
    EXPECT_FALSE(s.econ->IsInvoking());
}

TEST(EconManagerTest, GapLinesShowMinutesAndShortestSeconds) {
    EconomyScreen s;
    // Whole seconds print without a fraction, others with the fewest digits that identify the
    // float: 9.7f gives 9.7, not 9.69999981. There is no hour unit, so 86400 s reads 1440m, from
    // 86400 / 60.
    const struct {
        float gap;
        const char* text;
    } cases[] = {
        {157, "2m 37s"}, {60, "1m 0s"}, {179, "2m 59s"}, {9.7f, "0m 9.7s"}, {130.5f, "2m 10.5s"}, {0, "0m 0s"},
        {86400, "1440m 0s"},
    };
    for (const auto& c : cases) {
        // Set again in each pass because LoadGame empties the fields, and a salary of 0 counts as
        // no save.
        s.Prefs()->savedSalary = 1400;
        s.Prefs()->savedConditionCountdown = c.gap;
        s.Prefs()->savedSalaryCountdown = 200;
        s.econ->LoadGame();
        ASSERT_FALSE(s.Logs("Invoked SwitchCondition").empty());
        EXPECT_EQ(s.Logs("Invoked SwitchCondition").back(), std::string("Invoked SwitchCondition with gap: ") + c.text);
    }
}

TEST(EconManagerTest, StartChangeIsClampedAfterTheUnclampedLine) {
    const struct {
        int start;
        int direction;  // the draw that pushes past the bound: 0 lowers, 1 raises
        int bound;
    } cases[] = {{1000, 0, 1000}, {2000, 1, 2000}};
    for (const auto& c : cases) {
        EconomyScreen s;
        // Looks for a seed whose first draw gives the wanted direction. This rests on SwitchSalary
        // drawing the direction before the number of steps.
        uint64_t seed = 1;
        for (;; ++seed) {
            kt::RandomSource probe(seed);
            if (probe.Range(0, 2) == c.direction) break;
        }
        // Seeded once the screen exists, so draws made while building it cannot shift the
        // sequence.
        s.engine.Random().Seed(seed);
        kt::RandomSource peek = s.engine.Random();
        peek.Range(0, 2);
        const int steps = peek.Range(1, 6);
        // A start of 1000 lowered by 3 steps gives 700 here: the first log line shows 700, the
        // second the bound, 1000.
        const int unclamped = c.start + (c.direction == 1 ? 100 : -100) * steps;

        s.econ->startValue = c.start;
        s.econ->SwitchSalary();
        EXPECT_EQ(s.Logs("Fluctuated salary: "),
                  std::vector<std::string>{"Fluctuated salary: " + std::to_string(unclamped)});
        EXPECT_EQ(s.Logs("Adjusted salary: "), std::vector<std::string>{"Adjusted salary: " + std::to_string(c.bound)});
        EXPECT_EQ(s.econ->startValue, c.bound);
        EXPECT_EQ(s.SalaryLabel(), std::to_string(c.bound));
        EXPECT_EQ(s.SoundTimes(Cue(s.Audio()->cashRegister)).size(), 1u);
        EXPECT_EQ(s.Logs("Next salary change in: ").size(), 1u);
    }
}

TEST(EconManagerTest, ConditionSwitchTakesTheLockAndRedrawsTheBanner) {
    EconomyScreen s(3);
    s.scene->calculation = true;
    s.econ->currentCondition = 4;
    kt::RandomSource peek = s.engine.Random();
    const int next = peek.Range(0, 7);
    const int gap = peek.Range(60, 180);

    s.econ->SwitchCondition();
    EXPECT_EQ(s.econ->previousCondition, 4);
    EXPECT_EQ(s.econ->currentCondition, next);
    EXPECT_TRUE(s.scene->SoundLocked());
    EXPECT_DOUBLE_EQ(s.scene->SoundLockLeft(), 12);
    EXPECT_EQ(s.SoundTimes(Cue(s.Audio()->conditionChange)).size(), 1u);
    EXPECT_EQ(s.Logs("current condition: "), std::vector<std::string>{"current condition: " + std::to_string(next)});
    EXPECT_EQ(s.econ->condChangeGap, static_cast<float>(gap));
    // Follows the multipliers: 0 leaves prices as they are, 1 to 3 raise them, 4 to 6 lower them.
    // A draw of 5 thus expects LESS.
    const char* banner = next == 0 ? "STABLE !" : next <= 3 ? "YOU GET\n<size=90>MORE !</size>" : "YOU GET\n<size=90>LESS !</size>";
    EXPECT_EQ(s.scene->calcCondText->Get(), banner);
    EXPECT_FALSE(s.econ->IsInvoking("SwitchCondition"));  // gameInPlay is off
}

TEST(EconManagerTest, StartChangeDueWithAFractionOfTheLockLeftWaitsForIt) {
    EconomyScreen s;
    s.Prefs()->savedCondition = 2;
    s.Prefs()->savedSalary = 1500;
    s.Prefs()->savedConditionCountdown = 100;
    // The countdown wants to start 10 s before the change, but only 9.7 s remain. Its ten seconds
    // of ticks therefore end about 0.3 s after the change is due, and the change has to wait that
    // long.
    s.Prefs()->savedSalaryCountdown = 9.7f;
    s.Sync();
    const double t0 = s.Now();
    s.econ->LoadGame();
    EXPECT_EQ(s.econ->currentCondition, 2);
    EXPECT_EQ(s.econ->previousCondition, 7);
    EXPECT_EQ(s.SalaryLabel(), "1500");
    EXPECT_EQ(s.Logs("Invoked SwitchSalary with gap: "), std::vector<std::string>{"Invoked SwitchSalary with gap: 0m 9.7s"});
    // The economy has taken the save: the fields are empty again.
    EXPECT_EQ(s.Prefs()->savedSalary, 0);
    EXPECT_EQ(s.Prefs()->savedCondition, 0);
    EXPECT_EQ(s.Prefs()->savedSalaryCountdown, 0);

    s.Advance(12);
    // The countdown's delay of -0.3 s counts as zero: it starts on the next frame.
    const std::vector<double> ticks = s.SoundTimes(Cue(s.Audio()->countdownSalary));
    ASSERT_EQ(ticks.size(), 10u);
    ExpectAround(ticks[0], t0);
    const std::vector<double> waits = s.LogTimes("Else initiated");
    ASSERT_FALSE(waits.empty());
    ExpectAround(waits[0], t0 + 9.7);
    const std::vector<double> changes = s.LogTimes("Fluctuated salary: ");
    ASSERT_EQ(changes.size(), 1u);
    // Measured from the first tick rather than from t0, since the wait ends when the countdown's
    // ten seconds do.
    EXPECT_GE(changes[0], ticks[0] + 10 - kTolerance);
    EXPECT_LE(changes[0], ticks[0] + 10 + 2 * kFrame);
    EXPECT_FALSE(s.badge->ActiveSelf());
}

TEST(EconManagerTest, ASaveThatWouldBreakTheClocksIsNoSave) {
    const float inf = std::numeric_limits<float>::infinity();
    // Each row breaks a rule: the salary must be 1000 to 2000 in steps of 100, the gaps finite,
    // not negative and at most 86400 s. NaN needs its own row, because ordered comparisons with it
    // are false and a check like gap < 0 || gap > 86400 would let it through.
    const struct {
        int salary;
        float conditionGap, salaryGap;
    } cases[] = {
        {0, 0, 0},  // nothing was ever saved
        {INT_MIN, 100, 100}, {900, 100, 100}, {2100, 100, 100}, {1450, 100, 100}, {INT_MAX, 100, 100},
        {1400, -5, 100},     {1400, 100, -0.5f}, {1400, std::nanf(""), 100}, {1400, 100, inf},
        {1400, 3e38f, 100},  {1400, 100, 86401},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.salary) + " " + std::to_string(c.conditionGap) + " " +
                     std::to_string(c.salaryGap));
        EconomyScreen s;
        // Keeps the chains re-arming, so that an hour of play after the refused load gives many
        // changes.
        s.econ->gameInPlay = true;
        s.econ->StartCountDown();
        // Both clocks are running by now but neither has fired: the first gaps are at least 60 and
        // 120 s. The START value is therefore still 1400 below.
        s.Advance(30);
        const int conditionBefore = s.econ->currentCondition;
        s.Prefs()->savedSalary = c.salary;
        // A valid index, so a manager that took the condition before refusing the rest would be
        // caught.
        s.Prefs()->savedCondition = 3;
        s.Prefs()->savedConditionCountdown = c.conditionGap;
        s.Prefs()->savedSalaryCountdown = c.salaryGap;
        s.econ->LoadGame();
        auto warnings = kt::RecorderOf(s.engine).Texts("WARN");
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].rfind("Something wrong with the saved game: START ", 0), 0u) << warnings[0];
        EXPECT_EQ(s.econ->startValue, 1400);
        EXPECT_EQ(s.econ->currentCondition, conditionBefore);
        // A refused save is emptied too, so a second LoadGame does not meet the same values.
        EXPECT_EQ(s.Prefs()->savedSalary, 0);
        EXPECT_EQ(s.Prefs()->savedConditionCountdown, 0);
        // The clocks run on as before the load.
        s.Advance(3600);
        const std::vector<std::string> changes = s.Logs("Adjusted salary: ");
        EXPECT_GE(changes.size(), 10u);
        for (const std::string& line : changes) {
            const int value = std::stoi(line.substr(std::string("Adjusted salary: ").size()));
            EXPECT_TRUE(value >= 1000 && value <= 2000 && value % 100 == 0) << line;
        }
    }
}

TEST(EconManagerTest, LoadedConditionOutsideTheTableFallsBackToStable) {
    EconomyScreen s;
    // The table ends at 6. Only the condition is replaced; the rest of this save is taken, as the
    // 1300 on the label shows.
    s.Prefs()->savedCondition = 9;
    s.Prefs()->savedSalary = 1300;
    s.Prefs()->savedConditionCountdown = 100;
    s.Prefs()->savedSalaryCountdown = 200;
    s.econ->LoadGame();
    EXPECT_EQ(s.econ->currentCondition, 0);
    EXPECT_EQ(kt::RecorderOf(s.engine).Texts("WARN"),
              std::vector<std::string>{"Something wrong with the saved condition: 9"});
    EXPECT_EQ(s.SalaryLabel(), "1300");
}

TEST(EconManagerTest, StopCountdownDuringTheCountdownResetsEverything) {
    EconomyScreen s;
    s.econ->gameInPlay = true;
    s.econ->currentCondition = 3;
    s.econ->startValue = 1800;
    s.At(1, [&] { s.econ->ShowCountdownText(); });
    // Ticks at 1, 2, 3 and 4 s show 10, 9, 8 and 7, so the stop lands in mid-countdown.
    s.Advance(4.5);
    ASSERT_TRUE(s.badge->ActiveSelf());
    ASSERT_EQ(s.badgeText->Get(), "7");
    ASSERT_FALSE(s.startValueAnim->IsEnabled());

    s.Sync();
    s.econ->StopCountdown();
    EXPECT_FALSE(s.badge->ActiveSelf());
    EXPECT_EQ(s.badgeText->Get(), "10");
    EXPECT_EQ(s.econ->countDown, 10);
    EXPECT_TRUE(s.startValueAnim->IsEnabled());
    EXPECT_EQ(s.SalaryLabel(), "1400");
    EXPECT_EQ(s.econ->startValue, 1400);
    EXPECT_EQ(s.econ->currentCondition, 0);
    EXPECT_EQ(s.econ->previousCondition, 7);
    EXPECT_FALSE(s.econ->IsInvoking());

    const size_t sounds = s.events.size();
    // Longer than the largest first gaps, 180 and 300 s, so a timer that survived the stop would
    // add events.
    s.Advance(600);
    EXPECT_EQ(s.events.size(), sounds);
}

TEST(EconManagerTest, LoadGameDuringTheCountdownStartsTheNextOneFromTen) {
    EconomyScreen s;
    s.At(1, [&] { s.econ->ShowCountdownText(); });
    s.Advance(4.5);
    ASSERT_EQ(s.badgeText->Get(), "7");

    s.Prefs()->savedSalary = 1200;
    s.Prefs()->savedConditionCountdown = 100;
    s.Prefs()->savedSalaryCountdown = 30;
    s.Sync();
    s.econ->LoadGame();
    EXPECT_FALSE(s.badge->ActiveSelf());
    EXPECT_EQ(s.badgeText->Get(), "10");
    EXPECT_TRUE(s.startValueAnim->IsEnabled());

    // Counts the ticks of the interrupted countdown. Exactly ten more means that it did not go on
    // and that the new one, from 20 to 29 s, ran in full.
    const size_t before = s.SoundTimes(Cue(s.Audio()->countdownSalary)).size();
    s.Advance(31);
    EXPECT_EQ(s.SoundTimes(Cue(s.Audio()->countdownSalary)).size(), before + 10);
    EXPECT_EQ(s.LogTimes("Fluctuated salary: ").size(), 1u);
}

// A START change shows beside the value for a few seconds, up or down and by
// how much; a change that the bounds cancel shows nothing.
TEST(EconManagerTest, AStartChangeShowsUpOrDownBesideTheValue) {
    // A null arrow marks the row where raising 2000 is clamped back to 2000.
    const struct {
        int start;
        int direction;  // 0 lowers, 1 raises
        const char* arrow;
        Color32 colour;
    } cases[] = {{1400, 1, "\u25B2 +", Color32(120, 232, 132)},
                 {1400, 0, "\u25BC \u2212", Color32(255, 120, 120)},
                 {2000, 1, nullptr, {}}};
    for (const auto& c : cases) {
        AppHarness game(AppHarness::OnGame());
        uint64_t seed = 1;
        for (;; ++seed) {
            kt::RandomSource probe(seed);
            if (probe.Range(0, 2) == c.direction) break;
        }
        game.engine.Random().Seed(seed);
        EconManager* econ = game.Econ();
        econ->CancelInvoke();  // its own clocks would put the change after a countdown
        econ->startValue = c.start;
        econ->SwitchSalary();
        kt::Text* change = econ->salaryChange.get();
        ASSERT_TRUE(change);
        if (!c.arrow) {
            EXPECT_FALSE(change->element->ActiveSelf()) << "no change to show";
            continue;
        }
        // Taken after clamping: 1400 lowered by 5 steps gives 900, is held at 1000, and must show
        // 400. The sign sits in the arrow text, so only the size is appended.
        const int by = econ->startValue - c.start;
        EXPECT_EQ(change->Get(), c.arrow + std::to_string(by > 0 ? by : -by));
        EXPECT_EQ(change->Style().color, c.colour);
        EXPECT_TRUE(change->element->ActiveInHierarchy());
        game.Advance(5);
        EXPECT_TRUE(change->element->ActiveSelf());
        game.Advance(1.2);
        EXPECT_FALSE(change->element->ActiveSelf()) << "gone after a few seconds";
    }
}
