/*
 * Checks how PriceRule turns a printed figure into a shown one: multiply in single precision, drop
 * the fraction, then round to tens. One table crosses sample figures with the multipliers, and two
 * narrower tests pin down the floor and the rounding separately.
 */
#include "game/PriceRule.h"

#include <gtest/gtest.h>

namespace {

// The seven conditions' multipliers, as single-precision floats.
constexpr float kMultipliers[7] = {1.0f, 1.15f, 1.3f, 1.45f, 0.85f, 0.7f, 0.55f};

// Shown value of a printed figure under each of the seven conditions.
struct VectorRow {
    int base;
    // Indexed like kMultipliers, so shown[2] is the figure under 1.3.
    int shown[7];
};

// For instance 25 x 1.45 = 36.25 -> 36 -> 40, and 25 under 1.0 still rounds up to 30.
const VectorRow kVectors[] = {
    {10, {10, 10, 10, 10, 10, 10, 10}},
    {25, {30, 30, 30, 40, 20, 20, 10}},
    {90, {90, 100, 120, 130, 80, 60, 50}},
    {100, {100, 120, 130, 150, 90, 70, 60}},
    {180, {180, 210, 230, 260, 150, 130, 100}},
    {350, {350, 400, 450, 510, 300, 250, 190}},
    {1500, {1500, 1730, 1950, 2180, 1280, 1050, 830}},
    {0, {0, 0, 0, 0, 0, 0, 0}},
};

}  // namespace

TEST(PriceRule, VectorTableUnderTheSevenConditions) {
    for (const VectorRow& row : kVectors)
        for (int cond = 0; cond < 7; ++cond)
            EXPECT_EQ(PriceRule::Scaled(row.base, kMultipliers[cond]), row.shown[cond])
                << "base " << row.base << " condition " << cond;
}

TEST(PriceRule, SinglePrecisionProductIsFlooredBeforeRounding) {
    // 350 x 1.29999995 = 454.99997 -> 454 -> 450 (exact arithmetic would show 460).
    EXPECT_EQ(PriceRule::Scaled(350, kMultipliers[2]), 450);
    // 180 x 1.3 = 233.99998 -> 230; 90 x 1.3 = 116.99999 -> 116 -> 120.
    EXPECT_EQ(PriceRule::Scaled(180, kMultipliers[2]), 230);
    EXPECT_EQ(PriceRule::Scaled(90, kMultipliers[2]), 120);
}

// A last digit of 5 goes up, as in 1235 -> 1240, and a 4 goes down; the negative amount -7 comes
// back unrounded.
TEST(PriceRule, RoundsOnTheLastDigit) {
    const struct {
        int amount;
        int rounded;
    } cases[] = {{0, 0}, {1, 0}, {4, 0}, {5, 10}, {9, 10}, {10, 10}, {1234, 1230}, {1235, 1240}, {-7, -7}};
    for (const auto& c : cases) EXPECT_EQ(PriceRule::RoundToTens(c.amount), c.rounded) << c.amount;
}
