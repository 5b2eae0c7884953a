#include "screens/kit/SkipHint.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Text.h"
#include "screens/shell/SceneLoader.h"
#include "support/AppHarness.h"
#include "support/ModeSelection.h"

using kt::Element;

namespace {

constexpr double kFrame = 1.0 / 60;

bool Shown(const Element* e) { return e && e->ActiveInHierarchy(); }

Element* HintOf(const AppHarness& app, const std::string& skip) {
    Element* button = app.Find(skip);
    return button ? button->FindChild("SkipHint") : nullptr;
}

std::string HintText(Element* hint) { return hint->FindChild("Label")->Get<kt::Text>()->Get(); }

AppHarness::Options Later(bool english) {
    return {.stored = {kTutorialDone, {"English", 's', english ? "true" : "false"}}};
}

// Each wait of a launch that a tap skips, reached on a phone that has never
// skipped one; `reach` returns when the wait began.
struct Wait {
    const char* name;
    const char* skip;
    bool english;
    std::function<double(AppHarness&)> reach;
};

double Logo(AppHarness&) { return 0; }

double Entrance(AppHarness& app) {
    app.PassLogo();
    return app.OpenedAt("Selection");
}

double Intro(AppHarness& app) {
    app.PassLogo();
    app.Advance(13.3);
    if (!app.ChooseNormalPlay("Grand") || !app.RunUntilScreen("Animation", 2)) return -1;
    return app.OpenedAt("Animation");
}

double News(AppHarness& app) {
    app.Open("Game");
    app.Advance(1);
    if (!app.Tap(app.WheelButton(1))) return -1;
    return app.Now();
}

}  // namespace

// A second into the wait "Tap to skip" shows at its foot, in the language in
// force; the tap skips, takes the hint with it and is kept: no hint again.
TEST(SkipHintTest, EveryWaitOfALaunchSaysATapSkipsItUntilOneIsSkipped) {
    const Wait waits[] = {
        {"logo", "SkipLogo", true, Logo},
        {"logo, BM", "SkipLogo", false, Logo},
        {"Selection entrance", "SkipEntrance", true, Entrance},
        {"edition intro", "SkipIntro", false, Intro},
        {"news of a colour", "SkipNews", true, News},
        {"news of a colour, BM", "SkipNews", false, News},
    };
    const kt::Engine::Viewport phones[] = {{.width = 360, .height = 640}, {.width = 915, .height = 412}};
    for (const Wait& wait : waits) {
        for (const kt::Engine::Viewport& phone : phones) {
            SCOPED_TRACE(std::string(wait.name) + (phone.width > phone.height ? ", sideways" : ", upright"));
            AppHarness app(Later(wait.english));
            app.engine.SetViewport(phone);
            const double began = wait.reach(app);
            ASSERT_GE(began, 0);
            app.AdvanceTo(began + SkipHint::kDelay - 0.1);
            Element* hint = HintOf(app, wait.skip);
            ASSERT_TRUE(hint) << "the skip is on show";
            EXPECT_FALSE(Shown(hint));
            app.AdvanceTo(began + SkipHint::kDelay + 0.1);
            ASSERT_TRUE(Shown(hint));
            EXPECT_EQ(HintText(hint), wait.english ? "Tap to skip" : "Ketik untuk langkau");
            app.engine.UpdateLayout();
            const kt::Rect at = hint->WorldRect(), screen = app.engine.ScreenRect();
            EXPECT_GT(at.y + at.h, screen.y + screen.h - 100) << "at the foot of the screen";
            EXPECT_LE(at.y + at.h, screen.y + screen.h);
            EXPECT_GE(at.x, screen.x);
            EXPECT_LE(at.x + at.w, screen.x + screen.w);
            EXPECT_FALSE(app.engine.Store().Has(SkipHint::kStoreKey));
            ASSERT_TRUE(app.Tap(wait.skip));
            EXPECT_FALSE(Shown(hint));
            EXPECT_EQ(app.engine.Store().GetString(SkipHint::kStoreKey), "True");
        }
    }
}

// Once a wait has been skipped, no later wait of this run or of the next says
// it again; the waits themselves keep their lengths.
TEST(SkipHintTest, OnceAWaitIsSkippedNoHintComesAgainNotEvenAfterARelaunch) {
    AppHarness app(Later(true));
    app.Advance(1.5);
    ASSERT_TRUE(Shown(HintOf(app, "SkipLogo")));
    ASSERT_TRUE(app.Tap("SkipLogo"));
    ASSERT_TRUE(app.RunUntilScreen("Selection", 1.1));
    const double opened = app.Now();
    for (double t : {1.1, 5.0, 12.0}) {
        app.AdvanceTo(opened + t);
        ASSERT_TRUE(app.Find("SkipEntrance"));
        EXPECT_FALSE(Shown(HintOf(app, "SkipEntrance"))) << t;
    }

    AppHarness::Options again;
    again.store = app.engine.Store().Serialize();
    AppHarness next(again);
    next.Advance(3);
    ASSERT_TRUE(next.Find("SkipLogo"));
    EXPECT_FALSE(Shown(HintOf(next, "SkipLogo")));
    next.PassLogo();
    EXPECT_NEAR(next.OpenedAt("Selection"), 10.7, 2 * kFrame) << "the logo holds its time without a tap";
    next.Advance(1.5);
    EXPECT_FALSE(Shown(HintOf(next, "SkipEntrance")));
    EXPECT_TRUE(next.Texts("WARN").empty());
}

// The token reveal is a wait like the others: a tap on the tokens while they
// appear lays them all out at once, ready for taps, and says so the first time.
TEST(SkipHintTest, ATapSkipsTheTokenRevealOfAQuickPlay) {
    ModeSelection app;
    ASSERT_TRUE(app.ChooseCount(4));
    ASSERT_TRUE(app.Tap("QuickPlay"));
    ASSERT_TRUE(app.Tap("nextButton"));
    const double next = app.Now();
    app.AdvanceTo(next + 1.1);
    Element* hint = HintOf(app, "Cover");
    ASSERT_TRUE(Shown(hint));
    EXPECT_EQ(HintText(hint), "Tap to skip");
    ASSERT_TRUE(app.Tap("Cover"));
    EXPECT_FALSE(app.Find("Cover")) << "the tokens take taps now";
    EXPECT_FALSE(app.Find("reminder"));
    EXPECT_EQ(app.engine.Store().GetString(SkipHint::kStoreKey), "True");
    Element* layout = app.Find("chosingParent")->Child(0);
    for (int slot = 0; slot < layout->ChildCount(); ++slot) EXPECT_TRUE(layout->Child(slot)->ActiveSelf()) << slot;
    app.Advance(1);
    EXPECT_FALSE(app.Find("reminder")) << "the skipped reveal's own steps do nothing later";
    app.Advance(5);
    EXPECT_FALSE(app.Find("Cover"));
    EXPECT_FALSE(app.PickToken().empty());
}
