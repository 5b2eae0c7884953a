/*
 * Tests the calculator that adds up what mortgages and sales of houses or hotels bring in. A
 * colour's panel shows six amounts; choosing a land and then an amount adds an entry to the
 * scene's calcTrack, a check to the panel's list and the amount to calculationTotal. The entries
 * and the total belong to the scene, so they outlast a panel closed with Next and are cleared by
 * Exit. Barriers cover the mortgage or the sale buttons when no land is chosen or the chosen land
 * has already used them. The last test taps at random and checks these rules after every step.
 */
#include "screens/calculators/MortgageCalculator.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Element.h"
#include "engine/GridLayout.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/kit/EditionCatalog.h"
#include "screens/economy/TitleDeedPanel.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/economy/WheelSide.h"
#include "screens/shell/SceneLoader.h"
#include "support/CalcHarness.h"

using kt::Element;
using Kind = MortgageCalculator::Kind;

namespace {

// Wheel buttons of the Classic wheel and the cards they open.
constexpr int kBrownWheel = 0;   // cards 1, 2
constexpr int kBlueWheel = 1;    // cards 3, 4, 5
constexpr int kPinkWheel = 2;    // cards 6, 7, 8
// Four cards, the one group here with more than three lands, so it takes the small grid cells.
constexpr int kPlantations = 9;  // cards 25 to 28

// Looks at the element's own flag only, not at its parents. That is enough for barriers and
// badges, which are switched on and off themselves.
bool Shown(Element* e) { return e && e->ActiveSelf(); }

// A kind doubles as the index of its button under buttonParent, so the buttons must stay in the
// order of the Kind values.
kt::Color32 Highlight(MortgageCalculator* calc, int kind) {
    return calc->buttonParent->Child(kind)->FindChild("Highlight")->Get<kt::Image>()->GetColor();
}

std::string Label(kt::Text* t) { return t->Get(); }

}  // namespace

TEST(MortgageCalculator, AmountsHalveTruncateAndRoundToTens) {
    struct Case {
        int kind, mortgage, house, hotel;
        int shown;
    };
    // Building values are halved and then multiplied by the number of houses, a hotel's value is
    // halved once, and a mortgage is taken as it is. Only the last digit is rounded: 1234 gives
    // 1230 and 1239 gives 1240.
    const Case cases[] = {
        {Kind::kSellHouse1, 0, 1050, 0, 530},   // 525 rounds up
        {Kind::kSellHouse2, 0, 1050, 0, 1050},
        {Kind::kSellHouse3, 0, 1050, 0, 1580},  // 525 x 3 = 1575
        {Kind::kSellHouse4, 0, 1050, 0, 2100},
        {Kind::kSellHotel, 0, 0, 5 * 310, 780},  // 775 rounds up
        {Kind::kSellHouse3, 0, 1051, 0, 1580},  // halved first: 525 x 3
        {Kind::kMortgage, 1230, 0, 0, 1230},
        {Kind::kMortgage, 1234, 0, 0, 1230},
        {Kind::kMortgage, 1239, 0, 0, 1240},
        {Kind::kMortgage, 0, 0, 0, 0},
        {Kind::kSellHouse1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // RoundOff also adds its result to finalValues, so each case needs a fresh calculator for
        // the list to hold just one amount.
        MortgageCalculator calc;
        const int shown = calc.RoundOff(MortgageCalculator::RawAmount(c.kind, c.mortgage, c.house, c.hotel));
        EXPECT_EQ(shown, c.shown) << "kind " << c.kind << " house " << c.house;
        EXPECT_EQ(calc.finalValues, std::vector<int>{c.shown});
    }
}

TEST(MortgageCalculator, APanelShowsItsSixAmountsAndItsLandsUnderBothBarriers) {
    CalcHarness game;
    ASSERT_TRUE(game.StartCalculation(kBlueWheel));
    // The amounts are in the order of Kind: mortgage, one to four houses, hotel. Half of 350 is
    // 175, shown as 180; three houses make 525, shown as 530; the hotel is 5 x 350 / 2 = 875,
    // shown as 880.
    MortgageCalculator* calc = game.Calc();
    // SIBU: mortgage 375 shown as 380, house 350, a fifth of the hotel 350.
    EXPECT_EQ(calc->finalValues, (std::vector<int>{380, 180, 350, 530, 700, 880}));
    EXPECT_EQ(Label(calc->mortgage), "380");
    EXPECT_EQ(Label(calc->sellHotel), "880");
    // The land buttons are named by card number, which is how the tests find and tap them.
    std::vector<std::string> names;
    for (int i = 0; i < calc->cityNameParent->ChildCount(); ++i) names.push_back(calc->cityNameParent->Child(i)->name);
    EXPECT_EQ(names, (std::vector<std::string>{"3", "4", "5"}));
    // LoadList counts from 0 and the cards from 1, so card 3 is entry 2.
    EXPECT_EQ(calc->tdColor->GetColor(), game.Deeds()->LoadList[2].tdColor);
    EXPECT_TRUE(Shown(calc->mortgageBarrier));
    EXPECT_TRUE(Shown(calc->sellBarrier));
    // No land, no transaction: the barriers take the taps, and a call does nothing.
    EXPECT_FALSE(game.TapKind(Kind::kMortgage));
    // The direct call goes around the barrier, so AddToCalculation itself has to refuse when no
    // land is chosen.
    calc->AddToCalculation(Kind::kSellHouse1);
    EXPECT_TRUE(game.Scene()->calcTrack.empty());
    EXPECT_TRUE(game.Checks().empty());
    EXPECT_EQ(game.Logs("TownNameList Count at MortCalc: "),
              std::vector<std::string>{"TownNameList Count at MortCalc: 3"});
}

TEST(MortgageCalculator, LandsLieInTheirGridAndMoreThanThreeTakeSmallCells) {
    struct Case {
        int wheel;
        float w, h;
    };
    // The groups have two, three and four lands, so the change of cell size between three and four
    // is covered from both sides.
    for (const Case& c : {Case{kBrownWheel, 340, 160}, Case{kBlueWheel, 340, 160}, Case{kPlantations, 250, 60}}) {
        CalcHarness game;
        ASSERT_TRUE(game.StartCalculation(c.wheel));
        auto* grid = game.Calc()->cityNameParent->Get<kt::GridLayout>();
        EXPECT_EQ(grid->cellSize.x, c.w) << c.wheel;
        EXPECT_EQ(grid->cellSize.y, c.h) << c.wheel;
        // Every land button takes a finger's tap.
        for (int i = 0; i < game.Calc()->cityNameParent->ChildCount(); ++i)
            EXPECT_TRUE(game.Tap(game.Calc()->cityNameParent->Child(i))) << c.wheel << " land " << i;
    }
}

TEST(MortgageCalculator, OneMortgageAndOneSalePerLand) {
    struct Case {
        int kind;
        bool mortgageCovered, salesCovered;
    };
    const Case cases[] = {
        {Kind::kMortgage, true, false},
        {Kind::kSellHouse2, false, true},
        {Kind::kSellHotel, false, true},
    };
    // Every case starts a new game, because entries stay in the scene and would cover the buttons
    // for the next case.
    for (const Case& c : cases) {
        CalcHarness game;
        ASSERT_TRUE(game.StartCalculation(kBlueWheel));
        // Choosing a land without entries lifts both barriers.
        ASSERT_TRUE(game.TapLand(3));
        MortgageCalculator* calc = game.Calc();
        EXPECT_FALSE(Shown(calc->mortgageBarrier));
        EXPECT_FALSE(Shown(calc->sellBarrier));
        ASSERT_TRUE(game.TapKind(c.kind));
        EXPECT_EQ(Shown(calc->mortgageBarrier), c.mortgageCovered) << c.kind;
        EXPECT_EQ(Shown(calc->sellBarrier), c.salesCovered) << c.kind;
        // The highlight marks which entry the land has, since the barrier alone covers all five
        // sale buttons alike.
        EXPECT_EQ(Highlight(calc, c.kind), MortgageCalculator::visiblePartial);
        // The other side still works, once; then both are covered.
        const int other = c.kind == Kind::kMortgage ? Kind::kSellHouse1 : Kind::kMortgage;
        EXPECT_TRUE(game.TapKind(other));
        // The used kind is refused, and so is a different sale: four houses cannot follow two
        // houses or a hotel on the same land.
        EXPECT_FALSE(game.TapKind(c.kind));
        EXPECT_FALSE(game.TapKind(Kind::kSellHouse4));
        EXPECT_EQ(game.Scene()->calcTrack.size(), 2u);
        EXPECT_EQ(game.Scene()->calculationTotal, game.TrackSum());
        // The calculator button is blocked while a calculation has entries.
        EXPECT_FALSE(game.CalculatorButtonTakesTaps());
    }
}

TEST(MortgageCalculator, ChoosingLandsBackAndForthShowsEachLandsEntries) {
    CalcHarness game;
    ASSERT_TRUE(game.StartCalculation(kBlueWheel));
    MortgageCalculator* calc = game.Calc();
    // Land 3 gets a mortgage but no sale, so coming back to it must restore one barrier and leave
    // the other off.
    ASSERT_TRUE(game.Make(3, Kind::kMortgage));

    ASSERT_TRUE(game.TapLand(4));
    // The index holds the card number, not the position in the list, and 0 stands for no land
    // chosen.
    EXPECT_EQ(calc->activeCityIndex, 4);
    EXPECT_FALSE(Shown(calc->mortgageBarrier));
    EXPECT_FALSE(Shown(calc->sellBarrier));
    // The highlights belong to the chosen land, so the mortgage mark of land 3 must go when land 4
    // is chosen.
    for (int kind = 0; kind < MortgageCalculator::kKindCount; ++kind)
        EXPECT_EQ(Highlight(calc, kind), MortgageCalculator::invisible) << kind;
    Element* sibu = calc->cityNameParent->FindChild("3");
    Element* butterworth = calc->cityNameParent->FindChild("4");
    EXPECT_EQ(butterworth->Get<kt::Image>()->GetColor(), MortgageCalculator::visibleFull);
    EXPECT_EQ(sibu->Get<kt::Image>()->GetColor(), MortgageCalculator::invisible);
    // The chosen land has black text on its visible background; the others keep the text colour of
    // the title deed.
    EXPECT_EQ(butterworth->GetInChildren<kt::Text>()->Style().color, kt::Color32(0, 0, 0, 255));
    EXPECT_EQ(sibu->GetInChildren<kt::Text>()->Style().color, game.TitleDeedLoad()->textColor);

    // Barriers and highlight are worked out again from the entries of land 3.
    ASSERT_TRUE(game.TapLand(3));
    EXPECT_TRUE(Shown(calc->mortgageBarrier));
    EXPECT_FALSE(Shown(calc->sellBarrier));
    EXPECT_EQ(Highlight(calc, Kind::kMortgage), MortgageCalculator::visiblePartial);
    game.events.clear();
    // Tapping the land already chosen must neither cancel the choice nor change its index.
    ASSERT_TRUE(game.TapLand(3));
    EXPECT_EQ(game.Logs("Do nothing").size(), 1u);
    EXPECT_EQ(calc->activeCityIndex, 3);
}

TEST(MortgageCalculator, ChecksAreNewestFirstWithBadgesAndTheTotalFollows) {
    CalcHarness game;
    ASSERT_TRUE(game.StartCalculation(kBlueWheel));
    ASSERT_TRUE(game.Make(3, Kind::kMortgage));
    ASSERT_TRUE(game.Make(5, Kind::kSellHouse3));
    ASSERT_TRUE(game.Make(4, Kind::kSellHotel));
    // The checks run opposite to the order of entry: 380 was made first and stands last.
    EXPECT_EQ(game.CheckAmounts(), (std::vector<int>{880, 530, 380}));
    std::vector<Element*> checks = game.Checks();
    // In a check, child 1 is the short name, child 2 the house badge with its count and child 3
    // the hotel badge. A mortgage shows neither badge.
    EXPECT_EQ(checks[0]->Child(1)->Get<kt::Text>()->Get(), "BTWH");
    EXPECT_EQ(checks[1]->Child(1)->Get<kt::Text>()->Get(), "TPG");
    EXPECT_FALSE(Shown(checks[0]->Child(2)));
    EXPECT_TRUE(Shown(checks[0]->Child(3)));
    EXPECT_TRUE(Shown(checks[1]->Child(2)));
    EXPECT_EQ(checks[1]->Child(2)->FindChild("Count")->Get<kt::Text>()->Get(), "3");
    EXPECT_FALSE(Shown(checks[2]->Child(2)));
    EXPECT_FALSE(Shown(checks[2]->Child(3)));
    EXPECT_EQ(checks[2]->Get<kt::Image>()->GetColor(), game.TitleDeedLoad()->landColor);
    // 380 + 530 + 880 = 1790.
    EXPECT_EQ(game.Scene()->calculationTotal, 1790);
    EXPECT_EQ(Label(game.Calc()->finalTotal), "Total = <size=25>RM</size> 1790");
    // An entry is card number, kind and shown amount, kept oldest first, so the tracker runs the
    // other way from the checks.
    const std::vector<std::array<int, 3>> track = {{3, 0, 380}, {5, 3, 530}, {4, 5, 880}};
    EXPECT_EQ(game.Scene()->calcTrack, track);
    EXPECT_EQ(game.Logs("ShortForm: "),
              (std::vector<std::string>{"ShortForm: SBU", "ShortForm: TPG", "ShortForm: BTWH"}));
    // The log gives the position in LoadList, so card 3 appears as 2.
    EXPECT_EQ(game.Logs("ActiveCityIndex: ").front(), "ActiveCityIndex: 2");
}

TEST(MortgageCalculator, NextKeepsTheCalculationForTheNextColour) {
    for (bool english : {true, false}) {
        CalcHarness game(false, 0, english);
        ASSERT_TRUE(game.StartCalculation(kBlueWheel));
        ASSERT_TRUE(game.Make(3, Kind::kMortgage));
        // Land 3 is still chosen, so its sale needs no second tap on the land: 380 + 180 = 560.
        ASSERT_TRUE(game.TapKind(Kind::kSellHouse1));
        game.events.clear();
        ASSERT_TRUE(game.TapNext());
        // Leaves time for the panel to go away; the panel opened next is a new one, and the
        // calculator has to be fetched again.
        game.Advance(0.5);
        EXPECT_EQ(game.TitleDeed(), nullptr);
        EXPECT_EQ(game.Logs("Total: "), std::vector<std::string>{"Total: 560"});
        EXPECT_TRUE(game.Scene()->calculation);
        EXPECT_TRUE(game.Scene()->calcReminder->ActiveSelf());
        EXPECT_EQ(game.Scene()->wheel->newsUpdate->SiblingIndex(), 1);

        ASSERT_TRUE(game.OpenColour(kPinkWheel));
        MortgageCalculator* calc = game.Calc();
        EXPECT_EQ(game.CheckAmounts(), (std::vector<int>{180, 380}));
        // The checks on the pink panel must keep the colours and short name of the land they came
        // from, so the expected values are taken from card 3.
        const TitleDeedLands& sibu = game.Deeds()->LoadList[2];
        for (Element* check : game.Checks()) {
            EXPECT_EQ(check->Get<kt::Image>()->GetColor(), sibu.tdColor);
            EXPECT_EQ(check->Child(0)->Get<kt::Text>()->Style().color, kt::ToColor32(sibu.textColor));
            EXPECT_EQ(check->Child(1)->Get<kt::Text>()->Get(), "SBU");
        }
        EXPECT_EQ(Label(calc->finalTotal), std::string(english ? "Total" : "Jumlah") + " = <size=25>RM</size> 560");
        // A new panel starts with no land chosen and no highlight.
        EXPECT_EQ(calc->activeCityIndex, 0);
        // The mortgage of land 3 is still in the tracker, but no land of the new panel is chosen,
        // so nothing is marked.
        EXPECT_EQ(Highlight(calc, Kind::kMortgage), MortgageCalculator::invisible);
        EXPECT_TRUE(Shown(calc->mortgageBarrier));
    }
}

// The toggle of a panel already in calculation mode writes the section's
// texts again; the total must not fall back to 0 over the checks.
TEST(MortgageCalculator, TheTogglePressedAgainKeepsTheTotal) {
    // Calculation mode can be reached from the calculator button or by the toggle on a panel
    // opened in the ordinary way; both must survive a further press.
    for (bool fromPanel : {false, true}) {
        CalcHarness game;
        if (fromPanel) {
            ASSERT_TRUE(game.OpenColour(kBlueWheel));
            game.Advance(8);
            ASSERT_TRUE(game.Tap(game.TitleDeed()->FindDeep("TogglePressed")));
        } else {
            ASSERT_TRUE(game.StartCalculation(kBlueWheel));
        }
        ASSERT_TRUE(game.Make(3, Kind::kSellHouse2));
        ASSERT_TRUE(game.Tap(game.TitleDeed()->FindDeep("TogglePressed")));
        const int total = game.Scene()->calculationTotal;
        // The total has to be above 0, or a text reset to 0 would pass the next check.
        ASSERT_GT(total, 0);
        EXPECT_EQ(Label(game.Calc()->finalTotal), "Total = <size=25>RM</size> " + std::to_string(total));
        EXPECT_EQ(game.CheckAmounts(), std::vector<int>{total});
    }
}

TEST(MortgageCalculator, ExitEndsTheCalculationAndANewOneStartsAtZero) {
    CalcHarness game;
    ASSERT_TRUE(game.StartCalculation(kBlueWheel));
    ASSERT_TRUE(game.Make(3, Kind::kSellHouse4));
    ASSERT_TRUE(game.TapExit());
    game.Advance(0.5);
    SceneLoader* scene = game.Scene();
    EXPECT_FALSE(scene->calculation);
    // Exit clears total, entries and mode together; one left behind would show up in the next
    // calculation.
    EXPECT_EQ(scene->calculationTotal, 0);
    EXPECT_TRUE(scene->calcTrack.empty());
    EXPECT_FALSE(scene->calcReminder->ActiveSelf());
    EXPECT_EQ(game.TitleDeed(), nullptr);
    EXPECT_TRUE(game.CalculatorButtonTakesTaps());
    EXPECT_EQ(scene->wheel->bigWhiteCircle->Parent(), scene->wheel->interfaceParent.get());

    // Opens the same colour, so leftover checks of land 3 would be seen.
    ASSERT_TRUE(game.StartCalculation(kBlueWheel));
    EXPECT_TRUE(game.Checks().empty());
    EXPECT_EQ(Label(game.Calc()->finalTotal), "Total = <size=25>RM</size> 0");
}

TEST(MortgageCalculator, RemovingEveryEntryFreesTheCalculatorButtonOutsideTheGuide) {
    for (bool guide : {false, true}) {
        CalcHarness game(guide);
        ASSERT_TRUE(game.StartCalculation(kBlueWheel));
        ASSERT_TRUE(game.Make(3, Kind::kMortgage));
        ASSERT_TRUE(game.TapKind(Kind::kSellHouse2));
        EXPECT_FALSE(game.CalculatorButtonTakesTaps());
        // Index 0 is the newest check. Once it is removed the older one moves up to 0, so the same
        // call serves twice.
        ASSERT_TRUE(game.Remove(0, true));
        ASSERT_TRUE(game.Remove(0, true));
        game.Advance(0.1);
        EXPECT_TRUE(game.Checks().empty());
        EXPECT_EQ(game.Scene()->calculationTotal, 0);
        EXPECT_TRUE(game.Scene()->calcTrack.empty());
        // Land 3 is still chosen, and losing its entries must uncover its buttons without another
        // tap on it.
        EXPECT_FALSE(Shown(game.Calc()->mortgageBarrier));
        EXPECT_FALSE(Shown(game.Calc()->sellBarrier));
        // Outside the guide an empty calculation frees the button; in the guide it stays blocked
        // even then.
        EXPECT_EQ(game.CalculatorButtonTakesTaps(), !guide) << guide;
    }
}

TEST(MortgageCalculator, RemovingAnotherLandsCheckLeavesTheLandOnShowCovered) {
    CalcHarness game;
    ASSERT_TRUE(game.StartCalculation(kBlueWheel));
    // The check of land 3 is the older of the two and so has index 1; land 4 stays chosen after
    // its own sale.
    ASSERT_TRUE(game.Make(3, Kind::kSellHouse1));
    ASSERT_TRUE(game.Make(4, Kind::kSellHouse2));
    MortgageCalculator* calc = game.Calc();
    // The check of land 3, while land 4 is on show.
    ASSERT_TRUE(game.Remove(1, true));
    // The barriers must follow the chosen land and not the land whose check is removed. Land 4
    // still has its sale, so its side stays covered.
    EXPECT_TRUE(Shown(calc->sellBarrier));
    EXPECT_EQ(Highlight(calc, Kind::kSellHouse2), MortgageCalculator::visiblePartial);
    EXPECT_FALSE(game.TapKind(Kind::kSellHouse3));
    const std::vector<std::array<int, 3>> track = {{4, 2, 350}};
    EXPECT_EQ(game.Scene()->calcTrack, track);
    EXPECT_EQ(game.Scene()->calculationTotal, 350);
    // Land 3 is free again.
    ASSERT_TRUE(game.TapLand(3));
    EXPECT_FALSE(Shown(calc->sellBarrier));
    EXPECT_TRUE(game.TapKind(Kind::kSellHouse1));
}

// Random taps over the calculator, its dialog, the wheel, the title deed's
// toggle and the calculator button; after every step the total is the sum of the tracker, no land has two
// mortgages or two sales, and an open panel lists exactly the tracker.
TEST(MortgageCalculator, RandomTapsKeepTheTotalAndOneMortgageAndOneSalePerLand) {
    // Fixed seeds make a run repeatable, so the seed and step in a failure message lead back to
    // the same taps. Seed 12 plays in the guide, seed 11 outside it.
    for (uint64_t seed : {11u, 12u}) {
        CalcHarness game(seed == 12);
        kt::RandomSource dice;
        dice.Seed(seed);
        SceneLoader* scene = game.Scene();
        for (int step = 0; step < 2000; ++step) {
            const int roll = dice.Range(0, 100);
            // Fetched anew at every step, because a tap may have opened or closed the panel that
            // owns the calculator.
            MortgageCalculator* calc = game.Calc();
            // An open dialog is answered before anything else is tried, and 70 rolls in 100 say
            // yes, so that removals do happen.
            if (Shown(scene->yesNoParent.get())) {
                game.Tap(roll < 70 ? scene->yesButton->element : scene->yesNoParent->FindChild("CancelRemoval"));
            } else if (!calc) {
                if (roll < 15) game.TapCalculatorButton();
                else game.OpenColour(dice.Range(0, 4) == 0 ? dice.Range(3, 10) : dice.Range(0, 3));
            } else if (!calc->element->ActiveSelf()) {
                // The panel is open but not in calculation mode, so the toggle into it and the
                // exit are the choices.
                game.Tap(game.TitleDeed()->FindDeep(roll < 50 ? "TogglePressed" : "ExitPressed"));
            } else if (roll < 20) {
                game.Tap(calc->cityNameParent->Child(dice.Range(0, calc->cityNameParent->ChildCount())));
            } else if (roll < 65) {
                // The result is ignored, since a barrier may rightly refuse the tap; what matters
                // is the state checked afterwards.
                game.TapKind(dice.Range(0, MortgageCalculator::kKindCount));
            } else if (roll < 90) {
                std::vector<Element*> checks = game.Checks();
                if (!checks.empty()) game.Tap(checks[dice.Range(0, static_cast<int>(checks.size()))]);
            } else if (roll < 96) {
                game.TapNext();
            } else {
                game.TapExit();
            }
            game.Advance(0.05);
            ASSERT_EQ(scene->calculationTotal, game.TrackSum()) << "seed " << seed << " step " << step;
            // Counts entries for each land. Kind 0 goes to the mortgages and every other kind to
            // the sales, so two different sales on one land add up to 2 and fail.
            std::map<int, int> mortgages, sales;
            for (const auto& e : scene->calcTrack)
                ++(e[MortgageCalculator::kButton] == 0 ? mortgages : sales)[e[MortgageCalculator::kCity]];
            for (const auto* kinds : {&mortgages, &sales})
                for (const auto& [city, n] : *kinds)
                    ASSERT_LE(n, 1) << "seed " << seed << " step " << step << " land " << city;
            // The checks and the total text exist only on a panel in calculation mode; at other
            // times the scene's tracker is checked alone.
            if (game.Calc() && game.Calc()->element->ActiveSelf()) {
                ASSERT_EQ(game.Checks().size(), scene->calcTrack.size()) << "seed " << seed << " step " << step;
                ASSERT_EQ(Label(game.Calc()->finalTotal),
                          "Total = <size=25>RM</size> " + std::to_string(scene->calculationTotal));
            }
            if (!scene->calcTrack.empty()) {
                ASSERT_TRUE(scene->calculation) << "entries live only in calculation mode";
            }
        }
    }
}
