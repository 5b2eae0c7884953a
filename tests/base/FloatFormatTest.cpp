/*
 * Checks the short text of a float against fixed cases and by reading it back with strtof.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/FloatFormat.h"

using namespace kt;

TEST(FloatFormat, ShortestFormReadsBackAsTheSameFloat) {
    struct Case {
        float v;
        const char* text;
    } cases[] = {{37, "37"}, {0, "0"}, {157.25f, "157.25"}, {0.3f, "0.3"}, {100, "100"},
                 {1.15f, "1.15"}, {123456792.0f, "123456790"}, {-2.5f, "-2.5"}, {16.999998f, "16.999998"}};
    // Floats near 123456792 lie 8 apart, so 123456790 still reads back as it.
    for (auto& c : cases) EXPECT_EQ(ShortestFloat(c.v), c.text);
    for (float v : {0.1f, 1e-7f, 3.4e38f, 98.76543f}) EXPECT_EQ(std::strtof(ShortestFloat(v).c_str(), nullptr), v);
}
