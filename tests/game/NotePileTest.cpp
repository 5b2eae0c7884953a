#include "game/NotePile.h"

#include <gtest/gtest.h>

#include <vector>

// Steps on a pile of 1000, 500 and 50: each accepted step is heard with the
// row's count and the total; a count that would go below 0 or an unknown row is refused.
TEST(NotePile, CountsUpAndDownNeverBelowNoNotes) {
    struct Step {
        int value, notes;
        bool accepted;
        int count, total;
    };
    const Step steps[] = {
        {50, -1, false, 0, 0},
        {500, 1, true, 1, 500},
        {500, 1, true, 2, 1000},
        {50, 1, true, 1, 1050},
        {500, -1, true, 1, 550},
        {50, -2, false, 1, 550},
        {20, 1, false, 0, 550},  // no such note
        {1000, 3, true, 3, 3550},
    };
    NotePile pile({1000, 500, 50});
    std::vector<PileChanged> heard;
    kt::Connection c = pile.changed.Connect([&](const PileChanged& e) { heard.push_back(e); });
    for (const Step& s : steps) {
        heard.clear();
        const int row = pile.RowOf(s.value);
        EXPECT_EQ(pile.Add(row, s.notes), s.accepted) << s.value << " " << s.notes;
        EXPECT_EQ(pile.Total(), s.total);
        if (row >= 0) {
            EXPECT_EQ(pile.Counts()[row], s.count);
        }
        ASSERT_EQ(heard.size(), s.accepted ? 1u : 0u);
        if (s.accepted) {
            EXPECT_EQ(heard[0].row, row);
            EXPECT_EQ(heard[0].count, s.count);
            EXPECT_EQ(heard[0].total, s.total);
        }
    }
    heard.clear();
    pile.Clear();
    EXPECT_EQ(pile.Counts(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(pile.Total(), 0);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].row, -1);
    EXPECT_FALSE(pile.Add(0, -1)) << "a cleared pile holds no notes";
}
