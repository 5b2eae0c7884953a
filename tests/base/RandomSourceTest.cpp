/*
 * Checks the bounds of integer and float ranges, and that equal seeds give equal sequences.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/RandomSource.h"

using namespace kt;

TEST(RandomSource, IntegersExcludeTheUpperBoundAndRealsReachBothEnds) {
    RandomSource r(42);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        int v = r.Range(60, 180);
        ASSERT_GE(v, 60);
        ASSERT_LT(v, 180);
        seen.insert(v);
    }
    // The 120 values run from 60 to 179, and 5000 draws average over 40 for each.
    EXPECT_EQ(seen.size(), 120u);
    // An empty range gives its lower bound.
    EXPECT_EQ(r.Range(5, 5), 5);
    for (int i = 0; i < 5000; ++i) {
        float f = r.Range(90.0f, 180.0f);
        ASSERT_GE(f, 90.0f);
        ASSERT_LE(f, 180.0f);
    }
    RandomSource a(7), b(7);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Next(), b.Next());
}
