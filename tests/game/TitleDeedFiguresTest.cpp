/*
 * Checks the path from a TitleDeedLands record to the figures on the panel. Printed copies the
 * record's fields and works out the hotel cost, Scaled applies a condition's multiplier to the
 * result, and Value reads a figure by its enum number. The sample deed gives each figure its own
 * value, so two swapped fields can't pass unnoticed.
 */
#include "game/TitleDeedFigures.h"

#include <gtest/gtest.h>

#include "game/TitleDeedLands.h"

namespace {

using Figure = TitleDeedFigures::Figure;

// A deed whose every figure is different, so a figure read from the wrong field shows.
TitleDeedLands Card() {
    TitleDeedLands d;
    d.purchase = 1010;
    d.buildHouse = 520;
    // 2504 / 5 = 500.8, so the 500 also depends on the fraction being dropped.
    d.buildHotel = 2504;  // a hotel cost of 500
    d.oneLandRent = 30;
    d.twoLandRent = 60;
    d.threeLandRent = 90;
    d.fourLandRent = 120;
    d.oneHouseRent = 150;
    d.twoHouseRent = 450;
    d.threeHouseRent = 1350;
    d.fourHouseRent = 1600;
    d.hotelRent = 1900;
    d.mortgage = 505;
    d.interest = 51;
    return d;
}

}  // namespace

TEST(TitleDeedFigures, EachFigureComesFromItsFieldInThePanelsOrder) {
    // Each row reaches a figure in two ways, by its named member and by its enum value through
    // Value, and both must give the printed number.
    const TitleDeedFigures f = TitleDeedFigures::Printed(Card());
    const struct {
        Figure figure;
        int named;
        int printed;
    } cases[] = {
        {Figure::LandCost, f.landCost, 1010},        {Figure::HouseCost, f.houseCost, 520},
        {Figure::HotelCost, f.hotelCost, 500},       {Figure::OneLandRent, f.landRent[0], 30},
        {Figure::TwoLandRent, f.landRent[1], 60},    {Figure::ThreeLandRent, f.landRent[2], 90},
        {Figure::FourLandRent, f.landRent[3], 120},  {Figure::OneHouseRent, f.houseRent[0], 150},
        {Figure::TwoHouseRent, f.houseRent[1], 450}, {Figure::ThreeHouseRent, f.houseRent[2], 1350},
        {Figure::FourHouseRent, f.houseRent[3], 1600}, {Figure::HotelRent, f.hotelRent, 1900},
        {Figure::Mortgage, f.mortgage, 505},         {Figure::Interest, f.interest, 51},
    };
    // A figure added to the enum and to kCount without a row here stops the build.
    static_assert(sizeof(cases) / sizeof(cases[0]) == TitleDeedFigures::kCount);
    for (int k = 0; k < TitleDeedFigures::kCount; ++k) {
        // The rows are in panel order, so this fixes the enum's numbers as 0 to 13; reordering the
        // enum would break code that counts through the figures.
        EXPECT_EQ(static_cast<int>(cases[k].figure), k);
        EXPECT_EQ(cases[k].named, cases[k].printed) << "figure " << k;
        EXPECT_EQ(f.Value(cases[k].figure), cases[k].printed) << "figure " << k;
    }
}

TEST(TitleDeedFigures, ScalingRoundsEveryFigureOnItsOwn) {
    // Under 1.3: 1010 -> 1313 -> 1310, 505 -> 656.5 -> 660, and 1350 -> 1754.99988 in
    // single precision -> 1750, where exact arithmetic would give 1755 and 1760.
    const TitleDeedFigures f = TitleDeedFigures::Printed(Card()).Scaled(1.3f);
    EXPECT_EQ(f.landCost, 1310);
    EXPECT_EQ(f.hotelCost, 650);
    // 30 -> 39 -> 40, 60 -> 78 -> 80, 90 -> 116 -> 120 and 120 -> 156 -> 160.
    EXPECT_EQ(f.landRent, (std::array<int, 4>{40, 80, 120, 160}));
    // 150 -> 195 -> 200 and 450 -> 585 -> 590 round up from a last digit of 5.
    EXPECT_EQ(f.houseRent, (std::array<int, 4>{200, 590, 1750, 2080}));
    EXPECT_EQ(f.mortgage, 660);
    // 51 x 1.3 = 66.3 -> 66 -> 70.
    EXPECT_EQ(f.interest, 70);
    // The stable condition still rounds: 1010, 505 and 51 are not shown as printed.
    const TitleDeedFigures stable = TitleDeedFigures::Printed(Card()).Scaled(1.0f);
    EXPECT_EQ(stable.mortgage, 510);
    EXPECT_EQ(stable.interest, 50);
    EXPECT_EQ(stable.houseCost, 520);
}

// Whole-number division by five: 504 gives 100, not 101, and anything below 5, like the 4 here,
// gives a hotel cost of 0.
TEST(TitleDeedFigures, HotelCostIsOneFifthTruncated) {
    TitleDeedLands d;
    d.buildHotel = 504;
    EXPECT_EQ(TitleDeedFigures::Printed(d).hotelCost, 100);
    d.buildHotel = 4;
    EXPECT_EQ(TitleDeedFigures::Printed(d).hotelCost, 0);
}
