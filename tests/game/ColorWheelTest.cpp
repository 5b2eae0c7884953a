#include "game/ColorWheel.h"

#include <gtest/gtest.h>

#include <vector>

using Panel = ColorWheel::Panel;

TEST(ColorWheel, TheGroupsTakeEverySlotOnceInOrder) {
    std::vector<int> slots;
    for (int group = 0; group < ColorWheel::kGroupCount; ++group)
        for (int slot : ColorWheel::Slots(group)) slots.push_back(slot);
    ASSERT_EQ(slots.size(), 28u);
    for (int i = 0; i < 28; ++i) EXPECT_EQ(slots[i], i);
    EXPECT_EQ(ColorWheel::Slots(8), (std::vector<int>{22, 23}));  // the utilities
    EXPECT_EQ(ColorWheel::Slots(9), (std::vector<int>{24, 25, 26, 27}));
    EXPECT_TRUE(ColorWheel::Slots(-1).empty());
    EXPECT_TRUE(ColorWheel::Slots(ColorWheel::kGroupCount).empty());
}

TEST(ColorWheel, EachGroupOpensItsPanelAndTheSpecialLandsTheEditionsOwn) {
    const Panel ordinary[9] = {Panel::TwoLand,   Panel::ThreeLand, Panel::ThreeLand, Panel::ThreeLand, Panel::ThreeLand,
                               Panel::ThreeLand, Panel::ThreeLand, Panel::TwoLand,   Panel::Utility};
    const Panel special[6] = {Panel::Plantations, Panel::Industries,   Panel::Plantations,
                              Panel::Parks,       Panel::TransportHub, Panel::EntryPoint};
    for (int edition = 0; edition < 6; ++edition) {
        for (int group = 0; group < 9; ++group) EXPECT_EQ(ColorWheel::PanelOf(group, edition), ordinary[group]) << group;
        EXPECT_EQ(ColorWheel::PanelOf(9, edition), special[edition]) << edition;
    }
    EXPECT_STREQ(ColorWheel::panelNames[static_cast<int>(Panel::EntryPoint)], "EntryPoint");
    EXPECT_STREQ(ColorWheel::panelNames[static_cast<int>(Panel::TwoLand)], "TwoLand");
}
