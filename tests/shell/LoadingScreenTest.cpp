#include "screens/shell/LoadingScreen.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Text.h"
#include "engine/headless/HeadlessServices.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/shell/SceneLoader.h"
#include "screens/shell/UIManager.h"
#include "support/AppHarness.h"

namespace {

// The screen switch starts at 10.2 s and the new screen comes 0.5 s later;
// frame steps may add a few frames.
constexpr double kNextScreenAt = 10.7;
constexpr double kSlack = 0.1;

struct Checkpoint {
    double time;
    std::vector<const char*> shown, hidden;
};

const Checkpoint kLogoSequence[] = {
    {0.45, {}, {"loadingText", "logoSquare", "logoRing", "logoLabel", "logoFader"}},
    {0.55, {"loadingText"}, {"logoSquare", "logoRing"}},
    {1.95, {"loadingText"}, {"logoSquare", "logoRing"}},
    {2.05, {"logoSquare", "logoRing"}, {"logoLabel"}},
    {4.15, {}, {"logoLabel"}},
    {4.3, {"logoLabel"}, {"logoFader"}},
    {5.15, {}, {"logoFader"}},
    {5.3, {"loadingText", "logoSquare", "logoRing", "logoLabel", "logoFader"}, {}},
};

void ExpectLogoSequence(AppHarness& app) {
    for (const Checkpoint& c : kLogoSequence) {
        app.AdvanceTo(c.time);
        for (const char* name : c.shown) EXPECT_TRUE(app.Find(name)) << name << " at " << c.time;
        for (const char* name : c.hidden) EXPECT_FALSE(app.Find(name)) << name << " at " << c.time;
    }
}

}  // namespace

TEST(LoadingScreenTest, FirstLaunchRunsTheLogoSilentlyThenWelcome) {
    AppHarness app;  // nothing stored: English, tutorial on
    EXPECT_EQ(app.engine.ScreenName(), "Loading");
    ExpectLogoSequence(app);
    app.AdvanceTo(kNextScreenAt - kSlack);
    EXPECT_EQ(app.engine.ScreenName(), "Loading");
    app.AdvanceTo(kNextScreenAt + kSlack);
    EXPECT_EQ(app.engine.ScreenName(), "Welcome");
    EXPECT_NEAR(app.OpenedAt("Welcome"), kNextScreenAt, kSlack);
    EXPECT_TRUE(app.Times("SOUND", "intro").empty());
    EXPECT_TRUE(app.Texts("WARN").empty());
}

TEST(LoadingScreenTest, LaterLaunchPlaysTheIntroThenSelectionWithItsEntrance) {
    AppHarness app({.stored = {kTutorialDone, {"English", 's', "true"}}});
    ExpectLogoSequence(app);
    EXPECT_EQ(app.Times("SOUND", "intro"), std::vector<double>{0.5});
    app.AdvanceTo(kNextScreenAt + kSlack);
    EXPECT_EQ(app.engine.ScreenName(), "Selection");
    EXPECT_NEAR(app.OpenedAt("Selection"), kNextScreenAt, kSlack);

    // The first visit of the run keeps the cover up for the 13.2 s entrance.
    auto* ui = app.engine.FindObject<UIManager>();
    EXPECT_TRUE(ui->secondOpen);
    SceneLoader* scene = app.engine.FindObject<SceneLoader>();
    ASSERT_TRUE(scene && scene->screenCover);
    const double opened = app.OpenedAt("Selection");
    app.AdvanceTo(opened + 13.1);
    EXPECT_TRUE(scene->screenCover->ActiveSelf());
    app.AdvanceTo(opened + 13.3);
    EXPECT_FALSE(scene->screenCover->ActiveSelf());
    EXPECT_TRUE(app.Texts("WARN").empty());
}

TEST(LoadingScreenTest, LoadingTextIsInTheStoredLanguage) {
    struct Case {
        const char* english;
        const char* text;
    };
    for (const Case& c : {Case{"true", "LOADING"}, Case{"false", "MEMUATKAN"}}) {
        AppHarness app({.stored = {{"English", 's', c.english}}});
        app.AdvanceTo(0.6);
        auto* loading = app.engine.FindObject<LoadingScreen>();
        ASSERT_TRUE(loading && loading->loadingText);
        EXPECT_EQ(loading->loadingText->GetInChildren<kt::Text>()->Get(), c.text);
    }
}

// A tap on the logo runs what is left of its sequence at once, in its order
// (the intro cue, then the parts, then the switch), and the next screen
// comes after the switch's own fade.
TEST(LoadingScreenTest, ATapSkipsWhatIsLeftOfTheLogo) {
    struct Case {
        double tapAt;
        double introAt;  // the intro cue: at 0.5 s, or at the tap before it
    };
    for (const Case& c : {Case{1.0, 0.5}, Case{0.2, 0.2}}) {
        SCOPED_TRACE(c.tapAt);
        AppHarness app({.stored = {kTutorialDone}});
        app.AdvanceTo(c.tapAt);
        ASSERT_TRUE(app.Tap("SkipLogo"));
        for (const char* name : {"loadingText", "logoSquare", "logoRing", "logoLabel", "logoFader"})
            EXPECT_TRUE(app.Find(name)) << name;
        ASSERT_EQ(app.Times("SOUND", "intro").size(), 1u);
        EXPECT_NEAR(app.Times("SOUND", "intro")[0], c.introAt, 1.0 / 60 + 1e-6);
        EXPECT_FALSE(app.Tap("SkipLogo")) << "the fader is up: nothing is left to skip";
        ASSERT_TRUE(app.RunUntilScreen("Selection", 1));
        EXPECT_NEAR(app.OpenedAt("Selection") - c.tapAt, 0.5, 2.0 / 60);
        app.Advance(11);
        EXPECT_EQ(app.Times("SOUND", "intro").size(), 1u);
        EXPECT_EQ(app.engine.ScreenName(), "Selection");
    }
}

// Short animations: the same sequence in about a second, chosen in OPTIONS
// or, until then, by the system's wish for less motion.
TEST(LoadingScreenTest, ShortAnimationsRunTheLogoInAboutASecond) {
    struct Case {
        const char* what;
        std::vector<AppHarness::Stored> stored;
        bool reducedMotion;
        double opensAt;
    };
    const Case cases[] = {
        {"chosen", {kTutorialDone, {"ShortAnimations", 's', "True"}}, false, 1.02 + 0.5},
        {"the system's wish", {kTutorialDone}, true, 1.02 + 0.5},
        {"chosen off against the system", {kTutorialDone, {"ShortAnimations", 's', "False"}}, true, kNextScreenAt},
        {"neither", {kTutorialDone}, false, kNextScreenAt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppHarness app({.stored = c.stored, .reducedMotion = c.reducedMotion});
        ASSERT_TRUE(app.RunUntilScreen("Selection", 12));
        EXPECT_NEAR(app.OpenedAt("Selection"), c.opensAt, kSlack);
        EXPECT_EQ(app.Times("SOUND", "intro").size(), 1u);
    }
}

// "LOADING" shows while the version check waits for its answer, and only then.
TEST(LoadingScreenTest, TheLoadingTextShowsOnlyWhileTheVersionCheckLoads) {
    AppHarness app({.stored = {kTutorialDone}, .holdHttp = true});
    app.AdvanceTo(0.6);
    EXPECT_TRUE(app.Find("Label")) << "the check is on its way";
    EXPECT_TRUE(app.Find("Bar"));
    kt::HeadlessHttpOf(app.engine).AnswerHeld();
    app.Advance(0.1);
    EXPECT_TRUE(app.Find("loadingText"));
    EXPECT_FALSE(app.Find("Label"));
    EXPECT_FALSE(app.Find("Bar"));

    AppHarness answered({.stored = {kTutorialDone}});
    answered.AdvanceTo(0.6);
    EXPECT_FALSE(answered.Find("Bar")) << "nothing to wait for";
}
