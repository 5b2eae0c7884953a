/*
 * Taps through the end-game asset sheets and checks the entries, labels and totals that result.
 * EndGameTable opens a sheet by player colour and does the tapping. A title deed goes through an
 * entry tap, an answer and perhaps houses, a hotel or a mortgage, and the counts follow at once
 * while the amounts wait for BuildingPanelClosed. The sheets share the calculator's takenTitles,
 * which is how one player's claim blocks another's entry. A sheet is finished before another
 * player's is opened, and it keeps its state for the next opening. The last test walks at random
 * and recomputes the totals from the entries after each step.
 */
#include "screens/calculators/AssetSheet.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Element.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/calculators/CashFlow.h"
#include "screens/calculators/EndGameCalc.h"
#include "screens/calculators/PlayerCard.h"
#include "screens/calculators/PropertyFlow.h"
#include "screens/calculators/TokenColors.h"
#include "screens/kit/EditionCatalog.h"
#include "support/EndGameTable.h"

namespace {

// A missing text gives a marker, so the comparison fails with a readable message and no null is
// followed.
std::string TextOf(kt::Text* t) { return t ? t->Get() : "<none>"; }

// Entry 1 priced as land 2000, a house 1000 and a hotel 3000.
PropertyFlow* PriceFirstEntry(EndGameTable& app, AssetSheet* sheet) {
    // Fixed prices keep the sums in the tests independent of the edition's own deeds. Entries
    // count from 1.
    PropertyFlow* entry = app.Entry(sheet, 1);
    entry->propertyValue = 2000;
    entry->houseValue = 1000;
    entry->hotelValue = 3000;
    entry->mortgageValue = 1000;
    return entry;
}

}  // namespace

TEST(AssetSheetTest, OneEntryThroughHousesMortgageAndHotel) {
    EndGameTable app;
    AssetSheet* sheet = app.OpenSheet("blue");
    ASSERT_TRUE(sheet);
    PropertyFlow* entry = PriceFirstEntry(app, sheet);
    ASSERT_TRUE(app.ShowTitleDeeds(sheet));

    struct Step {
        const char* tap;  // "entry" is title entry 1
        int finalValue, houses, totalTD, totalMG, totalTDAmount, totalMortgageAmount;
        // What the panel's counter shows, which is not always the entry's own count: closing puts
        // it back to 1 while the entry keeps its 3 houses, and tapping the entry again brings the
        // 3 back.
        const char* houseText;
    };
    // With three houses the entry is worth 2000 + 3*1000 = 5000. Mortgaging replaces that with
    // 1000 and puts the houses back to 1, and the hotel then lifts the mortgage for 2000 + 3000 =
    // 5000. totalTD and totalMG move at the tap, but the 5000 leaves totalTDAmount and the 1000
    // enters totalMortgageAmount at the close.
    const Step steps[] = {
        {"entry", 0, 1, 0, 0, 0, 0, "1"},
        {"propertyYesBtn", 2000, 1, 1, 0, 0, 0, "1"},
        {"houseBtnObj", 3000, 1, 1, 0, 0, 0, "1"},
        {"houseAddBtn", 4000, 2, 1, 0, 0, 0, "2"},
        {"houseAddBtn", 5000, 3, 1, 0, 0, 0, "3"},
        {"BuildingPanelClosed", 5000, 3, 1, 0, 5000, 0, "1"},
        {"entry", 5000, 3, 1, 0, 5000, 0, "3"},
        {"mortgageBtnObj", 1000, 1, 0, 1, 5000, 0, "1"},
        {"BuildingPanelClosed", 1000, 1, 0, 1, 0, 1000, "1"},
        {"entry", 1000, 1, 0, 1, 0, 1000, "1"},
        {"hotelBtnObj", 5000, 1, 1, 0, 0, 1000, "1"},
        {"BuildingPanelClosed", 5000, 1, 1, 0, 5000, 0, "1"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tap);
        const std::string tap = s.tap;
        ASSERT_TRUE(tap == "entry" ? app.TapEntry(sheet, 1) : app.TapIn(sheet, tap));
        EXPECT_EQ(entry->finalValue, s.finalValue);
        EXPECT_EQ(entry->houseAmount, s.houses);
        EXPECT_EQ(sheet->totalTD, s.totalTD);
        EXPECT_EQ(sheet->totalMG, s.totalMG);
        EXPECT_EQ(sheet->totalTDAmount, s.totalTDAmount);
        EXPECT_EQ(sheet->totalMortgageAmount, s.totalMortgageAmount);
        EXPECT_EQ(TextOf(sheet->houseBtnObj->FindDeep("Count")->Get<kt::Text>()), s.houseText);
    }
    EXPECT_TRUE(entry->hotel);
    // House, hotel and mortgage exclude one another, so choosing the hotel must have cleared the
    // other two.
    EXPECT_FALSE(entry->mortgage || entry->house);
    EXPECT_EQ(TextOf(sheet->totalTDText), "1 OWNED:");
    EXPECT_EQ(TextOf(sheet->totalTDAmountText), "RM5000");
    EXPECT_EQ(TextOf(sheet->totalMGText), "0 MORTGAGED:");
    EXPECT_EQ(TextOf(sheet->totalMortgageAmountText), "RM0");
    EXPECT_EQ(app.Logs("House Owned").size(), 1u);
    EXPECT_TRUE(app.Texts("WARN").empty());
}

TEST(AssetSheetTest, NoOnAMortgagedEntryDropsItsCountNowAndItsValueAtTheClose) {
    EndGameTable app;
    AssetSheet* sheet = app.OpenSheet("blue");
    PropertyFlow* entry = PriceFirstEntry(app, sheet);
    ASSERT_TRUE(app.Claim(sheet, 1));
    ASSERT_TRUE(app.TapEntry(sheet, 1));
    ASSERT_TRUE(app.TapIn(sheet, "mortgageBtnObj"));
    ASSERT_TRUE(app.TapIn(sheet, "BuildingPanelClosed"));
    ASSERT_EQ(sheet->totalMortgageAmount, 1000);
    // A mortgaged title deed still belongs to its player and stays in the taken list.
    ASSERT_EQ(app.Calc()->takenTitles.size(), 1u);

    ASSERT_TRUE(app.TapEntry(sheet, 1));
    EXPECT_TRUE(sheet->mortgageBox->ActiveSelf());
    // The entry reopens in its mortgaged state, where the mortgage button has nothing more to do.
    EXPECT_FALSE(sheet->mortgageBtnObj->Get<kt::Button>()->Interactable());
    ASSERT_TRUE(app.TapIn(sheet, "propertyNoBtn"));
    EXPECT_EQ(sheet->totalMG, 0);
    EXPECT_EQ(sheet->totalTD, 0);
    EXPECT_EQ(sheet->totalMortgageAmount, 1000) << "the amounts follow at the close";
    EXPECT_FALSE(entry->owned || entry->mortgage);
    EXPECT_EQ(entry->finalValue, 0);
    // An entry without an owner shows neither of its first two children.
    EXPECT_FALSE(entry->element->Child(0)->ActiveSelf());
    EXPECT_FALSE(entry->element->Child(1)->ActiveSelf());
    EXPECT_EQ(app.Logs("Reset running").size(), 1u);
    // The claim is released by the answer itself, without waiting for the panel to close.
    EXPECT_TRUE(app.Calc()->takenTitles.empty());
    EXPECT_TRUE(sheet->propertyYesBtn->TakesTaps());
    EXPECT_FALSE(sheet->propertyNoBtn->TakesTaps());
    EXPECT_FALSE(sheet->mortgageBox->ActiveSelf());
    ASSERT_TRUE(app.TapIn(sheet, "BuildingPanelClosed"));
    EXPECT_EQ(sheet->totalMortgageAmount, 0);
    EXPECT_EQ(sheet->totalTDAmount, 0);
    EXPECT_EQ(sheet->totalMGText->Get(), "0 MORTGAGED:");
    EXPECT_EQ(sheet->totalMortgageAmountText->Get(), "RM0");
}

// The chosen answer takes no second tap, yet is not drawn as switched off:
// it wears its colour and a tick, and the other answer stays free.
TEST(AssetSheetTest, TheChosenAnswerLooksChosen) {
    EndGameTable app;
    AssetSheet* sheet = app.OpenSheet("blue");
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(app.ShowTitleDeeds(sheet));
    struct Step {
        const char* tap;  // "entry" is title entry 1
        bool yesChosen;
        kt::Color32 chosenColor;
    };
    // An unowned entry opens with No chosen, in red. The last two steps close the panel and open
    // it again, so the green Yes must come from the entry's stored state and not from the latest
    // tap.
    const Step steps[] = {
        {"entry", false, {255, 0, 0, 255}},
        {"propertyYesBtn", true, {0, 255, 0, 255}},
        {"propertyNoBtn", false, {255, 0, 0, 255}},
        {"propertyYesBtn", true, {0, 255, 0, 255}},
        {"BuildingPanelClosed", true, {}},
        {"entry", true, {0, 255, 0, 255}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tap);
        ASSERT_TRUE(std::string(s.tap) == "entry" ? app.TapEntry(sheet, 1) : app.TapIn(sheet, s.tap));
        // With the panel closed there are no answers to look at, so that step's colour is never
        // read.
        if (!sheet->buildingPanel->ActiveSelf()) continue;
        kt::Button* chosen = s.yesChosen ? sheet->propertyYesBtn : sheet->propertyNoBtn;
        kt::Button* other = s.yesChosen ? sheet->propertyNoBtn : sheet->propertyYesBtn;
        EXPECT_FALSE(chosen->TakesTaps());
        // TakesTaps and Interactable are separate: switching off Interactable would also stop the
        // taps, but would draw the chosen answer as disabled.
        EXPECT_TRUE(chosen->Interactable()) << "drawn as it is, not as disabled";
        EXPECT_EQ(chosen->element->Get<kt::Image>()->GetColor(), s.chosenColor);
        EXPECT_TRUE(chosen->element->FindChild("Chosen")->ActiveSelf());
        EXPECT_TRUE(other->TakesTaps());
        // The other answer goes back to plain white, or both would look chosen after a change of
        // mind.
        EXPECT_EQ(other->element->Get<kt::Image>()->GetColor(), kt::Color32(255, 255, 255, 255));
        EXPECT_FALSE(other->element->FindChild("Chosen")->ActiveSelf());
    }
}

TEST(AssetSheetTest, TheHeaderSaysWhoseSheetItIs) {
    struct Case {
        const char* token;
        bool english;
        const char* name;
        // An index into tokens::kFill, the same for either language: orange is 0 as ORANGE and as
        // OREN.
        int colour;
    };
    const Case cases[] = {
        {"ClsBlue", true, "BLUE", 1},  {"GrdWhite", true, "WHITE", 4},   {"PktYellow", false, "KUNING", 5},
        {"ClsRed", false, "MERAH", 3}, {"ClsOrange", true, "ORANGE", 0}, {"ClsOrange", false, "OREN", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.token) + (c.english ? " English" : " BM"));
        EndGameTable app({"ClsGreen", c.token}, 0, c.english);
        // Drops the three-letter prefix and lowers the first letter, so PktYellow opens the sheet
        // "yellow" even where the header says KUNING.
        std::string player = std::string(c.token).substr(3);
        player[0] = static_cast<char>(std::tolower(player[0]));
        AssetSheet* sheet = app.OpenSheet(player);
        ASSERT_TRUE(sheet);
        EXPECT_TRUE(sheet->playerName->element->ActiveInHierarchy());
        EXPECT_EQ(sheet->playerName->Get(), c.name);
        EXPECT_EQ(sheet->playerToken->Picture(), c.token);
        EXPECT_EQ(sheet->playerBadge->GetColor(), tokens::kFill[c.colour]);
        EXPECT_EQ(sheet->playerName->Style().color, tokens::Ink(c.colour)) << "readable on the colour";
    }
}

TEST(AssetSheetTest, CashTabCountsNotesAndStopsAtNoNotes) {
    EndGameTable app;
    AssetSheet* sheet = app.OpenSheet("blue");
    ASSERT_TRUE(sheet->cashPanel->ActiveSelf()) << "the sheet opens on its cash";
    // Rows are found by their note value, and a path such as "100/Plus" names the button inside
    // the row.
    auto row = [sheet](const char* value) { return sheet->cashPanel->FindChild(value)->Get<CashFlow>(); };
    // Drops the sounds of opening the sheet, so that the count below holds just the three plus
    // taps.
    app.events.clear();
    for (const char* tap : {"100/Plus", "100/Plus", "50/Plus"}) ASSERT_TRUE(app.TapIn(sheet, tap));
    // Two notes of 100 and one of 50.
    EXPECT_EQ(sheet->totalCashAmount, 250);
    EXPECT_EQ(sheet->totalCashAmountText->Get(), "TOTAL:    RM250");
    EXPECT_EQ(row("100")->noteAmountText->Get(), "2");
    EXPECT_EQ(row("50")->noteAmountText->Get(), "1");
    EXPECT_EQ(app.SoundTimes("normalButtonPress").size(), 3u);
    ASSERT_TRUE(app.TapIn(sheet, "50/Minus"));
    EXPECT_EQ(sheet->totalCashAmount, 200);
    EXPECT_EQ(row("50")->noteAmountText->Get(), "0");
    EXPECT_FALSE(row("50")->minusBtn->Interactable());
    // The button is already off, so what the tap returns does not matter; the count must not fall
    // below 0.
    app.TapIn(sheet, "50/Minus");
    EXPECT_EQ(row("50")->noteAmountText->Get(), "0");
    EXPECT_TRUE(row("100")->minusBtn->Interactable());
    EXPECT_EQ(sheet->totalCashAmount, 200);

    ASSERT_TRUE(app.Finish(sheet));
    ASSERT_TRUE(app.OpenSheet("blue"));
    // The pointer from the first opening is read again, so reopening has to bring back that same
    // sheet with its 2 notes of 100.
    EXPECT_EQ(sheet->totalCashAmountText->Get(), "TOTAL:    RM200") << "the sheet keeps its state";
}

TEST(AssetSheetTest, TabsShowOneAtATime) {
    EndGameTable app;
    AssetSheet* sheet = app.OpenSheet("blue");
    app.events.clear();
    app.TapIn(sheet, "cashPanelBtn");
    EXPECT_TRUE(sheet->cashPanel->ActiveSelf()) << "the tab on show does not take a tap";
    EXPECT_TRUE(app.Texts("SOUND").empty());
    for (bool deeds : {true, false, true}) {
        // Cleared on each round, because the sound list is compared whole and must hold this one
        // tap.
        app.events.clear();
        ASSERT_TRUE(app.TapIn(sheet, deeds ? "propertyPanelBtn" : "cashPanelBtn"));
        EXPECT_EQ(app.Texts("SOUND"), (std::vector<std::string>{"nextPreviousPressed"}));
        EXPECT_EQ(sheet->propertyPanel->ActiveSelf(), deeds);
        EXPECT_EQ(sheet->cashPanel->ActiveSelf(), !deeds);
        // The button of the tab on show is off and the other is on, so the two must swap together
        // with the panels.
        EXPECT_EQ(sheet->propertyPanelBtn->Interactable(), !deeds);
        EXPECT_EQ(sheet->cashPanelBtn->Interactable(), deeds);
    }
}

TEST(AssetSheetTest, ATitleDeedClaimedElsewhereIsBlockedWithTheClaimersMarker) {
    struct Case {
        const char* claimer;
        // The marker cannot be worked out from the colour's name: orange gets TokenMarkerBlack.
        const char* marker;
        bool otherTaken;  // another title deed stays taken meanwhile
    };
    const Case cases[] = {
        {"blue", "TokenMarkerBlue", true},
        {"blue", "TokenMarkerBlue", false},
        {"orange", "TokenMarkerBlack", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claimer);
        // Builds the token from the colour: "blue" gives "Cls", then "B", then "lue" from the
        // second letter on, so ClsBlue.
        const std::string token = std::string("Cls") + static_cast<char>(std::toupper(c.claimer[0])) + (c.claimer + 1);
        EndGameTable app({token, "ClsRed"});
        AssetSheet* claimer = app.OpenSheet(c.claimer);
        ASSERT_TRUE(claimer);
        ASSERT_TRUE(app.Claim(claimer, 3));
        if (c.otherTaken) {
            ASSERT_TRUE(app.Claim(claimer, 7));
        }
        ASSERT_TRUE(app.Finish(claimer));

        AssetSheet* red = app.OpenSheet("red");
        // Child 0 of the panel is not a title deed, so child 3 is entry 3.
        kt::Element* entry = red->propertyPanel->Child(3);
        EXPECT_FALSE(entry->Get<kt::Button>()->enabled);
        // An entry has five children of its own, and the marker is added as the sixth, at index 5.
        ASSERT_EQ(entry->ChildCount(), 6);
        EXPECT_EQ(entry->Child(5)->templateName, c.marker);
        app.TapEntry(red, 3);
        EXPECT_FALSE(red->buildingPanel->ActiveSelf()) << "a blocked entry takes no tap";
        // The block is for the claimed title deed alone; its neighbour stays open.
        EXPECT_TRUE(red->propertyPanel->Child(4)->Get<kt::Button>()->enabled);
        ASSERT_TRUE(app.Finish(red));

        // Reopening shows the claimer's earlier sheet, so the pointer from before is still the one
        // to tap.
        ASSERT_TRUE(app.OpenSheet(c.claimer));
        ASSERT_TRUE(app.TapEntry(claimer, 3));
        ASSERT_TRUE(app.TapIn(claimer, "propertyNoBtn"));
        ASSERT_TRUE(app.TapIn(claimer, "BuildingPanelClosed"));
        ASSERT_TRUE(app.Finish(claimer));

        ASSERT_TRUE(app.OpenSheet("red"));
        // The marker is looked for after a short step of time, not in the same moment as the
        // opening.
        app.Advance(0.1);
        EXPECT_TRUE(entry->Get<kt::Button>()->enabled);
        EXPECT_EQ(entry->ChildCount(), 5) << "the marker is gone";
        // Giving up entry 3 must not free entry 7 while the claimer still holds it.
        EXPECT_EQ(red->propertyPanel->Child(7)->Get<kt::Button>()->enabled, !c.otherTaken);
        // Being enabled is not enough: the freed title deed must also accept the new owner.
        EXPECT_TRUE(app.Claim(red, 3));
    }
}

TEST(AssetSheetTest, EverySheetIsTheEditionsTitleDeedsAndTheBanksNotes) {
    for (int edition = 0; edition < 6; ++edition) {
        SCOPED_TRACE(edition);
        EndGameTable app({"ClsBlue"}, edition);
        AssetSheet* sheet = app.OpenSheet("blue");
        ASSERT_TRUE(sheet);
        app.Advance(0.1);
        const auto& deeds = app.Deeds()->LoadList;
        // 28 title deeds and the one child ahead of them.
        ASSERT_EQ(sheet->propertyPanel->ChildCount(), 29);
        for (int i = 0; i < 28; ++i) {
            // The deeds count from 0 and the entries from 1, so deed 0 belongs to entry 1.
            const TitleDeedLands& deed = deeds[i];
            PropertyFlow* entry = app.Entry(sheet, i + 1);
            ASSERT_TRUE(entry);
            EXPECT_EQ(entry->element->name, deed.townName);
            EXPECT_EQ(entry->propertyValue, deed.purchase);
            EXPECT_EQ(entry->houseValue, deed.buildHouse);
            EXPECT_EQ(entry->hotelValue, deed.buildHotel) << "a hotel counts the four houses and the hotel";
            // Whole-number division, so an odd price would lose its half.
            EXPECT_EQ(entry->mortgageValue, deed.purchase / 2);
            // Deeds 22 to 27, which are entries 23 to 28, cannot be built on.
            EXPECT_EQ(entry->noProperty, i >= 22);
        }
        std::vector<int> notes;
        // Children without a CashFlow are passed over, so other elements may stand among the rows.
        // The order of the rows counts too, from the largest note down.
        for (int i = 0; i < sheet->cashPanel->ChildCount(); ++i)
            if (CashFlow* flow = sheet->cashPanel->Child(i)->Get<CashFlow>()) notes.push_back(flow->noteValue);
        EXPECT_EQ(notes, (std::vector<int>{1000, 500, 100, 50, 20, 10, 5}));
        EXPECT_TRUE(app.Texts("WARN").empty());
    }
}

TEST(AssetSheetTest, AUtilityIsOwnedOrMortgagedButNeverBuiltOn) {
    EndGameTable app;
    AssetSheet* sheet = app.OpenSheet("blue");
    ASSERT_TRUE(app.ShowTitleDeeds(sheet));
    // Entry 23 is the first of the six that take no buildings.
    ASSERT_TRUE(app.TapEntry(sheet, 23));
    ASSERT_TRUE(app.TapIn(sheet, "propertyYesBtn"));
    EXPECT_FALSE(sheet->houseBtnObj->Get<kt::Button>()->Interactable());
    EXPECT_FALSE(sheet->hotelBtnObj->Get<kt::Button>()->Interactable());
    ASSERT_TRUE(app.TapIn(sheet, "mortgageBtnObj"));
    ASSERT_TRUE(app.TapIn(sheet, "BuildingPanelClosed"));
    // The price comes from the edition here, so the total is compared with the entry's own
    // mortgage value.
    EXPECT_EQ(sheet->totalMortgageAmount, app.Entry(sheet, 23)->mortgageValue);
    EXPECT_EQ(sheet->totalMG, 1);
}

namespace {

// What the two sheets' totals must agree with after any step.
void CheckSheets(EndGameTable& app, const std::vector<AssetSheet*>& sheets, int step) {
    std::set<std::pair<std::string, int>> owned;
    std::set<int> claimed;
    for (AssetSheet* sheet : sheets) {
        int td = 0, mg = 0, tdAmount = 0, mgAmount = 0, cash = 0;
        for (int i = 1; i <= 28; ++i) {
            PropertyFlow* e = app.Entry(sheet, i);
            // The house count rests at 1, not 0, even on an entry nobody owns or one with a hotel.
            ASSERT_GE(e->houseAmount, 1) << step;
            ASSERT_LE(e->houseAmount, 4) << step;
            if (!e->owned) {
                ASSERT_EQ(e->finalValue, 0) << step;
                continue;
            }
            // claimed is shared by the sheets, so the insert fails when a second sheet owns the
            // same title deed.
            ASSERT_TRUE(claimed.insert(i).second) << "title deed " << i << " owned twice at step " << step;
            owned.insert({sheet->element->name, i});
            if (e->mortgage) {
                // A mortgaged entry counts under mortgages and not under title deeds, so no entry
                // adds to both totals.
                ++mg;
                mgAmount += e->finalValue;
                ASSERT_EQ(e->finalValue, e->mortgageValue) << step;
            } else {
                ++td;
                tdAmount += e->finalValue;
                // A hotel takes the place of the houses instead of adding to them. At land 2000
                // and 1000 a house, three houses give 5000; with neither house nor hotel the land
                // counts alone.
                const int expected = e->propertyValue + (e->hotel ? e->hotelValue : e->house ? e->houseAmount * e->houseValue : 0);
                ASSERT_EQ(e->finalValue, expected) << step;
            }
        }
        for (int i = 0; i < sheet->cashPanel->ChildCount(); ++i)
            if (CashFlow* flow = sheet->cashPanel->Child(i)->Get<CashFlow>()) {
                ASSERT_GE(flow->noteAmount, 0) << step;
                cash += flow->noteAmount * flow->noteValue;
            }
        ASSERT_EQ(sheet->totalTD, td) << step;
        ASSERT_EQ(sheet->totalMG, mg) << step;
        ASSERT_EQ(sheet->totalCashAmount, cash) << step;
        // While the panel is open the amounts may lag behind the entries, so they are compared
        // after it has closed. The counts above must hold at any time.
        if (!sheet->buildingPanel->ActiveSelf()) {
            ASSERT_EQ(sheet->totalTDAmount, tdAmount) << step;
            ASSERT_EQ(sheet->totalMortgageAmount, mgAmount) << step;
        }
    }
    std::set<std::pair<std::string, int>> taken;
    for (const TakenTitle& t : app.Calc()->takenTitles) taken.insert({t.owner, t.index});
    ASSERT_EQ(taken, owned) << step;
    // The set hides repeats, so the sizes are compared as well to catch a title deed listed twice
    // for one owner.
    ASSERT_EQ(app.Calc()->takenTitles.size(), owned.size()) << step;
}

}  // namespace

TEST(AssetSheetTest, RandomTapsKeepTotalsCountsAndOwnersTrue) {
    EndGameTable app({"ClsBlue", "ClsRed"});
    // A fixed seed makes the walk the same on each run, so a step number in a failure can be
    // reached again.
    std::mt19937 random(15);
    // The remainder is used because the standard fixes the output of mt19937 but not that of its
    // distributions.
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Plus comes up more often, so that houses reach four before the panel closes.
    const char* panelTaps[] = {"propertyYesBtn", "propertyNoBtn", "houseBtnObj", "hotelBtnObj", "mortgageBtnObj",
                               "houseAddBtn",    "houseAddBtn",   "houseAddBtn", "houseRemoveBtn", "BuildingPanelClosed"};
    const char* notes[] = {"1000", "500", "100", "50", "20", "10", "5"};
    std::vector<AssetSheet*> sheets;
    AssetSheet* onShow = nullptr;
    bool fourHouses = false, hotel = false, mortgage = false, bothClaim = false;
    for (int step = 0; step < 4000; ++step) {
        if (!onShow) {
            onShow = app.OpenSheet(pick(2) ? "blue" : "red");
            ASSERT_TRUE(onShow);
            // Opening a player's sheet again gives the same pointer, and listing it twice would
            // make its deeds look owned twice.
            if (std::find(sheets.begin(), sheets.end(), onShow) == sheets.end()) sheets.push_back(onShow);
        } else if (onShow->buildingPanel->ActiveSelf()) {
            // The result is ignored, since many of these taps meet a button that is off. Refused
            // taps must leave the totals true as well.
            app.TapIn(onShow, panelTaps[pick(10)]);
        } else {
            switch (pick(10)) {
                case 0: app.TapIn(onShow, pick(2) ? "cashPanelBtn" : "propertyPanelBtn"); break;
                case 1:
                // Plus is drawn two times in three, so the note counts tend to grow instead of
                // hovering at zero.
                case 2: app.TapIn(onShow, std::string(notes[pick(7)]) + (pick(3) ? "/Plus" : "/Minus")); break;
                case 3: {
                    PlayerCard* card = onShow->activePlayer.get();
                    // Read before Finish and compared with the card after it. The building panel
                    // is closed on this branch, so the amounts have caught up with the entries.
                    const int cash = onShow->totalCashAmount, deeds = onShow->totalTDAmount;
                    const int mortgages = onShow->totalMortgageAmount;
                    ASSERT_TRUE(app.Finish(onShow));
                    ASSERT_EQ(card->totalValue, cash + deeds + mortgages);
                    onShow = nullptr;
                    break;
                }
                // Six draws in ten land here, since most states can be reached through the title
                // deeds alone.
                default:
                    if (app.ShowTitleDeeds(onShow)) app.TapEntry(onShow, 1 + pick(28));
            }
        }
        CheckSheets(app, sheets, step);
        // Stops at the first broken step; going on would bury it under failures that follow from
        // it.
        if (HasFatalFailure()) return;
        std::set<std::string> owners;
        for (const TakenTitle& t : app.Calc()->takenTitles) owners.insert(t.owner);
        // Both players must hold title deeds at the same moment, not merely one after the other.
        bothClaim = bothClaim || owners.size() == 2;
        for (AssetSheet* sheet : sheets)
            for (int i = 1; i <= 28; ++i) {
                PropertyFlow* e = app.Entry(sheet, i);
                // The flags gather what the walk has seen. Without them a walk that never built or
                // mortgaged anything would pass with nothing tested.
                fourHouses = fourHouses || (e->house && e->houseAmount == 4);
                hotel = hotel || e->hotel;
                mortgage = mortgage || e->mortgage;
            }
    }
    EXPECT_TRUE(fourHouses && hotel && mortgage && bothClaim) << "the walk reaches every state";
    EXPECT_TRUE(app.Texts("WARN").empty());
}
