/*
 * Runs GroupThousands over a table of amounts and compares the whole text, so a misplaced comma or
 * sign fails the row of that amount.
 */
#include "game/MoneyText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(MoneyText, DigitsAreGroupedByThousandsAndSmallAmountsReadAsThey) {
    struct Case {
        int64_t amount;
        const char* text;
    };
    // The smallest int64_t has no positive counterpart, so its row catches a conversion that
    // simply negates the amount.
    const Case cases[] = {
        {0, "0"},
        {5, "5"},
        {999, "999"},
        {1000, "1,000"},
        {15000, "15,000"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {-5, "-5"},
        {-999, "-999"},
        {-1000, "-1,000"},
        {-1234567, "-1,234,567"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) EXPECT_EQ(GroupThousands(c.amount), c.text) << c.amount;
}

}  // namespace
