/*
 * Takes one priced title entry through ownership, houses, mortgage and hotel by tapping the sheet,
 * and checks the entry and the sheet's totals after every tap. The steps share one sheet, so each
 * row starts from the state the row before it left, and their order matters. Counts follow a tap
 * at once, while the amounts wait until the building panel is closed.
 */
#include "calculators/SC2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/CashFlow.h"
#include "calculators/EndGameCalc.h"
#include "calculators/PCalc.h"
#include "calculators/PropertyFlow.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "support/EndGameTable.h"

namespace {

std::string TextOf(kt::Text* t) { return t ? t->Get() : "<none>"; }

// Entry 1 priced as land 2000, a house 1000 and a hotel 3000.
PropertyFlow* PriceFirstEntry(EndGameTable& app, SC2* sheet) {
    PropertyFlow* entry = app.Entry(sheet, 1);
    entry->propertyValue = 2000;
    entry->houseValue = 1000;
    entry->hotelValue = 3000;
    entry->mortgageValue = 1000;
    return entry;
}

}  // namespace

TEST(SC2Test, OneEntryThroughHousesMortgageAndHotel) {
    EndGameTable app;
    SC2* sheet = app.OpenSheet("blue");
    ASSERT_TRUE(sheet);
    PropertyFlow* entry = PriceFirstEntry(app, sheet);
    ASSERT_TRUE(app.ShowTitleDeeds(sheet));

    struct Step {
        const char* tap;  // "entry" is title entry 1
        int finalValue, houses, totalTD, totalMG, totalTDAmount, totalMortgageAmount;
        const char* houseText;
    };
    // Land 2000 plus one house is 3000, plus three is 5000. The mortgage replaces that with 1000
    // and sets the houses back to 1; the hotel then gives 2000 + 3000 = 5000 with no house
    // counted. The shown count reads 1 after the panel closes, but reopening the entry brings back
    // its 3.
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
    EXPECT_FALSE(entry->mortgage || entry->house);
    EXPECT_EQ(TextOf(sheet->totalTDText), "1 OWNED:");
    EXPECT_EQ(TextOf(sheet->totalTDAmountText), "RM5000");
    EXPECT_EQ(TextOf(sheet->totalMGText), "0 MORTGAGED:");
    EXPECT_EQ(TextOf(sheet->totalMortgageAmountText), "RM0");
    // One match for three house taps: the two additions do not log it again.
    EXPECT_EQ(app.Logs("House Owned").size(), 1u);
    EXPECT_TRUE(app.Texts("WARN").empty());
}
