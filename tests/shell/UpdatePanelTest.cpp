// The offer of a newer version: when it shows, in which language, and what
// its two answers do.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Text.h"
#include "engine/headless/HeadlessServices.h"
#include "screens/kit/AppSettings.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/shell/SceneLoader.h"
#include "screens/shell/UIManager.h"
#include "support/AppHarness.h"

namespace {

// Seconds from the opening of Selection to the offer, probed below at 0.05 s on either side.
constexpr double kOfferDelay = 13.2;

// Builds a launch that goes straight to Selection, with the tutorial done, version 1.2.3 installed
// and the given text served as version.txt. The harness must be created from these options, since
// the check runs during the launch.
AppHarness::Options Later(bool english, const std::string& served) {
    AppHarness::Options o;
    o.stored = {kTutorialDone, {"English", 's', english ? "true" : "false"}};
    o.appVersion = "1.2.3";
    o.http = {{"version.txt", served}};
    return o;
}

// Searches from UpdatePanel down, because the exit panel has a BlackBar too. There is no null
// check, so assert that the panel exists before calling this.
std::string Question(AppHarness& app) {
    kt::Element* bar = app.Find("UpdatePanel")->FindDeep("BlackBar");
    return bar->GetInChildren<kt::Text>()->Get();
}

}  // namespace

TEST(UpdatePanelTest, ANewerVersionIsOfferedWhenTheEntranceEndsInTheLanguageInForce) {
    struct Case {
        bool english;
        std::string question, yes, no;
    };
    for (const Case& c : {Case{true, "UPDATE?", "YES", "NO"}, Case{false, "KEMASKINI?", "YA", "TIDAK"}}) {
        // The served text ends in a line break, as a text file would, and must still count as
        // newer than 1.2.3.
        AppHarness app(Later(c.english, "1.2.4\n"));
        app.PassLogo();
        ASSERT_EQ(app.engine.ScreenName(), "Selection");
        const double opened = app.OpenedAt("Selection");
        // Measured from the recorded opening time, so the length of the logo does not matter.
        app.AdvanceTo(opened + kOfferDelay - 0.05);
        EXPECT_FALSE(app.Find("UpdatePanel"));
        app.AdvanceTo(opened + kOfferDelay + 0.05);
        ASSERT_TRUE(app.Find("UpdatePanel"));
        EXPECT_EQ(app.Ui()->updatePanel.get(), app.Find("UpdatePanel"));
        EXPECT_EQ(Question(app), c.question);
        EXPECT_EQ(app.Find("Yes")->GetInChildren<kt::Text>()->Get(), c.yes);
        EXPECT_EQ(app.Find("No")->GetInChildren<kt::Text>()->Get(), c.no);
        EXPECT_FALSE(app.Tap("Classic")) << "the offer lies over the editions";
    }
}

TEST(UpdatePanelTest, NoOpensNothingAndYesInstallsOrElseOpensTheAppsPage) {
    struct Case {
        const char* answer;
        bool installs;
        const char* settings;  // null: the shipped ones, which name no store page
        std::vector<std::string> updates, opened;
    };
    const char* storePage = R"({"versionFile":"version.txt","storePage":"https://example.org/app"})";
    // No leaves both records empty. Yes asks for the update; if that installs, nothing else
    // happens, and if it does not, the store page is opened. Without a configured page the last
    // row ends there, with no warning.
    const Case cases[] = {
        {"No", true, storePage, {}, {}},
        {"Yes", true, storePage, {""}, {}},
        {"Yes", false, storePage, {""}, {"https://example.org/app"}},
        {"Yes", false, nullptr, {""}, {}},
    };
    for (const Case& c : cases) {
        // Declared before the harness so that the override is in force while the app starts, and
        // is destroyed after it.
        std::optional<SettingsOverride> settings;
        if (c.settings) settings.emplace(c.settings);
        // Two parts against three: 2.0 must still rank above 1.2.3.
        AppHarness app(Later(true, "2.0"));
        kt::HeadlessDeviceOf(app.engine).updateInstalls = c.installs;
        app.PassLogo();
        app.AdvanceTo(app.OpenedAt("Selection") + kOfferDelay + 0.1);
        const size_t sounds = app.Texts("SOUND").size();
        ASSERT_TRUE(app.Tap(c.answer));
        EXPECT_EQ(app.Texts("SOUND").back(), "nextPreviousPressed");
        app.Advance(0.1);
        // The result is ignored on purpose. What matters is the sound count, which shows that the
        // second tap was not taken as an answer.
        app.Tap(c.answer);  // during the fade: answers nothing
        EXPECT_EQ(app.Texts("SOUND").size(), sounds + 1);
        // Now 0.4 s after the answer, with the panel still fading; the next step reaches 0.6 s,
        // past the end.
        app.Advance(0.3);
        EXPECT_TRUE(app.Ui()->updatePanel) << "it fades for half a second";
        app.Advance(0.2);
        EXPECT_FALSE(app.Ui()->updatePanel);
        EXPECT_EQ(app.Texts("UPDATE"), c.updates) << c.answer << " installs " << c.installs;
        EXPECT_EQ(app.Texts("OPEN"), c.opened) << c.answer << " installs " << c.installs;
        EXPECT_TRUE(app.Texts("WARN").empty());
        EXPECT_FALSE(app.Scene()->screenCover->ActiveSelf());
        EXPECT_TRUE(app.Tap("Classic"));
    }
}

TEST(UpdatePanelTest, TheOfferComesOnlyOnTheFirstSelectionOfARunThatFoundAnUpdateInTime) {
    {
        // Checked in time, answered, then Selection again after a game.
        AppHarness app(Later(true, "1.3"));
        app.PassLogo();
        app.Advance(kOfferDelay + 0.1);
        ASSERT_TRUE(app.Tap("No"));
        app.Advance(1);
        ASSERT_TRUE(app.ChooseNormalPlay("Classic"));
        ASSERT_TRUE(app.RunUntilScreen("Game"));
        app.Ui()->ExitScene("Yes");
        ASSERT_TRUE(app.RunUntilScreen("Selection"));
        // Far beyond the 13.2 s delay, so a late offer would have appeared by now.
        app.Advance(60);
        EXPECT_FALSE(app.Find("UpdatePanel"));
    }
    {
        // The answer arrives after Selection has opened.
        AppHarness::Options late = Later(true, "1.3");
        late.holdHttp = true;
        AppHarness app(late);
        app.PassLogo();
        // The held reply is released once Selection is already open. The flag is set, but it comes
        // too late for this visit.
        kt::HeadlessHttpOf(app.engine).AnswerHeld();
        app.Advance(0.1);
        EXPECT_TRUE(app.Prefs()->updateAvailable);
        app.Advance(60);
        EXPECT_FALSE(app.Find("UpdatePanel"));
    }
    {
        // A first run, through the welcome pages: Selection counts as seen.
        AppHarness::Options first = Later(true, "1.3");
        // With nothing stored the launch is a first run and goes to Welcome, although the served
        // version is still newer.
        first.stored.clear();
        AppHarness app(first);
        app.PassLogo();
        ASSERT_EQ(app.engine.ScreenName(), "Welcome");
        EXPECT_TRUE(app.Prefs()->updateAvailable);
        app.Advance(0.6);
        ASSERT_TRUE(app.Tap("Eng"));
        // The comma runs the wait before each lookup, giving the page time to become tappable. The
        // loop ends at the first number without a button, so it does not depend on how many pages
        // there are.
        for (int page = 1; app.Advance(0.5), app.Find(std::to_string(page)); ++page)
            ASSERT_TRUE(app.Tap(std::to_string(page)));
        ASSERT_TRUE(app.Tap("FinalScreen"));
        ASSERT_TRUE(app.RunUntilScreen("Selection"));
        app.Advance(60);
        EXPECT_FALSE(app.Find("UpdatePanel"));
    }
}
