#include "game/Edition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Resources.h"
#include "game/ColorWheel.h"
#include "game/TitleDeedFigures.h"

using kt::Color32;

namespace {

// The packed file of `edition`, read into a fresh edition.
Edition Read(int edition) {
    Edition e;
    const std::string* text = kt::FindResource(Edition::files[edition]);
    EXPECT_NE(text, nullptr) << Edition::files[edition];
    std::vector<std::string> lines;
    std::string problem;
    EXPECT_TRUE(text && e.Read(*text, lines, problem)) << problem;
    return e;
}

}  // namespace

TEST(Edition, EveryEditionsFileGivesItsCardsInOrderWithPricedFigures) {
    for (int edition = 0; edition < 6; ++edition) {
        SCOPED_TRACE(Edition::files[edition]);
        const Edition e = Read(edition);
        ASSERT_EQ(e.Deeds().size(), static_cast<size_t>(Edition::kDeedCount));
        for (int slot = 0; slot < Edition::kDeedCount; ++slot) {
            const TitleDeedLands& d = e.Deeds()[slot];
            EXPECT_EQ(d.cardIndex, slot + 1);
            EXPECT_FALSE(d.townName.empty()) << slot;
            const TitleDeedFigures f = TitleDeedFigures::Printed(d);
            EXPECT_GT(f.landCost, 0) << slot;
            EXPECT_GT(f.mortgage, 0) << slot;
            EXPECT_GT(f.landRent[0], 0) << slot;
        }
    }
}

// Group k of the wheel is painted with colour k: its lands share that colour and no other group has it.
TEST(Edition, EveryEditionsColoursAreTheWheelsGroupsInOrder) {
    for (int edition = 0; edition < 6; ++edition) {
        SCOPED_TRACE(Edition::files[edition]);
        const Edition e = Read(edition);
        ASSERT_EQ(e.Colors().size(), static_cast<size_t>(ColorWheel::kGroupCount));
        for (int group = 0; group < ColorWheel::kGroupCount; ++group)
            for (int slot : ColorWheel::Slots(group)) EXPECT_EQ(e.Deeds()[slot].tdColor, e.Colors()[group]) << slot;
    }
}

TEST(Edition, ABrokenFileChangesNothingAndSaysWhere) {
    Edition e = Read(3);
    const std::vector<TitleDeedLands> seaside = e.Deeds();
    const std::vector<Color32> colors = e.Colors();
    const std::string classic = *kt::FindResource(Edition::files[0]);
    // The third line cut short, the file whole around it.
    const size_t third = classic.find('\n', classic.find('\n') + 1) + 1;
    const std::string cut = classic.substr(0, third + 20) + classic.substr(classic.find('\n', third));
    const struct {
        std::string text;
        std::string problem;
    } cases[] = {
        {classic + "\n", "at line 29: line feed after the last line"},
        {"", "at line 2: missing; the file has 1 of 28 lines"},
        {cut, "at line 3: "},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines;
        std::string problem;
        EXPECT_FALSE(e.Read(c.text, lines, problem));
        EXPECT_EQ(problem.substr(0, c.problem.size()), c.problem) << problem;
        EXPECT_EQ(e.Deeds(), seaside);
        EXPECT_EQ(e.Colors(), colors);
    }
}

TEST(Edition, AReplacedDeedRecountsTheColours) {
    Edition e = Read(0);
    ASSERT_EQ(e.Colors().size(), 10u);
    // The first group's second land takes the second group's colour: the first group's colour stays first.
    TitleDeedLands moved = e.Deeds()[1];
    moved.tdColor = e.Deeds()[2].tdColor;
    e.SetDeed(1, moved);
    EXPECT_EQ(e.Deeds()[1], moved);
    EXPECT_EQ(e.Colors().size(), 10u);
    // Both lands of the first group in the second's colour: one colour fewer.
    TitleDeedLands first = e.Deeds()[0];
    first.tdColor = moved.tdColor;
    e.SetDeed(0, first);
    EXPECT_EQ(e.Colors().size(), 9u);
    EXPECT_EQ(e.Colors().front(), moved.tdColor);
}
