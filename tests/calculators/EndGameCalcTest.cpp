/*
 * Takes the end-of-game calculator from activation through token choice, player cards and asset
 * sheets to the ranks and the winner line. Tokens become cards under parentHolder in their order;
 * a card opens a sheet, and finishing the sheet writes its amounts to the card, after which the
 * ranks are worked out again. The winner line replaces the hint only once every card has finished.
 * Some tests tap their way through the sheets, while the ranking tests hand totals straight to the
 * cards. Several run in both English and BM, because pictures and texts depend on the language.
 */
#include "screens/calculators/EndGameCalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "screens/calculators/PlayerCard.h"
#include "screens/calculators/PropertyFlow.h"
#include "screens/calculators/AssetSheet.h"
#include "screens/calculators/TokenChoice.h"
#include "screens/economy/EconManager.h"
#include "engine/Button.h"
#include "engine/Element.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/economy/WheelSide.h"
#include "screens/shell/SceneLoader.h"
#include "screens/shell/UIManager.h"
#include "support/EndGameTable.h"
#include "screens/xcards/ActionCard.h"

namespace {

// Asks about the whole chain of parents, so an active element under a hidden parent is not shown.
// A null element counts as not shown, which lets callers pass a lookup's result directly.
bool Shown(const kt::Element* e) { return e && e->ActiveInHierarchy(); }

// Finishes players without opening sheets: card i gets totals[i] as its first amount and zeros for
// the others. The cards are served in child order, and there must be at least as many cards as
// totals. This is separate from the harness's own Finish, which takes a sheet.
void Finish(EndGameTable& app, const std::vector<int>& totals) {
    for (size_t i = 0; i < totals.size(); ++i)
        app.Calc()->parentHolder->Child(static_cast<int>(i))->Get<PlayerCard>()->ChangeTextValue(totals[i], 0, 0, "");
}

}  // namespace

TEST(EndGameCalcTest, ALanguageSwitchWritesTheCardsTheOpenSheetAndTheWinnerLineAgain) {
    EndGameTable app({"ClsRed", "ClsBlue"});
    AssetSheet* red = app.OpenSheet("red");
    // Red finishes with RM1000 and blue below with nothing, so that a winner line stands before
    // the language changes.
    ASSERT_TRUE(red && app.TapIn(red, "1000/Plus") && app.Finish(red));
    AssetSheet* blue = app.OpenSheet("blue");
    ASSERT_TRUE(blue && app.Finish(blue));
    EXPECT_EQ(app.Calc()->winnerLine->Get(), "WINNER: RED with RM1000");
    // The sheet is opened again so that it is on show during the switch, when its texts must
    // change along with the cards and the winner line.
    red = app.OpenSheet("red");
    ASSERT_TRUE(red);
    app.Prefs()->SwitchLanguage();
    EXPECT_EQ(app.Calc()->winnerLine->Get(), "PEMENANG: MERAH dengan RM1000");
    EXPECT_EQ(red->totalCashAmountText->Get(), "JUMLAH:    RM1000");
    // The texts of the calculator and of the open sheet are joined into one list, so both go
    // through the same search for leftover English.
    std::vector<std::string> shown = WordsUnder(app.Calc()->element);
    for (const std::string& text : WordsUnder(red->element)) shown.push_back(text);
    for (const std::string& text : shown)
        for (const char* word : {"WINNER", " with ", "CASH", "TITLE DEEDS", "MORTGAGE", "TOTAL", "OWNED", "Tap each",
                                 "FINISH", "HOUSES", "DONE", "Do you own", "YES", "Exit to menu", "RED", "BLUE"})
            EXPECT_EQ(text.find(word), std::string::npos) << "\"" << text << "\" still shows " << word;
}

TEST(EndGameCalcTest, ActivationStopsTheGameForGoodAndOffersOnlyTheExitPanel) {
    for (bool english : {true, false}) {
        SCOPED_TRACE(english ? "English" : "BM");
        AppHarness app(AppHarness::OnGame(0, english));
        app.Prefs()->firstTimeActionCard = false;
        // Waits for a card to be on screen, so that activation has a live one to remove. Without
        // it the checks on the action card below would hold from the start.
        ASSERT_TRUE(app.RunUntil([&] { return app.Card()->actionCardActive; }, 700));
        // Tokens are set before activation because the cards are made from them; with none set,
        // the players would be asked to choose first.
        app.Ui()->tokenColors = {"ClsGreen", "ClsRed"};
        app.events.clear();
        EndGameCalc* calc = app.engine.Find<EndGameCalc>();
        calc->Activate();
        app.Advance(0.1);

        EXPECT_EQ(app.Texts("SOUND").front(), "playButton");
        EXPECT_FALSE(app.Econ()->IsInvoking());
        EXPECT_EQ(app.Econ()->startValue, 1400);
        EXPECT_FALSE(app.Card()->IsInvoking());
        EXPECT_FALSE(app.Ui()->actionCard) << "the card on screen is gone";
        EXPECT_FALSE(app.Card()->actionCardActive);
        EXPECT_TRUE(app.Scene()->endGame);
        EXPECT_FALSE(Shown(app.Scene()->wheel->colorButtonsParent.get()));
        EXPECT_TRUE(Shown(calc->element));
        EXPECT_EQ(calc->header->Picture(), english ? "endcalc_Eng" : "endcalc_BM");
        // One log for each token's colour, two in all.
        EXPECT_EQ(app.Logs("Green").size() + app.Logs("Red").size(), 2u);

        app.Back();
        EXPECT_FALSE(app.Ui()->exitPanel) << "the back key is ignored at the end of the game";
        // This is longer than the 700 allowed for the first card above, so a card timer that was
        // still running would have shown itself by now.
        app.Advance(1000);
        EXPECT_FALSE(app.Card()->actionCardActive);
        EXPECT_TRUE(app.Logs("Invoked SwitchCondition").empty());

        // The calculator's own menu button is the way out: it brings up the exit question that the
        // back key did not.
        ASSERT_TRUE(app.Tap(calc->menuBtn->element));
        ASSERT_TRUE(app.Ui()->exitPanel);
        EXPECT_EQ(app.Ui()->exitPanel->FindDeep("Question")->Get<kt::Text>()->Get(),
                  english ? "EXIT TO MENU?" : "KELUAR KE MENU?");
        EXPECT_TRUE(app.Tap("Yes"));
        EXPECT_TRUE(app.RunUntilScreen("Selection", 5));
    }
}

TEST(EndGameCalcTest, TheSelectorsButtonOpensTheCalculatorWithoutRestartingTheXCards) {
    AppHarness app(AppHarness::OnGame());
    app.Ui()->tokenColors = {"ClsBlue", "ClsWhite"};
    ASSERT_TRUE(app.Tap(app.Scene()->wheel->endGameBtnImg->element));
    // This tap only makes the selector ask for confirmation; the calculator opens with the tap on
    // OpenEndGameCalculator.
    ASSERT_TRUE(app.Tap("EndGameCalc"));
    EXPECT_FALSE(Shown(app.engine.Find<EndGameCalc>()->element)) << "the selector asks first";
    ASSERT_TRUE(app.Tap("OpenEndGameCalculator"));
    EXPECT_FALSE(Shown(app.Scene()->calculatorSelector.get()));
    EXPECT_TRUE(Shown(app.engine.Find<EndGameCalc>()->element));
    EXPECT_FALSE(app.Card()->IsInvoking());
    // The two tokens set above give two cards, so the tokens were taken over without a token
    // choice.
    EXPECT_EQ(app.engine.Find<EndGameCalc>()->parentHolder->ChildCount(), 2);
}

TEST(EndGameCalcTest, CardsFollowTheTokensInOrderWithTheirColourAndLanguage) {
    for (bool english : {true, false}) {
        SCOPED_TRACE(english ? "English" : "BM");
        EndGameTable app({"ClsGreen", "GrdYellow", "PktRed", "ClsOrange", "ClsBlack", "GrdBlue", "ClsWhite", "ClsPurple"},
                         0, english);
        // The logs are read right after construction, since making the cards is what writes the
        // colours.
        const std::vector<std::string> logs = app.Texts("LOG");
        const std::vector<std::string> colours = {"Green", "Yellow", "Red", "Orange, switched to black", "Black", "Blue",
                                                  "White"};
        // Whole entries are compared, so "Black" is counted once even though orange's entry also
        // mentions black.
        for (const std::string& c : colours) EXPECT_EQ(std::count(logs.begin(), logs.end(), c), 1) << c;
        ASSERT_EQ(app.Texts("WARN").size(), 1u);
        EXPECT_EQ(app.Texts("WARN")[0], "Unknown Color purple");

        struct Expect {
            const char* name;
            // An index into the card's colorSets. Orange and black share set 0, so two players may
            // wear the same colours and differ only in name.
            int set;  // -1: no colour set
        };
        const Expect cards[] = {{"green", 2}, {"yellow", 5}, {"red", 3}, {"orange", 0},
                                {"black", 0}, {"blue", 1},   {"white", 4}, {"purple", -1}};
        kt::Element* holder = app.Calc()->parentHolder;
        ASSERT_EQ(holder->ChildCount(), 8);
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(cards[i].name);
            kt::Element* card = holder->Child(i);
            PlayerCard* player = card->Get<PlayerCard>();
            EXPECT_EQ(card->name, cards[i].name);
            // An unknown colour still gets a card and keeps its place in the order, but no colour
            // set. The checks after this would follow that null pointer, so the loop moves on.
            if (cards[i].set < 0) {
                EXPECT_EQ(player->activeColorSet, nullptr);
                continue;
            }
            EXPECT_EQ(player->activeColorSet, player->colorSets[cards[i].set]);
            // Exactly one of the six sets may be visible, the one that belongs to the token.
            for (int s = 0; s < 6; ++s) EXPECT_EQ(Shown(player->colorSets[s]), s == cards[i].set);
            // Child 1 of a set carries the English version and child 2 the BM one; just one of
            // them shows.
            EXPECT_EQ(Shown(player->activeColorSet->Child(1)), english);
            EXPECT_EQ(Shown(player->activeColorSet->Child(2)), !english);
            // Sets 4 and 5 are white and yellow, whose amounts are written in black. For the other
            // sets the comparison below demands that the text is not black.
            const bool dark = cards[i].set == 4 || cards[i].set == 5;
            for (kt::Text* value : {player->cashText, player->propertyText, player->mortgageText, player->totalText})
                EXPECT_EQ(value->Style().color == kt::Color32(0, 0, 0, 255), dark);
        }
        EXPECT_FALSE(app.OpenSheet("purple")) << "a card without colour opens no sheet";
    }
}

TEST(EndGameCalcTest, ASheetWearsTheHeadersOfItsColourAndLanguage) {
    for (bool english : {true, false}) {
        EndGameTable app({"ClsBlue", "ClsYellow"}, 0, english);
        for (const char* name : {"blue", "yellow"}) {
            AssetSheet* sheet = app.OpenSheet(name);
            ASSERT_TRUE(sheet);
            // The header lists hold six colours for English followed by the same six for BM, in
            // the order of the colour sets. Blue is 1 in English and 1 + 6 = 7 in BM; yellow is 5
            // and 11.
            const int position = (std::string(name) == "blue" ? 1 : 5) + (english ? 0 : 6);
            EXPECT_EQ(sheet->cashHeaderBtnImg->Svg(), app.Calc()->cashHeader[position]);
            EXPECT_EQ(sheet->propertyHeaderBtnImg->Svg(), app.Calc()->propertyHeader[position]);
            // Sheet and card point at each other: the sheet needs the card to write its totals to,
            // and the card keeps the sheet to show it again.
            EXPECT_EQ(sheet->activePlayer.get(), app.Card(name));
            EXPECT_EQ(app.Card(name)->playerSC2.get(), sheet->element);
            EXPECT_EQ(sheet->totalTDText->Get(), english ? "0 OWNED:" : "0 DIMILIKI:");
            EXPECT_EQ(sheet->totalMGText->Get(), english ? "0 MORTGAGED:" : "0 DIGADAI:");
            EXPECT_EQ(sheet->totalCashAmountText->Get(), english ? "TOTAL:    RM0" : "JUMLAH:    RM0");
            EXPECT_EQ(sheet->ownQuestion->Get(), english ? "Do you own this?" : "Anda miliki ini?");
            // The sound marks a sheet's first set-up, so the count is 1 after blue and 2 after
            // yellow.
            EXPECT_EQ(app.SoundTimes("colorWheelPressed").size(), std::string(name) == "blue" ? 1u : 2u);
            ASSERT_TRUE(app.Finish(sheet));
        }
        // If the pictures were all the same, the position checks above would pass whatever index
        // was used.
        EXPECT_NE(app.Calc()->cashHeader[1], app.Calc()->cashHeader[7]) << "the languages differ";
        EXPECT_NE(app.Calc()->cashHeader[1], app.Calc()->cashHeader[2]) << "the colours differ";
        // Blue was finished in the loop, so this opening must bring back the same sheet; the sound
        // count staying at 2 shows it was not built anew.
        AssetSheet* again = app.OpenSheet("blue");
        EXPECT_EQ(app.SoundTimes("colorWheelPressed").size(), 2u) << "a sheet shown again is not set up again";
        EXPECT_EQ(again, app.Sheet("blue"));
    }
}

TEST(EndGameCalcTest, TheSheetFollowsTheFirstEditionFlagInItsOrder) {
    struct Case {
        // Pointers to members let the table name the flags to set. Where a case has two, the
        // expected sheet tells which one comes first, for example Pocket before Metro and Grand
        // before Metro.
        std::vector<bool PrefsManager::*> flags;
        const char* sheet;  // "" for none
    };
    const Case cases[] = {
        {{&PrefsManager::kotaranClassic}, "SheetClassic"},
        {{&PrefsManager::kotaranIsle}, "SheetIsle"},
        {{&PrefsManager::kotaranSeaside, &PrefsManager::kotaranClassic}, "SheetClassic"},
        {{&PrefsManager::kotaranMetro, &PrefsManager::kotaranPocket}, "SheetPocket"},
        {{&PrefsManager::kotaranGrand, &PrefsManager::kotaranMetro}, "SheetGrand"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        EndGameTable app;
        PrefsManager* prefs = app.Prefs();
        // All six flags are cleared first, so that a case depends on its own flags alone and not
        // on what the harness starts with.
        for (bool PrefsManager::*flag : {&PrefsManager::kotaranClassic, &PrefsManager::kotaranGrand,
                                         &PrefsManager::kotaranPocket, &PrefsManager::kotaranSeaside,
                                         &PrefsManager::kotaranMetro, &PrefsManager::kotaranIsle})
            prefs->*flag = false;
        for (bool PrefsManager::*flag : c.flags) prefs->*flag = true;
        AssetSheet* sheet = app.OpenSheet("blue");
        // With no edition flag set there is no template to choose, so opening must give no sheet
        // at all.
        if (std::string(c.sheet).empty()) {
            EXPECT_FALSE(sheet);
            continue;
        }
        ASSERT_TRUE(sheet);
        // The edition decides the template, while the element is renamed after the player's card,
        // which is how it is told apart from other sheets.
        EXPECT_EQ(sheet->element->templateName, c.sheet);
        EXPECT_EQ(sheet->element->name, "blue");
    }
}

TEST(EndGameCalcTest, RanksGoFromTheHighestTotalAndSkipPlayersWithNothing) {
    struct Case {
        std::vector<int> totals;
        std::vector<std::string> ranks;
    };
    // Totals of zero or less get no rank and do not use one up. Of two equal totals the later card
    // ranks higher: 4000, 4000, 100 gives 2, 1, 3.
    const Case cases[] = {
        {{12000, 8000, 15000}, {"2", "3", "1"}},
        {{5000, 0}, {"1", ""}},
        {{300}, {"1"}},
        {{0}, {""}},
        {{4000, 4000, 100}, {"2", "1", "3"}},
        {{-200, 700, 0}, {"", "1", ""}},
    };
    const char* tokens[] = {"ClsRed", "ClsBlue", "ClsGreen"};
    for (const Case& c : cases) {
        // Takes as many tokens as there are totals, so every player in the case finishes.
        std::vector<std::string> names(tokens, tokens + c.totals.size());
        EndGameTable app(names);
        app.events.clear();
        Finish(app, c.totals);
        EXPECT_EQ(app.Ranks(), c.ranks);
        std::vector<std::string> adding = app.Logs("Adding: ");
        ASSERT_GE(adding.size(), c.totals.size());
        // The last entry belongs to the last card and reads name, total, index. The first case
        // ends with "Adding: green, 15000, 2".
        EXPECT_EQ(adding[adding.size() - 1], "Adding: " + app.Calc()->parentHolder->Child(static_cast<int>(c.totals.size()) - 1)->name +
                                                 ", " + std::to_string(c.totals.back()) + ", " +
                                                 std::to_string(c.totals.size() - 1));
        // The players are sorted anew at each finish, not once at the end, so three finishes log
        // three sorts.
        EXPECT_EQ(app.Logs("Sorting players").size(), c.totals.size());
        // A lone player has nobody to be compared with, and no "Count: " entry is written.
        EXPECT_EQ(app.Logs("Count: ").size(), c.totals.size() > 1 ? c.totals.size() : 0u);
        kt::Element* first = app.Calc()->parentHolder->Child(0);
        // The crown goes with rank 1. The cases cover a first card that has it, one that is
        // outranked and one without any rank.
        const bool crowned = c.ranks[0] == "1";
        EXPECT_EQ(Shown(first->Get<PlayerCard>()->activeColorSet->FindDeep("Crown")), crowned);
    }
}

// Once every player has finished: the winner line, in the language in force,
// takes the hint's place; the cards keep their order.
TEST(EndGameCalcTest, TheWinnerLineNamesTheTopTotalATieOrNoWinner) {
    struct Case {
        std::vector<int> totals;  // red, blue, green
        const char* eng;
        const char* bm;
    };
    // A tie lists the names in card order with a comma between all but the last two, and gives the
    // amount each player holds. If no total is above zero, nobody is named.
    const Case cases[] = {
        {{12000, 8000, 15000}, "WINNER: GREEN with RM15000", "PEMENANG: HIJAU dengan RM15000"},
        {{4000, 4000, 100}, "TIE FOR WINNER: RED and BLUE, RM4000 each", "PEMENANG SERI: MERAH dan BIRU, RM4000 seorang"},
        {{500, 500, 500}, "TIE FOR WINNER: RED, BLUE and GREEN, RM500 each",
         "PEMENANG SERI: MERAH, BIRU dan HIJAU, RM500 seorang"},
        {{0, 700}, "WINNER: BLUE with RM700", "PEMENANG: BIRU dengan RM700"},
        {{0, 0, 0}, "NO WINNER: every total is RM0", "TIADA PEMENANG: semua jumlah RM0"},
        {{300}, "WINNER: RED with RM300", "PEMENANG: MERAH dengan RM300"},
    };
    const char* tokens[] = {"ClsRed", "ClsBlue", "ClsGreen"};
    for (const Case& c : cases)
        for (bool english : {true, false}) {
            SCOPED_TRACE(std::string(c.eng) + (english ? "" : " (BM)"));
            EndGameTable app(std::vector<std::string>(tokens, tokens + c.totals.size()), 0, english);
            EndGameCalc* calc = app.Calc();
            EXPECT_TRUE(Shown(calc->hint->element));
            EXPECT_FALSE(Shown(calc->winnerLine->element));
            // The line is checked before each finish, so with three players it must still be
            // hidden after the second.
            for (size_t i = 0; i < c.totals.size(); ++i) {
                EXPECT_FALSE(Shown(calc->winnerLine->element)) << "not before every player has finished";
                calc->parentHolder->Child(static_cast<int>(i))->Get<PlayerCard>()->ChangeTextValue(c.totals[i], 0, 0, "");
            }
            EXPECT_TRUE(Shown(calc->winnerLine->element));
            EXPECT_FALSE(Shown(calc->hint->element));
            EXPECT_EQ(calc->winnerLine->Get(), english ? c.eng : c.bm);
            // Ranking must not move the cards: green wins the first case and still stands last.
            const char* order[] = {"red", "blue", "green"};
            for (size_t i = 0; i < c.totals.size(); ++i)
                EXPECT_EQ(calc->parentHolder->Child(static_cast<int>(i))->name, order[i]) << "cards stay in player order";
        }
}

// Through the sheets: a player with nothing to count finishes too, and a
// player who finishes again with more takes the line.
TEST(EndGameCalcTest, FinishingTheSheetsBringsTheWinnerLineAndAReFinishUpdatesIt) {
    EndGameTable app({"ClsRed", "ClsBlue"});
    EndGameCalc* calc = app.Calc();
    AssetSheet* red = app.OpenSheet("red");
    ASSERT_TRUE(red && app.TapIn(red, "1000/Plus") && app.Finish(red));
    EXPECT_TRUE(Shown(calc->hint->element));
    // Blue enters nothing. Its total of 0 still counts as finished, which is what lets the winner
    // line appear.
    AssetSheet* blue = app.OpenSheet("blue");
    ASSERT_TRUE(blue && app.Finish(blue));
    EXPECT_FALSE(Shown(calc->hint->element));
    EXPECT_EQ(calc->winnerLine->Get(), "WINNER: RED with RM1000");
    // Blue's count was 0, so two presses make 2000, enough to pass red's 1000 and swap both the
    // line and the ranks.
    blue = app.OpenSheet("blue");
    ASSERT_TRUE(blue && app.TapIn(blue, "1000/Plus") && app.TapIn(blue, "1000/Plus") && app.Finish(blue));
    EXPECT_EQ(calc->winnerLine->Get(), "WINNER: BLUE with RM2000");
    EXPECT_EQ(app.Ranks(), (std::vector<std::string>{"2", "1"}));
}

TEST(EndGameCalcTest, AFinishWithLessRanksEveryoneAgainAndClearsARankLeftWithNothing) {
    EndGameTable app({"ClsRed", "ClsBlue", "ClsGreen"});
    Finish(app, {12000, 8000, 15000});
    ASSERT_EQ(app.Ranks(), (std::vector<std::string>{"2", "3", "1"}));
    // Green falls from 15000 to 1000, so red and blue each move up one: 12000, 8000, 1000 gives 1,
    // 2, 3.
    app.Calc()->parentHolder->Child(2)->Get<PlayerCard>()->ChangeTextValue(1000, 0, 0, "green");
    EXPECT_EQ(app.Ranks(), (std::vector<std::string>{"1", "2", "3"}));
    // Red drops to nothing and must lose the rank it already shows, while the others close the
    // gap.
    app.Calc()->parentHolder->Child(0)->Get<PlayerCard>()->ChangeTextValue(0, 0, 0, "red");
    EXPECT_EQ(app.Ranks(), (std::vector<std::string>{"", "1", "2"}));
    // The same clearing is tried with a single card, which no other player's rank can push aside.
    EndGameTable alone({"ClsRed"});
    Finish(alone, {300});
    Finish(alone, {0});
    EXPECT_EQ(alone.Ranks(), (std::vector<std::string>{""}));
}

TEST(EndGameCalcTest, CardsShowTheSheetsTotalsWithTheMortgagesAdded) {
    EndGameTable app({"ClsRed", "ClsBlue"});
    AssetSheet* sheet = app.OpenSheet("red");
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(app.TapIn(sheet, "1000/Plus"));
    // Entry 1 is owned outright and entry 2 is owned and mortgaged, so the two kinds of value can
    // be told apart on the card.
    ASSERT_TRUE(app.Claim(sheet, 1));
    ASSERT_TRUE(app.TapEntry(sheet, 2));
    ASSERT_TRUE(app.TapIn(sheet, "propertyYesBtn"));
    ASSERT_TRUE(app.TapIn(sheet, "mortgageBtnObj"));
    ASSERT_TRUE(app.TapIn(sheet, "BuildingPanelClosed"));
    app.events.clear();
    ASSERT_TRUE(app.Finish(sheet));
    EXPECT_FALSE(Shown(sheet->element));
    EXPECT_EQ(app.Texts("SOUND"), (std::vector<std::string>{"cashRegister"}));
    PlayerCard* card = app.Card("red");
    // The expected values are read from the entries themselves. Entry 2 counts by its mortgage
    // value alone; its property value must not turn up in the property amount.
    const int land = app.Entry(sheet, 1)->propertyValue, mortgage = app.Entry(sheet, 2)->mortgageValue;
    EXPECT_EQ(card->cashValue, 1000);
    EXPECT_EQ(card->propertyValue, land);
    EXPECT_EQ(card->mortgageValue, mortgage);
    EXPECT_EQ(card->totalValue, 1000 + land + mortgage);
    EXPECT_EQ(card->cashText->Get(), "1000");
    EXPECT_EQ(card->propertyText->Get(), std::to_string(land));
    EXPECT_EQ(card->mortgageText->Get(), std::to_string(mortgage));
    EXPECT_EQ(card->totalText->Get(), std::to_string(1000 + land + mortgage));
    // Blue has not finished, so its rank stays blank.
    EXPECT_EQ(app.Ranks(), (std::vector<std::string>{"1", ""}));
}

TEST(EndGameCalcTest, AfterANormalPlayThePlayersPickTheirTokensFirst) {
    struct Case {
        int playerNum;
        std::vector<std::string> taps;
        // True when playerNum is 0: the calculator cannot tell when everyone has picked, so a Done
        // button has to close the choice.
        bool done;  // the count is unknown: the players end the choice
    };
    const Case cases[] = {
        {3, {"ClsYellow", "ClsRed", "ClsBlack"}, false},
        {0, {"ClsWhite", "ClsGreen"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playerNum);
        AppHarness app(AppHarness::OnGame());
        // Both the player count and the lack of tokens must be in place before Activate, which
        // decides there whether to ask.
        app.Prefs()->playerNum = c.playerNum;
        EndGameCalc* calc = app.engine.Find<EndGameCalc>();
        calc->Activate();
        app.Advance(0.1);
        TokenChoice* choice = calc->tokenChoice;
        ASSERT_TRUE(Shown(choice->element));
        EXPECT_EQ(calc->parentHolder->ChildCount(), 0);
        EXPECT_EQ(Shown(choice->doneButton->element), c.done);
        for (size_t i = 0; i < c.taps.size(); ++i) {
            EXPECT_EQ(choice->header->Get(), "PLAYER " + std::to_string(i + 1) + " PLEASE\nSELECT YOUR TOKEN");
            if (c.done) {
                // Done stays disabled until two tokens are taken. Here i is 0 and then 1, so both
                // checks expect it disabled, and the tap on it after the loop must then work.
                EXPECT_EQ(choice->doneButton->Interactable(), i >= 2);
            }
            ASSERT_TRUE(app.Tap(c.taps[i]));
            EXPECT_FALSE(app.Find(c.taps[i])) << "a token is taken once";
        }
        if (c.done) {
            ASSERT_TRUE(app.Tap("DonePressed"));
        }
        // With a known count the last pick closes the choice by itself; with an unknown one the
        // tap on Done did it.
        EXPECT_FALSE(Shown(choice->element));
        EXPECT_EQ(app.Ui()->tokenColors, c.taps);
        EXPECT_EQ(app.Logs("Added ").size(), c.taps.size());
        ASSERT_EQ(calc->parentHolder->ChildCount(), static_cast<int>(c.taps.size()));
        for (size_t i = 0; i < c.taps.size(); ++i) {
            // Drops the three-letter edition prefix and lowers the first letter: "ClsYellow"
            // becomes "yellow", the name of the card.
            std::string colour = c.taps[i].substr(3);
            colour[0] = static_cast<char>(std::tolower(colour[0]));
            EXPECT_EQ(calc->parentHolder->Child(static_cast<int>(i))->name, colour);
        }
    }
}
