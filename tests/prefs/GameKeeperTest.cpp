/*
 * Closes a headless game in many states, starts a second app on the store it left, and checks that
 * the offer, the restored game or the dropped record is as it should be. The serialized store text
 * is all that passes from one app to the next. CloseApp makes that text, Relaunch runs the next
 * launch up to the offer or past the logo, and ContinueGame accepts the offer. Take and
 * EndGameState reduce a running game to values that can be compared across the two apps. The last
 * test changes the models directly and checks that their events alone update the history and the
 * kept record.
 */
#include "screens/prefs/GameKeeper.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "screens/calculators/EndGameCalc.h"
#include "screens/calculators/MortgageCalculator.h"
#include "screens/calculators/PlayerCard.h"
#include "screens/calculators/PropertyFlow.h"
#include "screens/calculators/AssetSheet.h"
#include "screens/economy/EconManager.h"
#include "engine/Button.h"
#include "engine/Element.h"
#include "engine/Text.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/economy/WheelSide.h"
#include "screens/economy/GamePause.h"
#include "screens/shell/SceneLoader.h"
#include "screens/shell/UIManager.h"
#include "support/CalcHarness.h"
#include "support/EndGameTable.h"
#include "screens/xcards/ActionCard.h"

using kt::Element;
using Kind = MortgageCalculator::Kind;
using Timers = std::vector<std::pair<std::string, double>>;

namespace {

constexpr int kBlueWheel = 1;  // cards 3, 4, 5 of the Classic wheel
constexpr double kDay = 24 * 3600;

// Everything of the Game screen that a continued game must have as it was.
struct Snapshot {
    int start, condition, previous, countDown;
    float startGap, conditionGap, xCardGap;
    std::string salaryLabel;
    bool badgeShown;
    std::string badgeText;
    // Names of the pending calls with the time left until each; times left can be compared between
    // two apps, whereas due times on their clocks could not.
    Timers econTimers;
    double lockLeft;
    double xCardDue;  // the next X card's call (first wait or gap), or -1
    std::string recentCards;
    bool cardOnShow, cardOpened;
    std::string cardText;
    // The calculation flag, the total and the track go together: a restored calculation needs its
    // entries as well as its sum.
    bool calculation, paused;
    int total;
    std::vector<std::array<int, 3>> track;
    bool calculatorButton;
    int edition, players;
    std::vector<std::string> tokens;
    std::string history;  // "time kind value previous" per event
};

// False for an empty reference, for a hidden element and for one whose parent is hidden.
bool Shown(const kt::Ref<Element>& e) { return e && e->ActiveInHierarchy(); }

// Reads the live components and changes nothing, so it may be called in the middle of a game. The
// Game screen must be open, since the economy, card and scene are used without a check.
Snapshot Take(AppHarness& app) {
    Snapshot s{};
    EconManager* econ = app.Econ();
    s.start = econ->startValue;
    s.condition = econ->currentCondition;
    s.previous = econ->previousCondition;
    s.countDown = econ->countDown;
    s.startGap = econ->salaryChangeGap;
    s.conditionGap = econ->condChangeGap;
    s.salaryLabel = app.Scene()->wheel->salaryValue->Get();
    s.badgeShown = Shown(econ->salaryCountdownRound);
    s.badgeText = econ->salaryCountdownText->Get();
    s.econTimers = econ->PendingInvokes();
    s.lockLeft = app.Scene()->SoundLockLeft();
    ActionCard* card = app.Card();
    s.xCardGap = card->xCardGap;
    // TimeToInvoke is negative when the call is not pending. With StartCountdown gone and
    // ActivateActionCard due in 47 s, the result is 47; with neither pending it is -1.
    const double first = card->TimeToInvoke("StartCountdown");
    s.xCardDue = first >= 0 ? first : card->TimeToInvoke("ActivateActionCard");
    s.recentCards = card->DebugList();
    s.cardOnShow = card->actionCardActive;
    // A freshly drawn card is also large, but it still has its own shrinking ahead of it; one
    // counts as opened when no such call is pending.
    s.cardOpened = card->cardMaximized && !card->IsInvoking("MinimizeActionCard");
    s.cardText = card->currentActionText ? card->currentActionText->Get() : "";
    s.calculation = app.Scene()->calculation;
    s.paused = app.Scene()->pause->paused;
    s.total = app.Scene()->calculationTotal;
    s.track = app.Scene()->calcTrack;
    s.calculatorButton = app.Scene()->mortgageButton->Interactable();
    s.edition = app.Prefs()->kotaranVersion;
    s.players = app.Prefs()->playerNum;
    s.tokens = app.Ui()->tokenColors;
    // Writes one line per event, with the time cut to whole milliseconds, so 12.3456 s becomes
    // 12345. A single string comparison then covers the number, the order and the content of the
    // events.
    for (const HistoryEvent& e : app.engine.Find<GameKeeper>()->history)
        s.history += std::to_string(static_cast<int>(e.time * 1000)) + " " + std::to_string(static_cast<int>(e.kind)) +
                     " " + std::to_string(e.value) + " " + std::to_string(e.previous) + "\n";
    return s;
}

// The earlier snapshot comes first. Most checks let the function go on after a mismatch, so one
// run reports all the differing fields.
void ExpectSame(const Snapshot& was, const Snapshot& is) {
    EXPECT_EQ(is.start, was.start);
    EXPECT_EQ(is.condition, was.condition);
    EXPECT_EQ(is.previous, was.previous);
    EXPECT_EQ(is.countDown, was.countDown);
    // The gaps are fixed lengths that do not run down, so they are compared far more tightly than
    // the timers, which get a millisecond of room.
    EXPECT_FLOAT_EQ(is.startGap, was.startGap);
    EXPECT_FLOAT_EQ(is.conditionGap, was.conditionGap);
    EXPECT_FLOAT_EQ(is.xCardGap, was.xCardGap);
    EXPECT_EQ(is.salaryLabel, was.salaryLabel);
    EXPECT_EQ(is.badgeShown, was.badgeShown);
    EXPECT_EQ(is.badgeText, was.badgeText);
    // Stops here when the counts differ, because the loop uses one index for both lists. It leaves
    // this function but not the calling test.
    ASSERT_EQ(is.econTimers.size(), was.econTimers.size());
    for (size_t i = 0; i < was.econTimers.size(); ++i) {
        // The names are compared by position, so the pending calls must also come back in the same
        // order.
        EXPECT_EQ(is.econTimers[i].first, was.econTimers[i].first);
        EXPECT_NEAR(is.econTimers[i].second, was.econTimers[i].second, 1e-3) << was.econTimers[i].first;
    }
    EXPECT_NEAR(is.lockLeft, was.lockLeft, 1e-3);
    EXPECT_NEAR(is.xCardDue, was.xCardDue, 1e-3);
    EXPECT_EQ(is.recentCards, was.recentCards);
    EXPECT_EQ(is.cardOnShow, was.cardOnShow);
    EXPECT_EQ(is.cardOpened, was.cardOpened);
    // With no card on show, a text left over from an earlier card does not belong to the game's
    // state and may differ.
    if (was.cardOnShow) {
        EXPECT_EQ(is.cardText, was.cardText);
    }
    EXPECT_EQ(is.calculation, was.calculation);
    EXPECT_EQ(is.paused, was.paused);
    EXPECT_EQ(is.total, was.total);
    EXPECT_EQ(is.track, was.track);
    EXPECT_EQ(is.calculatorButton, was.calculatorButton);
    EXPECT_EQ(is.edition, was.edition);
    EXPECT_EQ(is.players, was.players);
    EXPECT_EQ(is.tokens, was.tokens);
    EXPECT_EQ(is.history, was.history);
}

// The app goes to the background, is closed there, and leaves its store.
std::string CloseApp(AppHarness& app) {
    // Hiding the page comes before the store is read, so whatever the app writes on its way out is
    // in the returned text.
    app.engine.PageHidden();
    return app.engine.Store().Serialize();
}

// The next launch on that store, run to the end of the logo.
std::unique_ptr<AppHarness> Relaunch(const std::string& store, double wallClock = 0) {
    auto app = std::make_unique<AppHarness>(AppHarness::Options{.stored = {}, .seed = 99, .store = store, .wallClock = wallClock});
    // Ends at the offer or as soon as the loading screen is left, whichever is first. The result
    // is not passed on, so callers have to check which of the two they got.
    app->RunUntil([&app] { return app->Find("ContinuePanel") || app->engine.ScreenName() != "Loading"; }, 30);
    return app;
}

bool Answer(AppHarness& app, const std::string& answer) {
    app.Advance(0.4);  // the offer's opening
    return app.Tap(answer);
}

// False when the button cannot be tapped or when the Game screen does not open within 5 s; the
// second part is not tried if the first fails.
bool ContinueGame(AppHarness& app) { return Answer(app, "Yes") && app.RunUntilScreen("Game", 5); }

}  // namespace

TEST(GameKeeper, AContinuedGameIsTheGameThatWasClosed) {
    // Each case brings a new game to a state in which it is then closed; the name appears in
    // failure messages.
    struct Case {
        const char* name;
        std::function<void(CalcHarness&)> play;
    };
    const Case cases[] = {
        {"plain game", [](CalcHarness& g) { g.Advance(1500); }},
        {"START countdown under way",
         [](CalcHarness& g) {
             ASSERT_TRUE(g.RunUntil([&g] { return Shown(g.Econ()->salaryCountdownRound); }, 400));
             // Stops part-way through the countdown, so the badge, its number and the pending
             // calls all have to be put back between two steps.
             g.Advance(3.5);
         }},
        {"calculation with entries",
         [](CalcHarness& g) {
             g.Advance(200);
             ASSERT_TRUE(g.StartCalculation(kBlueWheel));
             // Cards 3 and 5 both belong to the blue wheel started above. One entry is a mortgage
             // and the other a house sale, so the track holds two different kinds.
             ASSERT_TRUE(g.Make(3, Kind::kMortgage));
             ASSERT_TRUE(g.Make(5, Kind::kSellHouse3));
             ASSERT_TRUE(g.TapNext());
             g.Advance(30);
         }},
        {"X card on show",
         [](CalcHarness& g) {
             ASSERT_TRUE(g.RunUntil([&g] { return g.Card()->actionCardActive; }, 700));
             g.Advance(5);
         }},
        {"X card opened",
         [](CalcHarness& g) {
             ASSERT_TRUE(g.RunUntil([&g] { return g.Card()->actionCardActive; }, 700));
             g.Advance(5);
             // Tapping the small card enlarges it, which is the state this case closes in.
             ASSERT_TRUE(g.Tap(g.Card()->mainButton->element));
             g.Advance(1);
         }},
        {"paused during the START countdown, an hour ago",
         [](CalcHarness& g) {
             ASSERT_TRUE(g.RunUntil([&g] { return Shown(g.Econ()->salaryCountdownRound); }, 400));
             g.Advance(2.5);
             ASSERT_TRUE(g.Tap("TogglePause"));
             // The pause lasts an hour, yet the clocks must come back exactly where they stood
             // when it began.
             g.Advance(3600);
         }},
        {"second card waiting, players and tokens",
         [](CalcHarness& g) {
             // Players and tokens are set directly, since this game starts on its own screen and
             // does not pass through the choice on Selection.
             g.Prefs()->playerNum = 5;
             g.Ui()->tokenColors = {"ClsRed", "ClsBlue", "ClsGreen", "ClsYellow", "ClsBlack"};
             ASSERT_TRUE(g.RunUntil([&g] { return g.Card()->actionCardActive; }, 700));
             g.Advance(5);
             // The first tap opens the card and the second closes it, so that 20 s later the wait
             // for the next card is running.
             ASSERT_TRUE(g.Tap(g.Card()->mainButton->element));
             ASSERT_TRUE(g.Tap(g.Card()->mainButton->element));
             g.Advance(20);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string store;
        Snapshot was;
        {
            CalcHarness game;
            c.play(game);
            // An ASSERT inside a case returns from its lambda only. Without this line the test
            // would go on with a game that never reached its state.
            if (::testing::Test::HasFatalFailure()) return;
            // Taken before the app is hidden, so the comparison is with the game as it was played
            // and not with what closing made of it.
            was = Take(game);
            store = CloseApp(game);
        }
        auto next = Relaunch(store);
        ASSERT_TRUE(next->Find("ContinuePanel")) << "offered after the logo";
        ASSERT_TRUE(ContinueGame(*next));
        // Compared as soon as the Game screen opens, because each further frame would run the
        // timers down.
        ExpectSame(was, Take(*next));
    }
}

// A paused game comes back paused, its clocks where they stood, and runs on
// from there once resumed.
TEST(GameKeeper, AContinuedPausedGameStaysPausedUntilResumed) {
    std::string store;
    double conditionDue = 0;
    {
        AppHarness game(AppHarness::OnGame());
        game.Advance(30);
        ASSERT_TRUE(game.Tap("TogglePause"));
        game.Advance(1800);
        // Read after half an hour of pause, this is still the time left at the moment of pausing.
        conditionDue = game.Econ()->TimeToInvoke("SwitchCondition");
        store = CloseApp(game);
    }
    auto next = Relaunch(store);
    ASSERT_TRUE(ContinueGame(*next));
    EXPECT_TRUE(next->Scene()->pause->paused);
    EXPECT_TRUE(next->Find("pausedBadge"));
    // An hour without a condition change shows that the restored clock is really standing and not
    // merely shown as paused.
    next->Advance(3600);
    EXPECT_TRUE(next->Logs("current condition: ").empty());
    EXPECT_NEAR(next->Econ()->TimeToInvoke("SwitchCondition"), conditionDue, 1e-3);
    ASSERT_TRUE(next->Tap("TogglePause"));
    const double resumed = next->Now();
    ASSERT_TRUE(next->RunUntil([&] { return !next->Logs("current condition: ").empty(); }, 200));
    // Measured from the resume and not from the launch, with two frames of room because the change
    // can land on a frame after its due time.
    EXPECT_NEAR(next->LogTimes("current condition: ")[0] - resumed, conditionDue, 2.0 / 60);
}

TEST(GameKeeper, AContinuedGameGoesOnFromItsTimesLeft) {
    std::string store;
    double conditionDue = 0, startDue = 0;
    {
        AppHarness game(AppHarness::OnGame());
        game.Advance(1000);
        // Both times left are noted at the moment of closing, and the continued game is measured
        // against them from the moment its screen opens.
        conditionDue = game.Econ()->TimeToInvoke("SwitchCondition");
        startDue = game.Econ()->TimeToInvoke("SwitchSalary");
        store = CloseApp(game);
    }
    auto next = Relaunch(store);
    ASSERT_TRUE(ContinueGame(*next));
    const double opened = next->Now();
    const std::vector<std::string> lines = next->Logs("Invoked Switch");
    // Scheduling the clocks afresh on top of the restored ones would add further lines to these
    // two.
    ASSERT_EQ(lines.size(), 2u) << "the economy is not started afresh";
    ASSERT_TRUE(next->RunUntil([&] { return !next->Logs("current condition: ").empty(); }, 200));
    EXPECT_NEAR(next->LogTimes("current condition: ")[0] - opened, conditionDue, 1.0 / 60 + 1e-6);
    ASSERT_TRUE(next->RunUntil([&] { return !next->Logs("Adjusted salary: ").empty(); }, 320));
    // The START change waits for its countdown and for a condition change's lock.
    EXPECT_GE(next->LogTimes("Adjusted salary: ")[0] - opened, startDue - 1e-6);
}

// Nothing reopens an OPTIONS panel: the clock it stopped starts again with
// the short wait, as when such a panel closes.
TEST(GameKeeper, AClockStoppedByAPanelStartsAgainShortlyWhenContinued) {
    std::string store;
    {
        AppHarness game(AppHarness::OnGame());
        game.Advance(200);
        game.Scene()->OpenInfo();
        game.Advance(20);
        // Makes sure that the open panel really stopped the card's clock; otherwise the test would
        // be checking an ordinary restored timer.
        ASSERT_FALSE(game.Card()->IsInvoking());
        store = CloseApp(game);
    }
    auto next = Relaunch(store);
    ASSERT_TRUE(ContinueGame(*next));
    // The short wait is not one fixed length, so the check is for its range of 90 to 180 s.
    const double left = next->Card()->TimeToInvoke("ActivateActionCard");
    EXPECT_GE(left, 90);
    EXPECT_LE(left, 180);
    EXPECT_FALSE(next->Ui()->infoPanel);
}

TEST(GameKeeper, AGameClosedAtItsEndComesBackToTheEndGameCalculator) {
    std::string store;
    {
        AppHarness game(AppHarness::OnGame());
        game.Advance(400);
        // The tokens are set before the calculator is activated, as it makes one card for each of
        // them.
        game.Ui()->tokenColors = {"ClsGreen", "ClsRed", "ClsBlue"};
        game.engine.Find<EndGameCalc>()->Activate();
        game.Advance(5);
        store = CloseApp(game);
    }
    auto next = Relaunch(store);
    ASSERT_TRUE(ContinueGame(*next));
    EndGameCalc* calc = next->engine.Find<EndGameCalc>();
    EXPECT_TRUE(calc->element->ActiveInHierarchy());
    ASSERT_EQ(calc->parentHolder->ChildCount(), 3);
    // The cards keep the order of the tokens: "ClsRed" is second in the list, so the card at index
    // 1 is named "red".
    EXPECT_EQ(calc->parentHolder->Child(1)->name, "red");
    EXPECT_FALSE(next->Econ()->IsInvoking()) << "the economy stays stopped";
    EXPECT_FALSE(next->Card()->IsInvoking()) << "and the X cards";
    // The other tests find an X card within 700 s, so 1000 s would bring one out if its clock were
    // still running.
    next->Advance(1000);
    EXPECT_FALSE(next->Card()->actionCardActive);
    EXPECT_TRUE(next->Scene()->endGame);
}

// What the end-game calculator shows: the cards, each sheet's totals and
// every title entry as its sheet holds it.
std::string EndGameState(AppHarness& app) {
    // Builds one text from the whole table, so a single comparison covers it and a failure prints
    // both states. The text depends on the order of cards, sheets and taken titles.
    EndGameCalc* calc = app.engine.Find<EndGameCalc>();
    std::string out;
    for (int i = 0; i < calc->parentHolder->ChildCount(); ++i)
        if (PlayerCard* card = calc->parentHolder->Child(i)->Get<PlayerCard>())
            out += "card " + card->element->name + " " + std::to_string(card->totalValue) + " rank " + card->RankText() + "\n";
    for (int i = 0; i < calc->element->ChildCount(); ++i) {
        // The calculator has other children besides the sheets; those without an AssetSheet are
        // passed over.
        AssetSheet* sheet = calc->element->Child(i)->Get<AssetSheet>();
        if (!sheet) continue;
        out += "sheet " + sheet->element->name + (sheet->element->ActiveSelf() ? " shown" : " hidden") + " cash " +
               std::to_string(sheet->totalCashAmount) + " " + sheet->totalCashAmountText->Get() + " | " +
               sheet->totalTDText->Get() + " " + sheet->totalTDAmountText->Get() + " | " + sheet->totalMGText->Get() +
               " " + sheet->totalMortgageAmountText->Get() + "\n";
        // Entries start at child 1, and that index is the number by which the tests claim a title.
        for (int k = 1; k < sheet->propertyPanel->ChildCount(); ++k) {
            Element* entry = sheet->propertyPanel->Child(k);
            PropertyFlow* flow = entry->Get<PropertyFlow>();
            if (!flow) continue;
            // A switched-off button marks a title that cannot be claimed on this sheet. Such
            // entries are listed too, so a block lost in the restore shows up as a missing line.
            const bool blocked = !entry->Get<kt::Button>()->enabled;
            // Entries that are neither owned nor blocked are left out, which keeps the text to
            // what the players have changed.
            if (!flow->owned && !blocked) continue;
            out += "  " + std::to_string(k) + (blocked ? " blocked" : "") + (flow->owned ? " owned" : "") +
                   (flow->house ? " houses " + std::to_string(flow->houseAmount) : "") + (flow->hotel ? " hotel" : "") +
                   (flow->mortgage ? " mortgage" : "") + " " + std::to_string(flow->finalValue) + "\n";
        }
    }
    for (const TakenTitle& t : calc->takenTitles) out += "taken " + t.owner + " " + std::to_string(t.index) + "\n";
    out += calc->hint->element->ActiveSelf() ? "hint\n" : "";
    out += calc->winnerLine->element->ActiveSelf() ? calc->winnerLine->Get() + "\n" : "";
    return out;
}

TEST(GameKeeper, TheEndGameSheetsComeBackWithTheirNotesTitlesAndTotals) {
    std::string store, was;
    {
        EndGameTable table({"ClsBlue", "ClsRed", "ClsGreen"});
        AssetSheet* blue = table.OpenSheet("blue");
        ASSERT_TRUE(blue);
        // Two notes of 100 and one of 50 give blue RM250 in cash before any titles.
        for (const char* tap : {"100/Plus", "100/Plus", "50/Plus"}) ASSERT_TRUE(table.TapIn(blue, tap));
        ASSERT_TRUE(table.Claim(blue, 1));
        // The first tap needs entry 2 opened before it, and its leading 'p' tells it from the
        // rest. Choosing houses gives one and the two additions make three, which is the "houses
        // 3" looked for later.
        for (const char* tap : {"propertyYesBtn", "houseBtnObj", "houseAddBtn", "houseAddBtn", "BuildingPanelClosed"})
            ASSERT_TRUE(tap[0] == 'p' ? table.TapEntry(blue, 2) && table.TapIn(blue, tap) : table.TapIn(blue, tap)) << tap;
        ASSERT_TRUE(table.TapEntry(blue, 3));
        for (const char* tap : {"propertyYesBtn", "mortgageBtnObj", "BuildingPanelClosed"}) ASSERT_TRUE(table.TapIn(blue, tap));
        ASSERT_TRUE(table.Finish(blue));
        // Red is left unfinished, so the store holds one finished sheet and one still in progress.
        AssetSheet* red = table.OpenSheet("red");
        ASSERT_TRUE(red);
        ASSERT_TRUE(table.TapIn(red, "50/Plus"));
        ASSERT_TRUE(table.Claim(red, 4));
        ASSERT_TRUE(table.TapEntry(red, 6));
        for (const char* tap : {"propertyYesBtn", "hotelBtnObj", "BuildingPanelClosed"}) ASSERT_TRUE(table.TapIn(red, tap));
        table.Advance(1);
        was = EndGameState(table);
        store = CloseApp(table);
    }
    // Checks the noted text itself, since two equally empty tables would also compare as the same.
    EXPECT_NE(was.find("houses 3"), std::string::npos) << was;
    EXPECT_NE(was.find("rank 1"), std::string::npos) << was;
    auto next = Relaunch(store);
    ASSERT_TRUE(Answer(*next, "Yes"));
    // Cleared between the answer and the Game screen, so the sound of the tap is left out and
    // those made while restoring would be caught. This is why ContinueGame is not used here.
    next->events.clear();
    ASSERT_TRUE(next->RunUntilScreen("Game", 5));
    next->Advance(0.1);  // the sheets' claims come back once the sheets have started
    EXPECT_EQ(EndGameState(*next), was);
    EXPECT_TRUE(next->Texts("SOUND").empty()) << "a game put back makes no sound: " << next->Texts("SOUND")[0];
    GameRecord kept;
    std::string why;
    ASSERT_TRUE(GameRecord::Read(next->engine.Store().GetString(GameKeeper::kStoreKey), kept, why)) << why;
    // Blue holds entries 1, 2 and 3 and red holds 4 and 6, which makes five titles.
    EXPECT_EQ(kept.endGame.titles.size(), 5u) << "kept again once whole";
}

// A player who finished with nothing has finished all the same.
TEST(GameKeeper, AGameClosedOnceEveryoneFinishedComesBackWithItsWinner) {
    std::string store, was;
    {
        EndGameTable table({"ClsBlue", "ClsRed"});
        AssetSheet* blue = table.OpenSheet("blue");
        ASSERT_TRUE(blue && table.TapIn(blue, "500/Plus") && table.Finish(blue));
        AssetSheet* red = table.OpenSheet("red");
        // Red finishes without a note or a title. The winner line appears once both have finished,
        // so a total of 0 has to count as a result.
        ASSERT_TRUE(red && table.Finish(red));
        table.Advance(1);
        was = EndGameState(table);
        store = CloseApp(table);
    }
    EXPECT_NE(was.find("WINNER: BLUE with RM500"), std::string::npos) << was;
    auto next = Relaunch(store);
    ASSERT_TRUE(ContinueGame(*next));
    next->Advance(0.1);
    EXPECT_EQ(EndGameState(*next), was);
}

TEST(GameKeeper, AGameLeftBeforeItsSheetsCameBackLeavesTheNextGameKept) {
    // The record is written by hand to get an end game whose sheet has a title still to claim
    // after the screen opens.
    GameRecord record;
    record.savedAt = 1767258000;
    record.tokens = {"ClsRed", "ClsBlue"};
    record.endGame.on = true;
    record.endGame.cards = {{"red", 0, 0, 0}, {"blue", 0, 0, 0}};
    record.endGame.sheets = {{"red", true, {1}}};
    kt::KeyValueStore store;
    // Marks the tutorial as done, so the launch can offer the kept game and does not begin as a
    // first run.
    store.SetString("Wizard", "False");
    store.SetString(GameKeeper::kStoreKey, record.Write());
    auto app = Relaunch(store.Serialize());
    ASSERT_TRUE(Answer(*app, "Yes"));
    // Returns as soon as the Game screen is open, so the next line can leave it while the sheets'
    // titles are still waiting to be put back.
    ASSERT_TRUE(app->RunUntilScreen("Game", 5));
    app->Open("Selection");  // before the frame that brings the sheets back
    EXPECT_FALSE(app->engine.Store().Has(GameKeeper::kStoreKey));
    // A restore left half done must not hold back the keeping of this second game, which has
    // nothing to do with it.
    app->Open("Game");
    EXPECT_TRUE(app->engine.Store().Has(GameKeeper::kStoreKey)) << "the new game is kept";
}

TEST(GameKeeper, TheOfferShowsTheEditionPlayersAndStartInTheLanguageInForce) {
    GameRecord record;
    record.savedAt = 1767258000;
    // 3725 s are one hour and 125 s over; that is two full minutes, and the last 5 s are dropped,
    // so the panel says 1 h 2 min.
    record.played = 3725;
    record.edition = 3;
    record.players = 5;
    record.economy.startValue = 1800;
    // The same record is used for both languages and only the stored setting differs, so the
    // offer's words must be made at launch and not be kept with the game.
    for (bool english : {true, false}) {
        kt::KeyValueStore store;
        store.SetString("Wizard", "False");
        store.SetString("English", english ? "true" : "false");
        store.SetString(GameKeeper::kStoreKey, record.Write());
        auto app = Relaunch(store.Serialize());
        ASSERT_TRUE(app->Find("ContinuePanel"));
        EXPECT_EQ(app->Find("Question")->Get<kt::Text>()->Get(),
                  english ? "CONTINUE\nYOUR GAME?" : "TERUSKAN\nPERMAINAN ANDA?");
        EXPECT_EQ(app->Find("Edition")->Get<kt::Image>()->Picture(), "logo_Seaside");
        EXPECT_EQ(app->Find("Players")->Get<kt::Text>()->Get(),
                  english ? "5 players  \u00b7  START RM1800" : "5 pemain  \u00b7  MULA RM1800");
        EXPECT_EQ(app->Find("Played")->Get<kt::Text>()->Get(),
                  english ? "Played for 1 h 2 min" : "Sudah dimainkan 1 j 2 min");
        EXPECT_EQ(app->engine.ScreenName(), "Loading") << "the offer waits for its answer";
        app->Advance(60);
        EXPECT_EQ(app->engine.ScreenName(), "Loading");
    }
}

TEST(GameKeeper, NoDropsTheGameAndGoesToTheEditions) {
    std::string store;
    {
        AppHarness game(AppHarness::OnGame());
        game.Advance(300);
        store = CloseApp(game);
    }
    auto next = Relaunch(store);
    ASSERT_TRUE(Answer(*next, "No"));
    // Checked before the screen changes: the answer itself drops the record.
    EXPECT_FALSE(next->engine.Store().Has(GameKeeper::kStoreKey));
    ASSERT_TRUE(next->RunUntilScreen("Selection", 5));
    // Lets the Selection entrance pass so that the editions can be found, and shows that the offer
    // does not come back later.
    next->Advance(20);
    EXPECT_TRUE(next->Find("Classic"));
    EXPECT_FALSE(next->Find("ContinuePanel"));
}

// Two windows of the app on one phone: the one that plays or offers the kept
// game holds it; another window shows that, and leaves the game as it is.
TEST(GameKeeper, AGameOpenInAnotherWindowIsShownNotOfferedAndLeftAsItIs) {
    std::string store;
    {
        AppHarness game(AppHarness::OnGame());
        game.Advance(300);
        // Compares the whole set, so playing must take this one hold and no other.
        EXPECT_EQ(HeadlessDeviceOf(game.engine).held, std::set<std::string>{GameKeeper::kHoldName});
        store = CloseApp(game);
    }
    // The relaunched app is a temporary that lives until the comparison is done, so its hold can
    // be read before it is destroyed.
    EXPECT_EQ(HeadlessDeviceOf(Relaunch(store)->engine).held, std::set<std::string>{GameKeeper::kHoldName})
        << "the window that offers the game holds it";

    // Built here and not by Relaunch, which has no way to say that another window already has the
    // hold.
    AppHarness other(AppHarness::Options{.stored = {}, .seed = 99, .store = store, .heldElsewhere = {GameKeeper::kHoldName}});
    other.RunUntil([&other] { return other.Find("OtherWindowPanel") || other.engine.ScreenName() != "Loading"; }, 30);
    ASSERT_TRUE(other.Find("OtherWindowPanel"));
    EXPECT_FALSE(other.Find("ContinuePanel"));
    EXPECT_EQ(other.Find("Question")->Get<kt::Text>()->Get(), "This game is open in another window");
    EXPECT_TRUE(HeadlessDeviceOf(other.engine).held.empty());
    other.Advance(60);
    EXPECT_EQ(other.engine.ScreenName(), "Loading") << "the notice waits for its answer";
    ASSERT_TRUE(Answer(other, "LeaveGameElsewhere"));
    ASSERT_TRUE(other.RunUntilScreen("Selection", 5));
    // Reads the old store back to get at the one entry that must not change; leaving the notice
    // may alter other settings.
    kt::KeyValueStore was;
    was.Deserialize(store);
    EXPECT_EQ(other.engine.Store().GetString(GameKeeper::kStoreKey), was.GetString(GameKeeper::kStoreKey));
}

TEST(GameKeeper, AGameOlderThanTwelveHoursIsDroppedWithoutAWord) {
    struct Case {
        double later;
        bool offered;
    };
    // 11.9 and 12.1 hours lie on either side of the limit. The negative day starts the app before
    // the time of the save, as after a clock was set back, and such a record is dropped as well.
    const Case cases[] = {{11.9 * 3600, true}, {12.1 * 3600, false}, {-kDay, false}, {kDay * 3, false}};
    for (const Case& c : cases) {
        std::string store;
        {
            AppHarness game(AppHarness::OnGame());
            game.Advance(100);
            store = CloseApp(game);
        }
        auto next = Relaunch(store, 1767258000 + c.later);
        EXPECT_EQ(next->Find("ContinuePanel") != nullptr, c.offered) << c.later;
        EXPECT_EQ(next->engine.Store().Has(GameKeeper::kStoreKey), c.offered) << c.later;
        // An aged record is an ordinary case and not a fault, so it goes without the warning that
        // a damaged one causes.
        EXPECT_TRUE(next->Texts("WARN").empty()) << c.later;
        if (!c.offered) {
            EXPECT_EQ(next->engine.ScreenName(), "Selection");
        }
    }
}

TEST(GameKeeper, ADamagedRecordIsDroppedWithOneWarningAndTheAppStartsAsNew) {
    const char* damaged[] = {
        "",
        "{\"version\":1",
        "{\"version\":2}",
        "GameInProgress",
    };
    for (const char* text : damaged) {
        // A line of the store holds a key, a type letter and a value, parted by tabs. The Wizard
        // line keeps the launch from being a first run.
        auto next = Relaunch("Wizard\ts\tFalse\nGameInProgress\ts\t" + std::string(text) + "\n");
        EXPECT_EQ(next->Texts("WARN").size(), 1u) << text;
        // Searching backwards from position 0 can match at the start alone, so this asks whether
        // the warning begins with these words; the reason after them may vary.
        EXPECT_EQ(next->Texts("WARN")[0].rfind("Something wrong with the game in progress: ", 0), 0u);
        EXPECT_FALSE(next->engine.Store().Has(GameKeeper::kStoreKey)) << text;
        EXPECT_EQ(next->engine.ScreenName(), "Selection") << text;
    }
    // The key written as another type reads as no record either.
    auto next = Relaunch("Wizard\ts\tFalse\nGameInProgress\ti\t7\n");
    EXPECT_EQ(next->Texts("WARN").size(), 1u);
    EXPECT_EQ(next->engine.ScreenName(), "Selection");
}

TEST(GameKeeper, AGameThatEndsIsNoLongerKept) {
    AppHarness game(AppHarness::OnGame());
    game.Advance(100);
    // The record is there while the game is being played, before the page has been hidden.
    EXPECT_TRUE(game.engine.Store().Has(GameKeeper::kStoreKey));
    game.Back();
    game.Advance(0.4);
    ASSERT_TRUE(game.Tap("Yes"));
    ASSERT_TRUE(game.RunUntilScreen("Selection", 5));
    EXPECT_FALSE(game.engine.Store().Has(GameKeeper::kStoreKey));
    // Hiding the page writes the record during a game, so this makes sure that it does not bring
    // an ended game back.
    game.engine.PageHidden();
    EXPECT_FALSE(game.engine.Store().Has(GameKeeper::kStoreKey)) << "nothing to keep off the Game screen";
}

TEST(GameKeeper, TheFirstRunTutorialGameIsNotKept) {
    AppHarness game({.stored = {}, .edition = 0, .start = "Game"});
    // An empty store means a first run even when the app starts on the Game screen; the check
    // guards that this is the tutorial's game.
    ASSERT_TRUE(game.Prefs()->wizard);
    game.Advance(100);
    game.engine.PageHidden();
    EXPECT_FALSE(game.engine.Store().Has(GameKeeper::kStoreKey));
}

TEST(GameKeeper, ANewGameReplacesTheOneThatWasNotContinued) {
    std::string store;
    {
        AppHarness game(AppHarness::OnGame());
        game.Advance(900);
        store = CloseApp(game);
    }
    // Opens the Game screen directly on a store that still holds the older game, so no offer is
    // shown or answered.
    AppHarness fresh({.stored = {}, .edition = 2, .start = "Game", .store = store});
    EXPECT_EQ(fresh.Econ()->startValue, 1400);
    EXPECT_TRUE(fresh.engine.Find<GameKeeper>()->history.empty());
    GameRecord kept;
    std::string why;
    ASSERT_TRUE(GameRecord::Read(fresh.engine.Store().GetString(GameKeeper::kStoreKey), kept, why)) << why;
    // The old record came from another edition and had 900 s of play, so edition 2 with 0 played
    // shows that the new game was written over it at its start.
    EXPECT_EQ(kept.edition, 2);
    EXPECT_EQ(kept.played, 0);
}

// Each change made on a model alone, no component asked: its event reaches
// the history and the kept record, which then holds the game as it stands.
TEST(GameKeeper, AModelsEventAloneReachesTheHistoryAndTheKeptRecord) {
    using Op = std::function<std::string(AppHarness&)>;  // the newest history event it adds, "" for none
    auto now = [](AppHarness& g) { return g.engine.Time(); };
    // The return type is spelled out because a lambda would otherwise return a copy, and changes
    // to a copy would not reach the game.
    auto cards = [](AppHarness& g) -> XCardScheduler& { return g.Card()->Model(); };
    auto calc = [](AppHarness& g) -> Calculation& { return g.Scene()->calculationModel; };
    // Draws a card through the scheduler and returns the index that its event reported, or -1 if
    // no event came. The connection is declared after the variable its callback writes to, so it
    // is destroyed first.
    auto draw = [&](AppHarness& g) {
        int drawn = -1;
        kt::Connection heard = cards(g).cardDrawn.Connect([&](const XCardScheduler::CardDrawn& e) { drawn = e.index; });
        XCardScheduler::Screen screen;
        cards(g).Activate(now(g), screen);
        return drawn;
    };
    auto none = [](AppHarness&) { return std::string(); };
    struct Case {
        const char* name;
        // What this step adds to the history is not examined, because the counts are taken after
        // it.
        Op before;  // brings the model to where the change can happen
        Op change;
    };
    const Case cases[] = {
        {"condition changed", none,
         [&](AppHarness& g) {
             g.Econ()->economy.SwitchCondition(now(g), g.engine.Random());
             // The text is the event's kind, value and previous value. The game is 5 s old and
             // still in condition 0, hence the closing 0.
             return "0 " + std::to_string(g.Econ()->currentCondition) + " 0";
         }},
        {"START changed",
         [](AppHarness& g) {
             g.Econ()->economy.Cancel();  // the first countdown would hold the change back
             return std::string();
         },
         [&](AppHarness& g) {
             // Noted before the switch, because afterwards the component already shows the new
             // value.
             const int before = g.Econ()->startValue;
             g.Econ()->economy.SwitchStart(now(g), g.engine.Random());
             return "1 " + std::to_string(g.Econ()->startValue) + " " + std::to_string(before);
         }},
        {"X card drawn", none, [&](AppHarness& g) { return "2 " + std::to_string(draw(g)) + " 0"; }},
        {"X card opened",
         [&](AppHarness& g) {
             draw(g);
             // A drawn card is large at first; shrinking it is what makes opening it possible.
             cards(g).Shrink(now(g));
             return std::string();
         },
         [&](AppHarness& g) {
             EXPECT_TRUE(cards(g).Open(now(g)));
             // Opening a card changes the kept record but is no event of the history, so the
             // expected text is empty.
             return std::string();
         }},
        {"X card closed",
         [&](AppHarness& g) {
             draw(g);
             return std::string();
         },
         [&](AppHarness& g) {
             EXPECT_TRUE(cards(g).Close(now(g), false));
             return std::string();
         }},
        {"calculation entry added", none,
         [&](AppHarness& g) {
             EXPECT_TRUE(calc(g).Add(3, Calculation::kMortgage, 500));
             return std::string();
         }},
        {"calculation entry removed",
         [&](AppHarness& g) {
             EXPECT_TRUE(calc(g).Add(3, Calculation::kMortgage, 500));
             return std::string();
         },
         [&](AppHarness& g) {
             EXPECT_TRUE(calc(g).Remove(3, Calculation::kMortgage));
             return std::string();
         }},
        {"calculation ended",
         [&](AppHarness& g) {
             EXPECT_TRUE(calc(g).Add(3, Calculation::kMortgage, 500));
             // The entries of 500 and 250 add up to the 750 that the ending reports.
             EXPECT_TRUE(calc(g).Add(5, Calculation::kSellHouse2, 250));
             return std::string();
         },
         [&](AppHarness& g) {
             calc(g).End();
             return std::string("3 750 0");
         }},
        {"empty calculation ended", none,
         [&](AppHarness& g) {
             // Ending a calculation without entries adds nothing to the history, though the record
             // must still be written.
             calc(g).End();
             return std::string();
         }},
    };
    // Leaves out the time, which is compared on its own with the keeper's game time.
    auto describe = [](const HistoryEvent& e) {
        return std::to_string(static_cast<int>(e.kind)) + " " + std::to_string(e.value) + " " + std::to_string(e.previous);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppHarness game(AppHarness::OnGame());
        game.Advance(5);
        GameKeeper* keeper = game.engine.Find<GameKeeper>();
        c.before(game);
        // Counted after the preparing step, so its events and writes are not credited to the
        // change under test.
        const size_t events = keeper->history.size();
        const int writes = keeper->writes;
        const std::string added = c.change(game);
        // Asks for at least one more write and not for exactly one, since a change may be written
        // more than once.
        EXPECT_GT(keeper->writes, writes) << "the record is written";
        if (added.empty()) {
            EXPECT_EQ(keeper->history.size(), events);
        } else {
            EXPECT_EQ(keeper->history.size(), events + 1);
            // The check above does not stop the test, and back() on an empty history would be
            // undefined, so the count is tested again.
            if (keeper->history.size() == events + 1) {
                EXPECT_EQ(describe(keeper->history.back()), added);
                EXPECT_DOUBLE_EQ(keeper->history.back().time, keeper->GameTime());
            }
        }
        // No app time passes between the change and this line, so a fresh capture has to give the
        // stored text character for character.
        EXPECT_EQ(game.engine.Store().GetString(GameKeeper::kStoreKey), keeper->Capture().Write())
            << "the kept record is the game as it stands";
    }
}
