/*
 * Checks the estimate of how far the host's clock is ahead, made from timed round trips. A
 * sample's offset is the host's time less the midpoint of sending and receiving, and the sample
 * with the shortest trip among the recent ones decides. A guess serves until the first valid
 * sample.
 */
#include "game/ClockOffset.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

struct Sample {
    double sent, host, received;
};

struct OffsetCase {
    const char* name;
    std::vector<Sample> samples;
    double offset;
    double roundTrip;
};

// The host's clock is 1000 s ahead; the way out and back take what each sample says.
const OffsetCase kCases[] = {
    {"one even trip", {{10, 1010.05, 10.1}}, 1000, 0.1},
    {"the shortest trip wins", {{10, 1010.3, 10.4}, {11, 1011.01, 11.02}, {12, 1012.2, 12.5}}, 1000, 0.02},
    {"a trip slow one way bends its sample", {{10, 1010.08, 10.1}}, 1000.03, 0.1},
    {"the shortest of the last eight",
     {{1, 1001.001, 1.002}, {2, 2002.1, 2.2}, {3, 2003.1, 3.2}, {4, 2004.1, 4.2}, {5, 2005.1, 5.2},
      {6, 2006.1, 6.2}, {7, 2007.1, 7.2}, {8, 2008.05, 8.15}, {9, 2009.1, 9.2}},
     1999.975, 0.15},
    {"a trip backwards in time is left out", {{10, 1010.05, 10.1}, {20, 3000, 19.9}}, 1000, 0.1},
    {"a trip of no time", {{10, 1010, 10}}, 1000, 0},
};

TEST(ClockOffset, TakesTheSampleOfTheShortestRecentRoundTrip) {
    for (const OffsetCase& c : kCases) {
        ClockOffset offset;
        // In the nine-sample case the 0.002 s trip has dropped out, so the 0.15 s one wins:
        // 2008.05 - 8.075 = 1999.975.
        for (const Sample& s : c.samples) offset.Add(s.sent, s.host, s.received);
        EXPECT_TRUE(offset.Measured()) << c.name;
        EXPECT_NEAR(offset.Offset(), c.offset, 1e-9) << c.name;
        EXPECT_NEAR(offset.RoundTrip(), c.roundTrip, 1e-9) << c.name;
        EXPECT_LE(offset.Samples(), ClockOffset::kSamples) << c.name;
    }
}

TEST(ClockOffset, AGuessStandsInOnlyUntilARoundTripIsMeasured) {
    ClockOffset offset;
    EXPECT_FALSE(offset.Known());
    offset.Guess(1005, 5);
    EXPECT_TRUE(offset.Known());
    EXPECT_FALSE(offset.Measured());
    EXPECT_DOUBLE_EQ(offset.Offset(), 1000);
    // Times that are not finite are refused and leave the guess standing.
    EXPECT_FALSE(offset.Add(10, std::numeric_limits<double>::quiet_NaN(), 10.1));
    EXPECT_FALSE(offset.Add(10, 1010, std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(offset.Measured());
    ASSERT_TRUE(offset.Add(10, 1500.05, 10.1));
    offset.Guess(3000, 20);
    // 1500.05 - 10.05 = 1490; the later guess, which would give 2980, is ignored.
    EXPECT_DOUBLE_EQ(offset.Offset(), 1490);
}

}  // namespace
