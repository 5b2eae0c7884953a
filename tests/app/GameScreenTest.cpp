// The Game screen as a player reads it: the condition in force always in
// sight, the START countdown in sight in calculation mode, nothing on top of
// anything else at the top of the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/economy/EconManager.h"
#include "engine/Element.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/Texts.h"
#include "engine/TextMetrics.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/shell/SceneLoader.h"
#include "support/AppHarness.h"

namespace {

// A null element counts as not shown, so callers may pass a lookup's result unchecked.
bool Shown(const kt::Element* e) { return e && e->ActiveInHierarchy(); }

// The comparisons are strict, so rectangles that only share an edge do not overlap: with a.x = 0,
// a.w = 10 and b.x = 10, the test 10 < 10 fails.
bool Overlap(const kt::Rect& a, const kt::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

TEST(GameScreen, TheConditionInForceIsShownByItsFaceAndNameInTheLanguageInForce) {
    AppHarness game(AppHarness::OnGame());
    EconManager* econ = game.Econ();
    kt::Element* chip = game.Find("conditionIndicator");
    ASSERT_TRUE(Shown(chip));
    EXPECT_EQ(econ->conditionName->Get(), "The economy is stable");
    EXPECT_EQ(econ->conditionFace->Picture(), "face_0");
    for (int change = 0; change < 4; ++change) {
        // Counted before the wait, so lines from earlier changes cannot end it: with 2 logged
        // already, it runs until there is a third.
        const size_t before = game.Logs("current condition: ").size();
        ASSERT_TRUE(game.RunUntil([&] { return game.Logs("current condition: ").size() > before; }, 300));
        const int cond = econ->currentCondition;
        EXPECT_EQ(econ->conditionName->Get(), TextOf(TextId::ConditionName, Language::Eng, static_cast<size_t>(cond)));
        EXPECT_EQ(econ->conditionFace->Picture(), "face_" + std::to_string(cond));
    }
    // No time passes between the switch and the check, so the switch itself has to rewrite the
    // name, without waiting for the next change of condition.
    game.Prefs()->SwitchLanguage();
    EXPECT_EQ(econ->conditionName->Get(), TextOf(TextId::ConditionName, Language::BM, static_cast<size_t>(econ->currentCondition)));

    // Every name, in either language, fits the indicator.
    kt::Text* name = econ->conditionName.get();
    // Read once, before the loop replaces the text, so that all the names are measured against the
    // same box.
    const kt::Vec2 box = name->element->Layout().size;
    for (size_t cond = 0; cond < econ->conditions.size(); ++cond)
        for (Language language : {Language::Eng, Language::BM}) {
            const std::string& text = TextOf(TextId::ConditionName, language, cond);
            name->Set(text);
            // The box's width goes in and the text's height comes out, so a name too long for its
            // lines shows up as a height above box.y.
            EXPECT_LE(kt::TextHeight(*name, box.x), box.y) << text;
        }
}

// The calculator's banner covers the START value; the countdown before a
// change is drawn over it, in the place of the banner's face.
TEST(GameScreen, TheStartCountdownStaysInSightInCalculationMode) {
    AppHarness game(AppHarness::OnGame());
    SceneLoader* scene = game.Scene();
    game.Advance(10);
    ASSERT_TRUE(game.Tap("mortgageButton"));
    ASSERT_TRUE(scene->calculation);
    kt::Element* badge = game.Econ()->salaryCountdownRound.get();
    ASSERT_TRUE(game.RunUntil([&] { return Shown(badge); }, 400));
    kt::Element* banner = scene->calcReminder.get();
    ASSERT_TRUE(Shown(banner));
    // Sibling indexes can be compared only under one parent, so this has to hold before the
    // drawing order below means anything.
    ASSERT_EQ(badge->Parent(), banner->Parent());
    EXPECT_GT(badge->SiblingIndex(), banner->SiblingIndex()) << "drawn over the banner";
    EXPECT_FALSE(Shown(scene->calcEmojiImg->element)) << "the banner's face gives way";
    // The badge has only just appeared; the layout is brought up to date before positions are
    // read.
    game.engine.UpdateLayout();
    for (const char* part : {"Title", "Subtitle", "calcCondText"})
        EXPECT_FALSE(Overlap(badge->WorldRect(), banner->FindChild(part)->WorldRect())) << part;
    // The second half of the exchange: once the badge goes, the face must be back in its place.
    ASSERT_TRUE(game.RunUntil([&] { return !Shown(badge); }, 12));
    EXPECT_TRUE(Shown(scene->calcEmojiImg->element));
}

// Measures the condition indicator against each of the other parts in turn, not those parts
// against one another. The tap comes first, so that the banner of calculation mode is among them.
TEST(GameScreen, TheTopOfTheScreenKeepsItsPartsApartInCalculationModeToo) {
    AppHarness game(AppHarness::OnGame());
    game.Advance(10);
    ASSERT_TRUE(game.Tap("mortgageButton"));
    game.engine.UpdateLayout();
    const kt::Rect chip = game.Find("conditionIndicator")->WorldRect();
    for (const char* other : {"playScreenTitle", "TogglePause", "OpenHistory", "OpenInfo", "ToggleMute", "calcReminder",
                              "startValueAnim"}) {
        kt::Element* e = game.Find(other, false);
        // Stops the test at a part that is not found, before its rectangle is read through a null
        // pointer.
        ASSERT_TRUE(e) << other;
        EXPECT_FALSE(Overlap(chip, e->WorldRect())) << other;
    }
}
