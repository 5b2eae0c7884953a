// The Game screen on a wide window: the wheel and an open title deed side by
// side, the wheel faded and out of reach while the deed is open; on a
// portrait window the deed over the wheel, as designed.
#include "app/screens/GameSides.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "screens/economy/WheelSide.h"
#include "screens/shell/SceneLoader.h"
#include "screens/shell/UIManager.h"
#include "support/AppHarness.h"

namespace {

kt::Engine::Viewport Window(float w, float h) { return {.width = w, .height = h}; }

bool Shown(const kt::Ref<kt::Element>& e) { return e && e->ActiveInHierarchy(); }

}  // namespace

TEST(GameSides, AWideWindowLaysTheWheelAndTheTitleDeedSideBySide) {
    AppHarness game(AppHarness::OnGame());
    game.engine.SetViewport(Window(915, 412));
    game.loop.Frame();
    SceneLoader* scene = game.Scene();
    ASSERT_TRUE(game.engine.WideScreen());
    ASSERT_TRUE(game.Tap(game.WheelButton(1)));
    game.Advance(8);
    game.engine.UpdateLayout();
    const kt::Rect wheel = scene->wheel->colorButtonsParent->WorldRect();
    const kt::Rect deed = game.TitleDeed()->WorldRect();
    EXPECT_LT(wheel.x + wheel.w, deed.x) << "the wheel on the left, the deed on the right";
    EXPECT_TRUE(Shown(scene->wheel->mainGameParent));
    EXPECT_TRUE(Shown(scene->wheel->salaryValue->element)) << "the START value stays in view";
    EXPECT_FALSE(game.Tap(game.WheelButton(3))) << "the wheel is out of reach while the deed is open";

    // Turned upright with the deed open: the deed over the wheel, as designed.
    game.engine.SetViewport(Window(412, 915));
    game.loop.Frame();
    EXPECT_FALSE(Shown(scene->wheel->mainGameParent));
    game.engine.SetViewport(Window(915, 412));
    game.loop.Frame();
    EXPECT_TRUE(Shown(scene->wheel->mainGameParent));

    ASSERT_TRUE(game.Tap("ExitPressed"));
    EXPECT_FALSE(Shown(scene->wheel->wheelShade));
    EXPECT_TRUE(game.Tap(game.WheelButton(3))) << "and in reach again once it closes";
}

TEST(GameSides, APortraitWindowKeepsOneColumn) {
    AppHarness game(AppHarness::OnGame());
    game.engine.SetViewport(Window(412, 915));
    game.loop.Frame();
    EXPECT_FALSE(game.engine.WideScreen());
    ASSERT_TRUE(game.Tap(game.WheelButton(1)));
    EXPECT_FALSE(Shown(game.Scene()->wheel->mainGameParent));
    EXPECT_FALSE(Shown(game.Scene()->wheel->wheelShade));
}
