/*
 * Plays the game screen through its calculator selector, the end-game question, calculation mode,
 * the five-page guide and the removal of checks. The tests tap through CalcHarness or AppHarness
 * and then compare the SceneLoader's state with the harness's record of logs and sounds. A shared
 * concern is the X card's countdown: it has to stop while the selector or a calculation is open
 * and start afresh afterwards, which Gaps reads from the log. Order matters in the calculation
 * tests: a calculation is started, a colour opened, a land and a kind chosen, and NEXT or EXIT
 * closes the panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/calculators/EndGameCalc.h"
#include "screens/calculators/MortgageCalculator.h"
#include "screens/economy/EconManager.h"
#include "engine/Button.h"
#include "engine/Element.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/prefs/GameKeeper.h"
#include "game/GameRecord.h"
#include "game/Texts.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/economy/WheelSide.h"
#include "screens/shell/SceneLoader.h"
#include "screens/shell/UIManager.h"
#include "support/CalcHarness.h"
#include "screens/xcards/ActionCard.h"

using kt::Element;
using Kind = MortgageCalculator::Kind;

namespace {

// The log text up to and including its last space; what follows it on the line is the length of
// the countdown just started.
const std::string kGapLine = "Invoked at StartCountdown with ";
// The two constants are positions on the colour wheel, while the lands in their comments are the
// numbers that Make and TapLand take.
constexpr int kBlueWheel = 1;  // cards 3, 4, 5
constexpr int kPinkWheel = 2;  // cards 6, 7, 8

// Asks for the whole chain of parents to be active, so an element that is on under a hidden parent
// does not count; an empty reference counts as not shown.
bool Shown(const kt::Ref<Element>& e) { return e && e->ActiveInHierarchy(); }

// One entry for each countdown started since the events were last cleared, oldest first. The size
// tells whether a restart happened and back() how long the newest wait is.
std::vector<double> Gaps(const AppHarness& app) {
    std::vector<double> gaps;
    for (const std::string& line : app.Logs(kGapLine)) gaps.push_back(std::stod(line.substr(kGapLine.size())));
    return gaps;
}

// The guide page on show, or -1.
int GuidePage(SceneLoader* scene) {
    // A page keeps its own active flag while the guide around it is hidden, so the guide has to be
    // tested first or a hidden page would be reported.
    if (!Shown(scene->calcWizards)) return -1;
    for (int i = 0; i < scene->calcWizards->ChildCount(); ++i)
        if (scene->calcWizards->Child(i)->ActiveSelf()) return i;
    return -1;
}

// Raises a card and lets it shrink; its explanation is not due.
void RaiseCard(CalcHarness& game) {
    game.Prefs()->firstTimeActionCard = false;
    // A failed ASSERT leaves only this helper and the calling test runs on, so a card that never
    // comes shows up again in that test's own checks.
    ASSERT_TRUE(game.RunUntil([&] { return game.Card()->actionCardActive; }, 700));
    game.Advance(1.5);
}

}  // namespace

// Opening the selector has two effects to undo. Without a card the countdown is cancelled and
// closing starts a new one; with a card on screen its button and front image are switched off, and
// closing switches them on again.
TEST(SceneLoaderCalculators, SelectorStopsTheClockOrSwitchesOffTheCardOnScreenAndUndoesIt) {
    for (bool card : {false, true}) {
        SCOPED_TRACE(card ? "card on screen" : "no card");
        CalcHarness game;
        ActionCard* actionCard = game.Card();
        if (card) RaiseCard(game);
        const size_t gapsBefore = Gaps(game).size();
        EXPECT_EQ(actionCard->IsInvoking(), !card) << "the first wait, or nothing while a card shows";
        ASSERT_TRUE(game.Tap(game.Scene()->wheel->endGameBtnImg->element));
        EXPECT_TRUE(Shown(game.Scene()->calculatorSelector));
        // Without a card both expressions must be false, whether the reference is empty or the
        // component is still enabled.
        EXPECT_EQ(actionCard->mainButton && !actionCard->mainButton->enabled, card);
        EXPECT_EQ(actionCard->frontCardImg && !actionCard->frontCardImg->enabled, card);
        EXPECT_FALSE(actionCard->IsInvoking());
        // More than twice the longest gap of 180 s, so a countdown left running would have raised
        // a card by now.
        game.Advance(400);
        EXPECT_EQ(actionCard->actionCardActive, card) << "no card comes while the selector shows";

        ASSERT_TRUE(game.Tap("CloseCalculatorSelection"));
        EXPECT_FALSE(Shown(game.Scene()->calculatorSelector));
        if (card) {
            EXPECT_TRUE(actionCard->mainButton->enabled);
            EXPECT_TRUE(actionCard->frontCardImg->enabled);
            // The card was only switched off and back on, so no new countdown may be logged; one
            // started here would run while the card is still showing.
            EXPECT_EQ(Gaps(game).size(), gapsBefore);
        } else {
            // Exactly one new countdown, with a fresh length from 90 to 180 s.
            ASSERT_EQ(Gaps(game).size(), gapsBefore + 1);
            EXPECT_GE(Gaps(game).back(), 90);
            EXPECT_LE(Gaps(game).back(), 180);
            EXPECT_FALSE(game.Scene()->restarted);
        }
    }
}

TEST(SceneLoaderCalculators, SelectorOpenedAsACardClosesStillRestartsTheClock) {
    CalcHarness game;
    RaiseCard(game);
    ActionCard* card = game.Card();
    // The first tap opens the card and the second closes it, but its element stays until the fade
    // is over.
    ASSERT_TRUE(game.Tap(card->mainButton->element));
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap(card->mainButton->element));
    ASSERT_TRUE(game.Ui()->actionCard) << "the card is still fading out";
    // The selector opens while a card element still exists though the card is finished. Taking it
    // for a card on screen would leave the countdown stopped after closing, and no further card
    // would come.
    game.Scene()->ActivateCalculatorSelection();
    EXPECT_FALSE(card->IsInvoking());
    game.Scene()->CloseCalculatorSelection();
    EXPECT_TRUE(card->IsInvoking("ActivateActionCard"));
}

TEST(SceneLoaderCalculators, SelectorLabelsItsButtonsAndHoldsTheWheelAndTheBackKey) {
    for (bool english : {true, false}) {
        CalcHarness game(false, 0, english);
        ASSERT_TRUE(game.Tap(game.Scene()->wheel->endGameBtnImg->element));
        SceneLoader* scene = game.Scene();
        // Despite its name, this field captions the choice that leaves for the menu.
        EXPECT_EQ(scene->mortgageCalcBtnText->Get(), english ? "Exit to\nMenu" : "Keluar ke\nMenu");
        EXPECT_EQ(scene->endCalcBtnText->Get(), english ? "End Game\nCalculator" : "Kalkulator\nTamat Permainan");
        // Clicks the button directly, without a tap that the selector could catch, so the wheel
        // itself has to refuse to open a title deed.
        scene->wheel->colorButtonsParent->Child(0)->Get<kt::Button>()->Click();
        EXPECT_FALSE(game.Ui()->titledeed);
        game.Back();
        EXPECT_FALSE(game.Ui()->exitPanel);
        EXPECT_FALSE(Shown(scene->calculatorSelector)) << "the key closes the selector, as its X does";
        ASSERT_TRUE(game.Tap(scene->wheel->endGameBtnImg->element));

        ASSERT_TRUE(game.Tap("ExitScene"));
        EXPECT_FALSE(game.Find("ExitScene")) << "a second tap cannot leave twice";
        EXPECT_TRUE(game.RunUntilScreen("Selection", 5));
    }
}

// NO (or the back key) on the question leaves the game exactly as closing
// the selector does, and the economy's clocks run on as if nobody had asked.
TEST(SceneLoaderCalculators, TheEndGameQuestionsNoChangesNothing) {
    struct Case {
        bool english;
        bool backKey;
        bool card;  // a small X card on screen, switched off under the question
    };
    for (const Case& c : {Case{true, false, false}, Case{false, false, false}, Case{true, true, false},
                          Case{true, false, true}}) {
        SCOPED_TRACE(std::string(c.english ? "English" : "BM") + (c.backKey ? ", back key" : ", NO") +
                     (c.card ? ", a card on screen" : ""));
        // Two games get the same arguments and the same time steps. One opens and declines the
        // question, the other only opens and closes the selector, so a difference between them
        // comes from the question.
        AppHarness asked(AppHarness::OnGame(0, c.english)), closed(AppHarness::OnGame(0, c.english));
        for (AppHarness* app : {&asked, &closed}) {
            if (c.card) {
                app->Prefs()->firstTimeActionCard = false;
                ASSERT_TRUE(app->RunUntil([app] { return app->Card()->actionCardActive; }, 700));
                app->Advance(1.5);
            } else {
                app->Advance(50);
            }
        }
        // Taken before the selector opens, so the comparison below covers the whole visit:
        // selector, question and the way back.
        const GameRecord::Economy before = asked.Econ()->Capture();
        const double at = asked.Now();

        SceneLoader* scene = asked.Scene();
        ASSERT_TRUE(asked.Tap(scene->wheel->endGameBtnImg->element));
        ASSERT_TRUE(asked.Tap("EndGameCalc"));
        ASSERT_TRUE(Shown(scene->endGameQuestion));
        EXPECT_FALSE(asked.Find("ExitScene")) << "the question takes the choices' place";
        EXPECT_FALSE(asked.Find("CloseCalculatorSelection"));
        const std::string question = scene->endGameQuestion->FindDeep("QuestionText")->Get<kt::Text>()->Get();
        const std::string detail = scene->endGameQuestion->FindDeep("Detail")->Get<kt::Text>()->Get();
        EXPECT_EQ(question, c.english ? "END THE GAME?" : "TAMATKAN PERMAINAN?");
        EXPECT_NE(detail.find(c.english ? "stop for good" : "berhenti buat selamanya"), std::string::npos) << detail;
        asked.Advance(5);
        if (c.backKey)
            asked.Back();
        else
            ASSERT_TRUE(asked.Tap("KeepPlaying"));

        ASSERT_TRUE(closed.Tap(closed.Scene()->wheel->endGameBtnImg->element));
        // The same 5 s as under the question, to keep the two clocks level for the comparisons
        // that follow.
        closed.Advance(5);
        ASSERT_TRUE(closed.Tap("CloseCalculatorSelection"));

        EXPECT_FALSE(Shown(scene->calculatorSelector));
        EXPECT_FALSE(scene->endGame);
        EXPECT_FALSE(asked.engine.Find<EndGameCalc>()->element->ActiveSelf());
        EXPECT_TRUE(Shown(scene->wheel->colorButtonsParent));
        const GameRecord::Economy after = asked.Econ()->Capture();
        // The economy's clocks are not paused by the question: what was left must shrink by
        // exactly the time passed, so 100 s left before a 5 s visit become 95.
        const double waited = asked.Now() - at;
        EXPECT_EQ(after.startValue, before.startValue);
        EXPECT_EQ(after.currentCondition, before.currentCondition);
        EXPECT_NEAR(after.conditionLeft, before.conditionLeft - waited, 1e-6);
        EXPECT_NEAR(after.salaryLeft, before.salaryLeft - waited, 1e-6);
        EXPECT_EQ(asked.engine.Store().GetString(GameKeeper::kStoreKey),
                  closed.engine.Store().GetString(GameKeeper::kStoreKey))
            << "the kept game as after a selector closed";
        // Both games must have the same wait left before the next card, so declining the question
        // restarts the countdown just as closing the selector does.
        EXPECT_EQ(asked.Card()->Capture().left, closed.Card()->Capture().left);
        if (c.card) {
            EXPECT_TRUE(asked.Card()->mainButton->enabled) << "the card takes taps again";
            EXPECT_TRUE(asked.Card()->actionCardActive);
        }

        asked.Advance(600);
        closed.Advance(600);
        // Guards the loop below, where two empty lists would compare equal and prove nothing.
        EXPECT_FALSE(asked.Logs("current condition: ").empty()) << "the economy runs on";
        for (const char* line : {"current condition: ", "Adjusted salary: ", "AC activated"}) {
            EXPECT_EQ(asked.Logs(line), closed.Logs(line)) << line;
            EXPECT_EQ(asked.LogTimes(line), closed.LogTimes(line)) << line;
        }

        // The next opening shows the choices again, and YES ends the game.
        if (asked.Card()->actionCardActive) continue;
        // Reached only when no card is on screen after the 600 s; otherwise the loop has already
        // gone on to the next case.
        ASSERT_TRUE(asked.Tap(scene->wheel->endGameBtnImg->element));
        EXPECT_FALSE(Shown(scene->endGameQuestion));
        ASSERT_TRUE(asked.Tap("EndGameCalc"));
        ASSERT_TRUE(asked.Tap("OpenEndGameCalculator"));
        EXPECT_TRUE(scene->endGame);
        // Only YES cancels the economy's pending calls, in contrast to the NO before it, after
        // which they ran on.
        EXPECT_FALSE(asked.Econ()->IsInvoking());
    }
}

// Calculation mode can be left by the calculator button or by EXIT on a panel, and both ways must
// hide the reminder, put the wheel's circle back and start one countdown.
TEST(SceneLoaderCalculators, CalculationModeHoldsTheXCardClockUntilItEnds) {
    enum class Off { Button, Exit };
    for (Off off : {Off::Button, Off::Exit}) {
        CalcHarness game;
        SceneLoader* scene = game.Scene();
        // The condition picks the reminder's wording: 2 gives MORE here, and 5 gives LESS in the
        // title deed test.
        game.Econ()->currentCondition = 2;
        // Drops what was recorded during the start, so the exact counts below hold only what this
        // calculation causes.
        game.events.clear();
        ASSERT_TRUE(game.TapCalculatorButton());
        EXPECT_EQ(game.Logs("ActivateMortgageCalc").size(), 1u);
        EXPECT_EQ(game.SoundTimes("mortgagePressed").size(), 1u);
        EXPECT_TRUE(scene->calculation);
        EXPECT_FALSE(game.Card()->IsInvoking());
        EXPECT_TRUE(Shown(scene->calcReminder));
        EXPECT_EQ(scene->calcCondText->Get(), "YOU GET\n<size=90>MORE !</size>");
        // The white circle is moved under a wizard for the time of the calculation and has to
        // return to interfaceParent, as checked after the mode ends.
        EXPECT_EQ(scene->wheel->bigWhiteCircle->Parent(), scene->wizards[2].get());
        game.Advance(400);
        EXPECT_FALSE(game.Card()->actionCardActive);

        if (off == Off::Button) {
            ASSERT_TRUE(game.TapCalculatorButton());
        } else {
            // EXIT sits on the calculator panel, so a colour has to be opened first to reach it.
            ASSERT_TRUE(game.OpenColour(kBlueWheel));
            ASSERT_TRUE(game.TapExit());
        }
        EXPECT_FALSE(scene->calculation);
        EXPECT_FALSE(Shown(scene->calcReminder));
        EXPECT_EQ(scene->wheel->bigWhiteCircle->Parent(), scene->wheel->interfaceParent.get());
        ASSERT_EQ(Gaps(game).size(), 1u);
        EXPECT_GE(Gaps(game).back(), 90);
        EXPECT_LE(Gaps(game).back(), 180);
    }
}

TEST(SceneLoaderCalculators, TheCalculatorButtonCannotEndACalculationWithEntries) {
    CalcHarness game;
    ASSERT_TRUE(game.StartCalculation(kBlueWheel));
    ASSERT_TRUE(game.Make(4, Kind::kSellHouse2));
    ASSERT_TRUE(game.TapNext());
    game.Advance(0.5);
    // The result is left unchecked because the tap may be refused; what counts is that the mode,
    // the one entry and its 350 are still there.
    game.TapCalculatorButton();
    EXPECT_TRUE(game.Scene()->calculation);
    EXPECT_EQ(game.Scene()->calcTrack.size(), 1u);
    EXPECT_EQ(game.Scene()->calculationTotal, 350);
}

TEST(SceneLoaderCalculators, ATitleDeedsToggleStartsCalculationAsTheButtonDoes) {
    CalcHarness game(true);
    SceneLoader* scene = game.Scene();
    game.Econ()->currentCondition = 5;
    // The calculation has not been started yet, so this tap opens a plain title deed; its toggle
    // then has to do all that the button does.
    ASSERT_TRUE(game.Tap(game.WheelButton(kBlueWheel)));
    game.Advance(8);
    ASSERT_TRUE(game.Tap(game.TitleDeed()->FindDeep("TogglePressed")));
    EXPECT_TRUE(scene->calculation);
    EXPECT_TRUE(game.Calc()->element->ActiveSelf());
    EXPECT_FALSE(game.Card()->IsInvoking());
    EXPECT_EQ(scene->calcCondText->Get(), "YOU GET\n<size=90>LESS !</size>");
    // The guide appears at once because a title deed is already open; started from the button, it
    // waits for one.
    EXPECT_EQ(GuidePage(scene), 0);
    ASSERT_TRUE(game.TapNext());
    EXPECT_TRUE(Shown(scene->calcReminder));
}

TEST(SceneLoaderCalculators, GuideWalksItsFivePagesAndEndsWithExit) {
    for (bool english : {true, false}) {
        CalcHarness game(true, 0, english);
        SceneLoader* scene = game.Scene();
        ASSERT_TRUE(game.TapCalculatorButton());
        EXPECT_EQ(GuidePage(scene), -1) << "the guide belongs to the title deed";
        const Language language = english ? Language::Eng : Language::BM;
        // The page's position among the guide's children is also the index of its text, so pages
        // and texts must stay in the same order.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(scene->calcWizards->Child(i)->FindChild("Tuto")->Get<kt::Text>()->Get(),
                      TextOf(TextId::CalcGuide, language, i));
        // Each step moves the guide on by one page: opening a colour shows page 0, a land page 1,
        // a kind page 2 and the removal of the check page 3.
        ASSERT_TRUE(game.OpenColour(kBlueWheel));
        EXPECT_EQ(GuidePage(scene), 0);
        ASSERT_TRUE(game.TapLand(3));
        EXPECT_EQ(GuidePage(scene), 1);
        ASSERT_TRUE(game.TapKind(Kind::kMortgage));
        EXPECT_EQ(GuidePage(scene), 2);
        ASSERT_TRUE(game.Remove(0, true));
        EXPECT_EQ(GuidePage(scene), 3);
        EXPECT_FALSE(game.CalculatorButtonTakesTaps()) << "blocked until EXIT while the guide runs";
        Element* next = game.Calc()->nextButton->element;
        // The panel's own NEXT button is moved into the guide page, so that it can still be tapped
        // while the guide is up.
        EXPECT_EQ(next->Parent(), scene->calcWizards->Child(3));
        EXPECT_TRUE(game.TapNext()) << "NEXT takes taps inside the guide";
        game.Advance(0.5);
        EXPECT_EQ(game.TitleDeed(), nullptr);
        // The count is already at the last page though nothing shows it yet, as the guide needs a
        // title deed; the next colour opened brings up page 4.
        EXPECT_EQ(scene->calcWizardCount, 4);

        ASSERT_TRUE(game.OpenColour(kPinkWheel));
        EXPECT_EQ(GuidePage(scene), 4);
        EXPECT_EQ(game.Calc()->exitButton->element->Parent(), scene->calcWizards->Child(4));
        ASSERT_TRUE(game.Make(6, Kind::kMortgage));
        EXPECT_EQ(GuidePage(scene), 4) << "the last page stays";
        // EXIT on the last page is what completes the guide: it clears firstTimeMortgage and frees
        // the calculator button again.
        ASSERT_TRUE(game.TapExit());
        EXPECT_EQ(GuidePage(scene), -1);
        EXPECT_FALSE(game.Prefs()->firstTimeMortgage);
        EXPECT_TRUE(game.CalculatorButtonTakesTaps());
    }
}

TEST(SceneLoaderCalculators, GuideSwitchedOffResumesAtItsPage) {
    CalcHarness game(true);
    SceneLoader* scene = game.Scene();
    ASSERT_TRUE(game.StartCalculation(kBlueWheel));
    ASSERT_TRUE(game.TapLand(5));
    // Leaves the deed by its own exit with no entry made, so the calculator button can still end
    // the calculation.
    ASSERT_TRUE(game.Tap(game.TitleDeed()->FindDeep("ExitPressed")));
    game.Advance(0.5);
    ASSERT_TRUE(game.TapCalculatorButton());
    EXPECT_FALSE(scene->calculation);
    EXPECT_FALSE(scene->calcWizards->ActiveSelf());
    // The guide was broken off, not finished, so the flag stays set and the next calculation goes
    // on at page 1, the page reached by choosing a land.
    EXPECT_TRUE(game.Prefs()->firstTimeMortgage);
    ASSERT_TRUE(game.StartCalculation(kPinkWheel));
    EXPECT_EQ(GuidePage(scene), 1);
}

TEST(SceneLoaderCalculators, GuidesNextPageHoldsTheNewestPanelsNext) {
    CalcHarness game(true);
    SceneLoader* scene = game.Scene();
    ASSERT_TRUE(game.StartCalculation(kBlueWheel));
    ASSERT_TRUE(game.Make(3, Kind::kMortgage));
    // A second choice on the same land also brings the guide to page 3; here no check has to be
    // removed for it.
    ASSERT_TRUE(game.TapKind(Kind::kSellHouse1));
    ASSERT_EQ(GuidePage(scene), 3);
    // Closed by its own exit, not by NEXT: the guide stays on page 3.
    ASSERT_TRUE(game.Tap(game.TitleDeed()->FindDeep("ExitPressed")));
    game.Advance(0.5);
    ASSERT_TRUE(game.OpenColour(kPinkWheel));
    Element* page = scene->calcWizards->Child(3);
    int nexts = 0;
    // The comparison adds 1 for each match. Each new panel puts its NEXT into this page, so the
    // button of the closed panel has to be gone or two would be counted.
    for (int i = 0; i < page->ChildCount(); ++i) nexts += page->Child(i)->name == "nextButton";
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(game.Calc()->nextButton->element->Parent(), page);
    ASSERT_TRUE(game.TapNext());
    game.Advance(0.5);
    EXPECT_EQ(game.TitleDeed(), nullptr);
    EXPECT_EQ(scene->calcWizardCount, 4);
}

TEST(SceneLoaderCalculators, RemovalDialogShowsTheCheckAndNoChangesNothing) {
    for (bool english : {true, false}) {
        CalcHarness game(false, 0, english);
        SceneLoader* scene = game.Scene();
        ASSERT_TRUE(game.StartCalculation(kBlueWheel));
        ASSERT_TRUE(game.Make(3, Kind::kMortgage));
        ASSERT_TRUE(game.TapKind(Kind::kSellHouse3));
        // A copy of the entries, to show after the answer NO that neither their contents nor their
        // order changed.
        const auto track = scene->calcTrack;
        ASSERT_TRUE(game.Tap(game.Checks()[1]));
        EXPECT_EQ(scene->yesNoParent->Child(0)->Child(0)->Get<kt::Text>()->Get(), english ? "Remove?" : "Keluarkan?");
        // Holds the enlarged copy of the check in question. It must be empty after each answer, or
        // the next opening would show two copies.
        Element* holder = scene->yesNoParent->Child(1);
        EXPECT_EQ(holder->name, "Parent");
        ASSERT_EQ(holder->ChildCount(), 1);
        Element* copy = holder->Child(0);
        EXPECT_EQ(copy->Child(0)->Get<kt::Text>()->Get(), "380");
        EXPECT_EQ(copy->Child(1)->Get<kt::Text>()->Get(), "SBU");
        EXPECT_EQ(copy->Get<kt::Image>()->GetColor(), game.Checks()[1]->Get<kt::Image>()->GetColor());
        // The copy is only for looking at: a tap on it must not open the question again.
        EXPECT_FALSE(copy->Get<kt::Button>()->TakesTaps());
        EXPECT_EQ(holder->Layout().scale.x, 1.3f);
        EXPECT_EQ(holder->Layout().scale.y, 1.3f);
        EXPECT_EQ(copy->Layout().anchorMin.x, 0.5f);
        EXPECT_EQ(copy->Layout().anchorMax.y, 0.5f);

        ASSERT_TRUE(game.Tap(scene->yesNoParent->FindChild("CancelRemoval")));
        game.Advance(0.1);
        EXPECT_FALSE(Shown(scene->yesNoParent));
        EXPECT_EQ(holder->ChildCount(), 0);
        EXPECT_EQ(scene->calcTrack, track);
        // Both checks still count: 530 + 380 = 910.
        EXPECT_EQ(scene->calculationTotal, 910);
        EXPECT_EQ(game.CheckAmounts(), (std::vector<int>{530, 380}));

        // Each opening replaces YES: only the last check asked about goes.
        ASSERT_TRUE(game.Tap(game.Checks()[1]));
        ASSERT_TRUE(game.Tap(scene->yesNoParent->FindChild("CancelRemoval")));
        ASSERT_TRUE(game.Tap(game.Checks()[0]));
        // YES was first set up for the 380 check and then for the 530 one. If the earlier setting
        // were still attached both would go; instead 380 remains.
        ASSERT_TRUE(game.Tap(scene->yesButton->element));
        game.Advance(0.1);
        EXPECT_EQ(game.CheckAmounts(), std::vector<int>{380});
        EXPECT_EQ(scene->calculationTotal, 380);
        EXPECT_EQ(holder->ChildCount(), 0);
    }
}

TEST(SceneLoaderCalculators, RemovingACheckOfAnotherGroupLeavesThePanelsButtons) {
    CalcHarness game;
    SceneLoader* scene = game.Scene();
    ASSERT_TRUE(game.StartCalculation(kBlueWheel));
    ASSERT_TRUE(game.Make(4, Kind::kSellHouse4));
    ASSERT_TRUE(game.TapNext());
    game.Advance(0.5);
    ASSERT_TRUE(game.OpenColour(kPinkWheel));
    ASSERT_TRUE(game.Make(7, Kind::kSellHouse1));
    MortgageCalculator* calc = game.Calc();
    ASSERT_EQ(game.Checks().size(), 2u);
    // Holds 700 for the blue group's sale of four houses, twice the 350 that two houses on the
    // same land bring, plus the pink sale.
    const int before = scene->calculationTotal;
    game.events.clear();
    // The entry made first stands at index 1 here, behind the one of the group on show.
    ASSERT_TRUE(game.Remove(1, true));  // the blue group's check
    game.Advance(0.1);
    // The pink sale is untouched, so its barrier and its highlighted button must stay as they
    // were.
    EXPECT_TRUE(calc->sellBarrier->ActiveSelf());
    EXPECT_EQ(calc->buttonParent->Child(Kind::kSellHouse1)->FindChild("Highlight")->Get<kt::Image>()->GetColor(),
              MortgageCalculator::visiblePartial);
    EXPECT_EQ(scene->calculationTotal, before - 700);
    EXPECT_EQ(scene->calcTrack.size(), 1u);
    EXPECT_EQ(game.Checks().size(), 1u);
    // One entry is left, so the calculator button must not be freed yet; the log line comes once,
    // when the last entry goes.
    EXPECT_TRUE(game.Logs("Interactable set to true").empty());

    // The last one, through a check rebuilt on a new panel, of the land on show.
    ASSERT_TRUE(game.TapNext());
    game.Advance(0.5);
    ASSERT_TRUE(game.OpenColour(kPinkWheel));
    // The panel is new, so the barrier can only come from the kept entry for land 7, not from a
    // choice made on this panel.
    ASSERT_TRUE(game.TapLand(7));
    EXPECT_TRUE(game.Calc()->sellBarrier->ActiveSelf());
    ASSERT_TRUE(game.Remove(0, true));
    EXPECT_FALSE(game.Calc()->sellBarrier->ActiveSelf());
    EXPECT_EQ(scene->calculationTotal, 0);
    // Nothing was cleared since before the first removal, so a count of one covers both removals
    // and shows that only the last freed the button.
    EXPECT_EQ(game.Logs("Interactable set to true").size(), 1u);
    EXPECT_TRUE(game.CalculatorButtonTakesTaps());
}
