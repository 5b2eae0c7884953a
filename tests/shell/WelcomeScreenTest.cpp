/*
 * Walks the welcome pages from the language choice to Selection and checks what they leave behind:
 * the language, the tutorial flag and the way Selection opens. The pages are built after a
 * language is tapped, so tests choose one and wait before looking at them. A page's button carries
 * the index of the next page as its name, which lets the walk run without a fixed page count.
 * PrefsManager and the engine's store hold the same settings, one in memory and one for the next
 * launch, and both are checked.
 */
#include "screens/shell/WelcomeScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Text.h"
#include "screens/kit/AppSettings.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/shell/SceneLoader.h"
#include "screens/shell/UIManager.h"
#include "support/AppHarness.h"

namespace {

// The screen switch's fader lies over the new screen until 0.5 s after it opens.
constexpr double kWelcomeTappable = 11.3;

// A launch that has reached the Welcome screen's language choice.
struct WelcomeLaunch : AppHarness {
    // With nothing stored this is a first launch. Pass stored values that still lead to Welcome,
    // because the clock is moved on without checking the screen.
    explicit WelcomeLaunch(std::vector<Stored> stored = {}) : AppHarness({.stored = std::move(stored)}) {
        AdvanceTo(kWelcomeTappable);
    }
    // Looks the object up at each call and does not check it; the helpers below need Welcome to be
    // open and the pages built.
    WelcomeScreen* Pages() const { return engine.FindObject<WelcomeScreen>(); }
    std::string PageTitle(int page) const {
        return Pages()->welcomeScreens[page]->FindDeep("Title")->Get<kt::Text>()->Get();
    }
    // Index of the one page on show, or -1 when none or several are.
    int PageOnShow() const {
        int shown = -1;
        const auto& pages = Pages()->welcomeScreens;
        for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
            if (!pages[i]->ActiveSelf()) continue;
            // A second visible page gives -1, so a match with an index also proves that the other
            // pages are hidden.
            if (shown >= 0) return -1;
            shown = i;
        }
        return shown;
    }
};

}  // namespace

TEST(WelcomeScreenTest, PagesWalkToSelectionWithTheTutorialOn) {
    WelcomeLaunch app;
    ASSERT_EQ(app.engine.ScreenName(), "Welcome");
    ASSERT_TRUE(app.Tap("Eng"));
    const double chosen = app.Now();
    EXPECT_EQ(app.Texts("SOUND").back(), "nextPreviousPressed");
    // The choice itself disappears at once, before any page is shown.
    EXPECT_FALSE(app.Find("welcLangParent"));
    WelcomeScreen* pages = app.Pages();
    ASSERT_TRUE(pages);
    ASSERT_GE(pages->welcomeScreens.size(), 4u);
    EXPECT_TRUE(pages->welcomeScreens[0]->IsDescendantOf(app.engine.FindObject<SceneLoader>()->welcomeSets.get()));

    // Page 0 comes 0.3 s after the copy starts.
    app.AdvanceTo(chosen + 0.25);
    EXPECT_EQ(app.PageOnShow(), -1);
    app.AdvanceTo(chosen + 0.35);
    EXPECT_EQ(app.PageOnShow(), 0);

    // The walk presses buttons 1 to last. With four pages, last is 3, and no button named 4 may
    // exist; that page has FinalScreen instead.
    const int last = static_cast<int>(pages->welcomeScreens.size()) - 1;
    for (int next = 1; next <= last; ++next) {
        // Gives each page time to settle before its button is tapped.
        app.Advance(0.5);
        ASSERT_TRUE(app.Tap(std::to_string(next))) << "next button of page " << next - 1;
        EXPECT_EQ(app.PageOnShow(), next);
    }
    EXPECT_FALSE(app.Find(std::to_string(last + 1)));

    const size_t sounds = app.Texts("SOUND").size();
    app.Advance(0.5);
    ASSERT_TRUE(app.Tap("FinalScreen"));
    const double finished = app.Now();
    EXPECT_EQ(app.Texts("SOUND").size(), sounds + 1);
    auto* ui = app.engine.FindObject<UIManager>();
    auto* prefs = app.engine.FindObject<PrefsManager>();
    // Both flags are set by the tap itself, before the screen changes half a second later.
    EXPECT_TRUE(ui->secondOpen);
    EXPECT_TRUE(prefs->wizard);
    app.AdvanceTo(finished + 0.6);
    EXPECT_EQ(app.engine.ScreenName(), "Selection");
    EXPECT_NEAR(app.OpenedAt("Selection") - finished, 0.5, 0.05);
    // No entrance after the welcome pages: the cover is down at once.
    SceneLoader* scene = app.engine.FindObject<SceneLoader>();
    ASSERT_TRUE(scene && scene->screenCover);
    EXPECT_FALSE(scene->screenCover->ActiveSelf());
    EXPECT_TRUE(app.Texts("WARN").empty());
}

// Closing the app during the tutorial leaves the flag on: the welcome pages
// come again, in the stored language unless the user picks the other one.
TEST(WelcomeScreenTest, LanguageChoiceAfterAnInterruptedTutorial) {
    struct Case {
        const char* stored;
        const char* choice;
        bool english;
        const char* storedAfter;
        const char* title;
        const char* next;
    };
    // Row one keeps the stored language; the other two change it in either direction. The tapped
    // choice must win in memory, in the store and on the page.
    const Case cases[] = {
        {"false", "BM", false, "false", "SELAMAT DATANG!", "SETERUS"},
        {"false", "Eng", true, "true", "WELCOME!", "NEXT"},
        {"true", "BM", false, "false", "SELAMAT DATANG!", "SETERUS"},
    };
    for (const Case& c : cases) {
        WelcomeLaunch app({{"Wizard", 's', "True"}, {"English", 's', c.stored}});
        ASSERT_EQ(app.engine.ScreenName(), "Welcome") << c.stored;
        // The intro sound must not play on this launch.
        EXPECT_TRUE(app.Times("SOUND", "intro").empty());
        ASSERT_TRUE(app.Tap(c.choice));
        // Just past the 0.3 s after which page 0 appears.
        app.Advance(0.4);
        auto* prefs = app.engine.FindObject<PrefsManager>();
        EXPECT_EQ(prefs->english, c.english) << c.stored << " " << c.choice;
        EXPECT_EQ(app.engine.Store().GetString("English"), c.storedAfter) << c.stored << " " << c.choice;
        EXPECT_EQ(app.PageTitle(0), c.title);
        EXPECT_EQ(app.Find("1")->FindDeep("Label")->Get<kt::Text>()->Get(), c.next);
    }
}

TEST(WelcomeScreenTest, FinalScreenSwitchesAnOffTutorialOnAndStoresIt) {
    AppHarness app({.stored = {kTutorialDone}});
    app.AdvanceTo(kWelcomeTappable);
    // With the tutorial done, the app starts on Selection. Loading Welcome directly reaches the
    // pages with the flag off, which a normal launch does not do, and brings no fader, so the tap
    // needs no wait.
    app.engine.LoadScreen("Welcome");
    ASSERT_TRUE(app.Tap("BM"));
    app.Advance(0.4);
    WelcomeScreen* pages = app.engine.FindObject<WelcomeScreen>();
    ASSERT_TRUE(pages);
    // Called directly, skipping the walk through the pages.
    pages->FinalScreen();
    EXPECT_TRUE(app.engine.FindObject<PrefsManager>()->wizard);
    // This flag is stored with a capital letter, unlike the language, which is stored as "true" or
    // "false".
    EXPECT_EQ(app.engine.Store().GetString("Wizard"), "True");
    app.Advance(0.6);
    EXPECT_EQ(app.engine.ScreenName(), "Selection");
}

TEST(WelcomeScreenTest, TheLastPageOffersTheProductPageOnlyWhenItIsConfigured) {
    struct Case {
        const char* settings;
        std::vector<std::string> opened;
    };
    // The last two rows expect no link, whether the setting is blank or absent.
    const Case cases[] = {
        {R"({"productPage":"https://example.org/maker"})", {"https://example.org/maker"}},
        {R"({"productPage":""})", {}},
        {"{}", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        // Created before the launch, so the app sees these settings from the start.
        SettingsOverride settings(c.settings);
        WelcomeLaunch app;
        ASSERT_TRUE(app.Tap("Eng"));
        app.Advance(0.4);
        const bool offered = !c.opened.empty();
        // Page 0 is on show at this point and the link sits on a later one, so the search has to
        // reach hidden elements too.
        EXPECT_EQ(app.Find("PurchaseLink", false) != nullptr, offered);
        // Called even where no link is offered: the click still sounds, but nothing opens and
        // nothing is warned about.
        app.Pages()->PurchaseLink();
        EXPECT_EQ(app.Texts("OPEN"), c.opened);
        EXPECT_EQ(app.Texts("SOUND").back(), "nextPreviousPressed");
        EXPECT_TRUE(app.Texts("WARN").empty());
    }
}
