/*
 * Drives a simulated game through a test harness and checks the history of events that the keeper
 * records and the panel that shows it. The long test rebuilds the expected history from the game's
 * own log and compares it with the recorded one. The shorter tests put events straight into the
 * keeper, or wait for the game to produce them, and then read back the stored record or the
 * visible rows. History runs oldest first while the panel runs newest first, so the row checks
 * reverse the order.
 */
#include "screens/prefs/HistoryPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Element.h"
#include "engine/Text.h"
#include "screens/calculators/MortgageCalculator.h"
#include "screens/economy/EconManager.h"
#include "screens/prefs/GameKeeper.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/economy/WheelSide.h"
#include "screens/shell/SceneLoader.h"
#include "screens/shell/UIManager.h"
#include "screens/xcards/ActionCard.h"
#include "support/CalcHarness.h"

using kt::Element;
using Kind = HistoryEvent::Kind;

namespace {

constexpr int kBlueWheel = 1;  // cards 3, 4, 5 of the Classic wheel

GameKeeper* Keeper(AppHarness& app) { return app.engine.Find<GameKeeper>(); }

// Leaves the time out, because times are floating point and are compared separately with a
// tolerance.
std::string Describe(const HistoryEvent& e) {
    return std::to_string(static_cast<int>(e.kind)) + " " + std::to_string(e.value) + " " + std::to_string(e.previous);
}

// Returns the rows from top to bottom as "time text". Inactive rows are skipped, so a row kept but
// hidden doesn't count as listed. The panel must exist, since the result of Find is used
// unchecked.
std::vector<std::string> RowTexts(AppHarness& app) {
    std::vector<std::string> out;
    Element* content = app.Find("HistoryPanel")->FindDeep("Content");
    for (int i = 0; i < content->ChildCount(); ++i)
        if (content->Child(i)->ActiveSelf())
            out.push_back(content->Child(i)->FindChild("Time")->Get<kt::Text>()->Get() + " " +
                          content->Child(i)->FindChild("Text")->Get<kt::Text>()->Get());
    return out;
}

}  // namespace

// Three hours of play with every kind of event: the cards are opened and
// closed as they come, and one calculation is made and ended.
TEST(GameHistory, ASeededThreeHourGameListsItsEventsInOrderWithTheirGameTimes) {
    CalcHarness game;
    const double opened = game.OpenedAt("Game");
    std::vector<std::pair<double, std::string>> expected;
    int start = game.Econ()->startValue;
    bool calculated = false;
    size_t logsSeen = 0;
    // logsSeen outlives each call, so every log entry is read once however often this runs. The
    // leading digit of each expected string is the numeric value of the event's kind, so
    // reordering that enum breaks the comparison.
    auto readLogs = [&] {
        for (; logsSeen < game.events.size(); ++logsSeen) {
            const AppHarness::Event& e = game.events[logsSeen];
            if (e.kind != "LOG") continue;
            if (e.text.rfind("current condition: ", 0) == 0) {
                expected.push_back({e.time - opened, "0 " + e.text.substr(19) + " 0"});
            } else if (e.text.rfind("Adjusted salary: ", 0) == 0) {
                // The log gives only the new salary, so start carries the previous one: going from
                // 1200 to 1400 gives "1 1400 1200", and 1400 becomes the previous value for the
                // next entry.
                const int now = std::stoi(e.text.substr(17));
                expected.push_back({e.time - opened, "1 " + std::to_string(now) + " " + std::to_string(start)});
                start = now;
            } else if (e.text == "Attaching all English") {  // the card stays on show until it is tapped
                // This log line doesn't say which card was drawn, so the index is found by
                // matching the displayed English text against the deck. If nothing matches, idx
                // ends at kDeckSize.
                const std::string text = game.Card()->currentActionText->Get();
                int idx = 0;
                while (idx < ActionCard::kDeckSize && ActionCard::CardText(idx, Language::Eng) != text) ++idx;
                expected.push_back({e.time - opened, "2 " + std::to_string(idx) + " 0"});
            }
        }
    };
    while (game.Now() < opened + 3 * 3600) {
        game.Advance(0.5);
        // Must run before the taps below, while the text of a newly drawn card can still be read
        // from the screen.
        readLogs();
        ActionCard* card = game.Card();
        if (card->actionCardActive && !card->cardMaximized) {
            ASSERT_TRUE(game.Tap(card->mainButton->element));
            ASSERT_TRUE(game.Tap(card->mainButton->element));
        }
        // The single calculation waits until half an hour has passed and neither a card nor a
        // situation animation is in progress.
        if (!calculated && game.Now() > opened + 1800 && !card->actionCardActive && !game.Scene()->wheel->situationAnimActive) {
            ASSERT_TRUE(game.StartCalculation(kBlueWheel));
            ASSERT_TRUE(game.Make(3, MortgageCalculator::Kind::kMortgage));
            const int total = game.Scene()->calculationTotal;
            // Picks up anything logged while the calculation was being made, so that those events
            // come before the calculation's own entry, which is added after the exit tap.
            readLogs();
            ASSERT_TRUE(game.TapExit());
            expected.push_back({game.Now() - opened, "3 " + std::to_string(total) + " 0"});
            calculated = true;
        }
    }
    const std::vector<HistoryEvent>& history = Keeper(game)->history;
    // Guards against a run that produces few events and would pass while proving little.
    ASSERT_GT(expected.size(), 100u);
    ASSERT_EQ(history.size(), expected.size());
    for (size_t i = 0; i < history.size(); ++i) {
        EXPECT_EQ(Describe(history[i]), expected[i].second) << i;
        EXPECT_NEAR(history[i].time, expected[i].first, 1e-6) << i;
    }
}

TEST(GameHistory, KeepsTheLastFiveHundredEvents) {
    AppHarness game(AppHarness::OnGame());
    GameKeeper* keeper = Keeper(game);
    // With 520 events and room for 500, values 0 to 19 drop off the front, leaving 20 as the
    // oldest and 519 as the newest.
    for (int i = 0; i < 520; ++i) keeper->Note(Kind::Calculation, i);
    ASSERT_EQ(keeper->history.size(), 500u);
    EXPECT_EQ(keeper->history.front().value, 20);
    EXPECT_EQ(keeper->history.back().value, 519);
    GameRecord kept;
    std::string why;
    // The test makes no save call of its own, so the stored record must already hold the trimmed
    // history.
    ASSERT_TRUE(GameRecord::Read(game.engine.Store().GetString(GameKeeper::kStoreKey), kept, why)) << why;
    EXPECT_EQ(kept.history.size(), 500u);
}

TEST(GameHistory, ThePanelListsTheEventsNewestFirstInTheLanguageInForce) {
    struct Case {
        HistoryEvent event;
        const char* eng;
        const char* bm;
    };
    // Listed in time order, as the history is. The three Start cases cover a value above, below
    // and equal to the previous one. 3725 seconds is 3600 + 120 + 5, hence "1:02:05".
    const Case cases[] = {
        {{75, Kind::Condition, 5, 0}, "1:15 Neigbouring land gazetted as cemetery",
         "1:15 Tanah berdekatan diwartakan sebagai tanah perkuburan"},
        {{130, Kind::Start, 1700, 1400}, "2:10 START up to RM1700", "2:10 MULA naik ke RM1700"},
        {{200, Kind::Start, 1000, 1200}, "3:20 START down to RM1000", "3:20 MULA turun ke RM1000"},
        {{260, Kind::Start, 1000, 1000}, "4:20 START stays at RM1000", "4:20 MULA kekal RM1000"},
        {{601, Kind::XCard, 11, 0}, "10:01 You are caught speeding. Fine RM200.",
         "10:01 Denda RM200 kerana memandu melebihi had laju."},
        {{3725, Kind::Calculation, 1230, 0}, "1:02:05 Calculation ended, total RM1230",
         "1:02:05 Pengiraan tamat, jumlah RM1230"},
    };
    for (bool english : {true, false}) {
        AppHarness game(AppHarness::OnGame(0, english));
        GameKeeper* keeper = Keeper(game);
        keeper->history.clear();
        for (const Case& c : cases) keeper->history.push_back(c.event);
        ASSERT_TRUE(game.Tap("OpenHistory"));
        game.Advance(0.4);
        std::vector<std::string> want;
        // Walks the cases backwards because the newest event belongs in the top row.
        for (auto it = std::rbegin(cases); it != std::rend(cases); ++it) want.push_back(english ? it->eng : it->bm);
        EXPECT_EQ(RowTexts(game), want);
        EXPECT_FALSE(game.Find("NothingYet"));
    }
}

TEST(GameHistory, AnEventWhileThePanelIsOpenJoinsTheTopOfTheList) {
    AppHarness game(AppHarness::OnGame());
    ASSERT_TRUE(game.Tap("OpenHistory"));
    game.Advance(0.4);
    EXPECT_TRUE(game.Find("NothingYet"));
    EXPECT_TRUE(RowTexts(game).empty());
    ASSERT_TRUE(game.RunUntil([&game] { return !Keeper(game)->history.empty(); }, 200));
    // Checked without advancing the game again, so the open panel must already have replaced the
    // placeholder by the time the event is visible in the history.
    EXPECT_FALSE(game.Find("NothingYet"));
    ASSERT_EQ(RowTexts(game).size(), 1u);
    // rfind with position 0 matches only at the start, making this a test that the row begins with
    // the event's time.
    EXPECT_EQ(RowTexts(game)[0].rfind(HistoryPanel::ClockText(Keeper(game)->history[0].time) + " ", 0), 0u);
    // The next event comes from a timed call too, over the rows already written.
    ASSERT_TRUE(game.RunUntil([&game] { return Keeper(game)->history.size() > 1; }, 400));
    game.Advance(0.1);
    ASSERT_EQ(RowTexts(game).size(), 2u);
    // The newer event is history[1] but row 0.
    EXPECT_EQ(RowTexts(game)[0].rfind(HistoryPanel::ClockText(Keeper(game)->history[1].time) + " ", 0), 0u);
    // ChildCount includes inactive rows, which RowTexts would hide, so this shows that refreshing
    // the list leaves no spare rows behind.
    EXPECT_EQ(game.Find("HistoryPanel")->FindDeep("Content")->ChildCount(), 2);
}

TEST(GameHistory, ThePanelClosesByItsButtonOrTheBackKeyWithoutAnExitPanel) {
    for (bool byBack : {false, true}) {
        AppHarness game(AppHarness::OnGame());
        ASSERT_TRUE(game.Tap("OpenHistory"));
        game.Advance(0.4);
        ASSERT_TRUE(game.Ui()->historyPanel);
        EXPECT_FALSE(game.Tap("OpenHistory")) << "the panel covers the screen";
        if (byBack)
            game.Back();
        else
            ASSERT_TRUE(game.Tap("CloseHistory"));
        // Checked straight after the key or button, before the panel has had time to go, so one
        // Back press must not also bring up the exit panel.
        EXPECT_FALSE(game.Ui()->exitPanel);
        game.Advance(0.4);
        EXPECT_FALSE(game.Ui()->historyPanel);
        EXPECT_TRUE(game.Tap("OpenHistory")) << "and opens again";
    }
}

TEST(GameHistory, ClockTextCountsMinutesThenHours) {
    // Fractions are cut off, not rounded, so 59.9 gives "0:59". Hours appear only from 3600, and
    // minutes then take two digits: 10805 is three hours and five seconds, "3:00:05".
    const std::pair<double, const char*> cases[] = {
        {0, "0:00"}, {59.9, "0:59"}, {61, "1:01"}, {3599, "59:59"}, {3600, "1:00:00"}, {10805, "3:00:05"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(HistoryPanel::ClockText(seconds), text) << seconds;
}
