/*
 * Drives the dropdown with taps on a started calculation and reads its progress from the
 * container's vertical scale, 0 folded and 1 unfolded. The first test advances the clock by single
 * frames to catch the panel on its way. The second compares the rent reminder's rows with the
 * title deed's figures for three wheel groups.
 */
#include "screens/calculators/MortgageDropdown.h"

#include <gtest/gtest.h>

#include "engine/Element.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "screens/calculators/MortgageCalculator.h"
#include "screens/economy/TitleDeedPanel.h"
#include "support/CalcHarness.h"

using kt::Element;

namespace {

float Unfolded(MortgageDropdown* dropdown) { return dropdown->container->Layout().scale.y; }

}  // namespace

TEST(MortgageDropdown, UnfoldsAndFoldsFrameByFrameWithOneCueAndIgnoresTapsOnTheWay) {
    CalcHarness game;
    ASSERT_TRUE(game.StartCalculation(1));
    Element* section = game.Calc()->element;
    auto* dropdown = section->FindDeep("RentDropdown")->Get<MortgageDropdown>();
    Element* opener = section->FindDeep("OpenDropdown");
    EXPECT_EQ(Unfolded(dropdown), 0);
    game.events.clear();

    ASSERT_TRUE(game.Tap(opener));
    EXPECT_EQ(Unfolded(dropdown), 0) << "the tap's own frame does not move it";
    game.Advance(kt::Engine::kFrame);
    // From 0 the gap to 1 is whole, so 12 x 1/60 s gives 0.2. At that rate four frames would reach
    // 1 - 0.8^4 = 0.59, inside the bounds checked next.
    EXPECT_NEAR(Unfolded(dropdown), 0.2f, 1e-4f) << "12 x one frame of the gap";
    game.Advance(3 * kt::Engine::kFrame);
    const float midway = Unfolded(dropdown);
    EXPECT_GT(midway, 0.2f);
    EXPECT_LT(midway, 1);
    // This tap lands while the panel is still moving. Had it counted, the panel would turn back or
    // a second cue would sound; instead it ends at exactly 1 with one cue.
    ASSERT_TRUE(game.Tap(opener));
    game.Advance(1);
    EXPECT_EQ(Unfolded(dropdown), 1);
    EXPECT_EQ(dropdown->container->Layout().scale.x, 1);
    EXPECT_FALSE(dropdown->opendropdown);
    EXPECT_EQ(game.SoundTimes("nextPreviousPressed").size(), 1u);

    ASSERT_TRUE(game.Tap(opener));
    game.Advance(1);
    EXPECT_EQ(Unfolded(dropdown), 0);
    EXPECT_FALSE(dropdown->closedropdown);
    EXPECT_EQ(game.SoundTimes("nextPreviousPressed").size(), 2u);
}

TEST(MortgageDropdown, TheRentReminderListsTheGroupsRents) {
    struct Case {
        int wheel;
        std::vector<int> keys;
    };
    const Case cases[] = {{0, {3, 4, 7, 8, 9, 10, 11}}, {1, {3, 4, 5, 7, 8, 9, 10, 11}}, {9, {3, 4, 5, 6}}};
    for (const Case& c : cases) {
        CalcHarness game(false, 0, c.wheel != 9);
        ASSERT_TRUE(game.StartCalculation(c.wheel));
        Element* rents = game.Calc()->reminderParent;
        // Walks the whole key range so that a surplus row fails as well as a missing one.
        for (int key = 3; key <= 11; ++key) {
            Element* row = rents->FindDeep("Rent" + std::to_string(key));
            const bool listed = std::find(c.keys.begin(), c.keys.end(), key) != c.keys.end();
            ASSERT_EQ(row != nullptr, listed) << c.wheel << " key " << key;
            if (row) {
                // The number in a row's name doubles as the enum value, so the two numberings must
                // stay in step.
                const auto figure = static_cast<TitleDeedFigures::Figure>(key);
                EXPECT_EQ(row->Get<kt::Text>()->Get(), std::to_string(game.TitleDeedLoad()->figures.Value(figure)));
            }
        }
        EXPECT_EQ(game.Calc()->element->FindDeep("OpenDropdown")->GetInChildren<kt::Text>()->Get(),
                  c.wheel != 9 ? "RENT" : "SEWA");
    }
}
