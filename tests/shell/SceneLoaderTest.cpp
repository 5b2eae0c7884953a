/*
 * Drives the shell's screens through the app harness and checks what they show, play and wait for,
 * from the Selection entrance and the edition intros to the Menu play button and the set-up of
 * Game. Most tests store the tutorial as done, then either walk through the screens with
 * ToSelection and ChooseNormalPlay or go to one with Open. Exact waits are measured from OpenedAt,
 * the time a screen opened, so the time spent getting there doesn't count.
 */
#include "screens/economy/WheelSide.h"
#include "screens/shell/SceneLoader.h"

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/ScrollBar.h"
#include "engine/Text.h"
#include "screens/economy/EconManager.h"
#include "screens/kit/AppSettings.h"
#include "screens/kit/EditionCatalog.h"
#include "screens/kit/PrefabManager.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/setup/FastGame.h"
#include "screens/shell/UIManager.h"
#include "screens/xcards/ActionCard.h"
#include "support/AppHarness.h"

namespace {

// Used as the tolerance for screen switches and sounds, which may land one frame late; the 1e-6
// added to it absorbs rounding.
constexpr double kFrame = 1.0 / 60;
// The position is the edition number that indexes animLengths and kotaranAnims, so the order
// matters: Metro, at 4, is expected to set kotaranVersion to 4.
const char* kEditions[] = {"Classic", "Grand", "Pocket", "Seaside", "Metro", "Isle"};

// From launch to the first Selection visit with its entrance over.
void ToSelection(AppHarness& app) {
    app.PassLogo();
    // A failed assert leaves only this helper; the calling test still runs on.
    ASSERT_EQ(app.engine.ScreenName(), "Selection");
    app.Advance(13.3);
}

}  // namespace

TEST(SceneLoaderTest, FirstSelectionVisitKeepsTheCoverForItsEntranceTheSecondSkipsIt) {
    AppHarness app({.stored = {kTutorialDone}});
    app.PassLogo();
    ASSERT_EQ(app.engine.ScreenName(), "Selection");
    double opened = app.OpenedAt("Selection");
    EXPECT_TRUE(app.Ui()->secondOpen);
    EXPECT_TRUE(app.Find("screenCover"));
    EXPECT_TRUE(app.Find("taglineTextParent"));
    EXPECT_FALSE(app.Tap("Classic"));
    // Advance takes a duration, so the target is turned into what is left of it. If Selection
    // opened at 4 and it is now 4.5, this advances 12.6 s. Together with the 0.2 s step below it
    // brackets the cover's lifting between 13.1 and 13.3 s.
    app.Advance(opened + 13.1 - app.Now());
    EXPECT_TRUE(app.Find("screenCover"));
    app.Advance(0.2);
    EXPECT_FALSE(app.Find("screenCover"));
    EXPECT_EQ(app.Prefs()->kotaranVersion, -1);

    // Playing Classic and coming back gives the second visit something to reset: the edition
    // number must return to -1 and the Classic flag must be cleared.
    ASSERT_TRUE(app.ChooseNormalPlay("Classic"));
    ASSERT_TRUE(app.RunUntilScreen("Game"));
    app.Advance(1);
    app.Back();
    ASSERT_TRUE(app.Tap("Yes"));
    ASSERT_TRUE(app.RunUntilScreen("Selection"));
    // One frame is enough here: on a return visit the cover and tagline must be gone at once, not
    // after a shortened entrance.
    app.loop.Frame();
    EXPECT_FALSE(app.Find("screenCover"));
    EXPECT_FALSE(app.Find("taglineTextParent"));
    EXPECT_FALSE(app.Scene()->entranceAnim->IsPlaying());
    EXPECT_EQ(app.Prefs()->kotaranVersion, -1);
    EXPECT_FALSE(app.Prefs()->kotaranClassic);
    EXPECT_FALSE(app.Tap("Grand")) << "under the fader";
    // The fader swallows taps just after the switch; half a second later the same edition must
    // answer.
    app.Advance(0.5);
    EXPECT_TRUE(app.Tap("Grand"));
}

TEST(SceneLoaderTest, AnimationScreenLastsTheEditionsLengthPlusItsExtraAndTheFade) {
    struct Case {
        int edition;
        double extra;
    };
    // The extra is time added after the clip, and only the first two editions have one. With a
    // clip of 3 s, edition 1 would reach Game after 3 + 1.2 + 0.5 = 4.7 s, the last 0.5 being the
    // fade.
    const Case cases[] = {{0, 0.5}, {1, 1.2}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    for (const Case& c : cases) {
        AppHarness app({.stored = {kTutorialDone}});
        ToSelection(app);
        ASSERT_TRUE(app.ChooseNormalPlay(kEditions[c.edition]));
        ASSERT_TRUE(app.RunUntilScreen("Animation"));
        SceneLoader* scene = app.Scene();
        // Checked before the lookup below, which would otherwise read past the end of a shorter
        // list.
        ASSERT_EQ(scene->animLengths.size(), 6u);
        float length = scene->animLengths[c.edition];
        // The intro copy's own clip is as long as the screen waits for.
        kt::Element* intro = scene->animParent->Child(0);
        ASSERT_TRUE(intro) << kEditions[c.edition];
        EXPECT_EQ(intro->name, app.Prefabs()->kotaranAnims[c.edition]);
        EXPECT_FLOAT_EQ(intro->Get<kt::Animator>()->ClipLength("Intro"), length);
        EXPECT_GE(length, 3.0f);

        double animationAt = app.OpenedAt("Animation");
        ASSERT_TRUE(app.RunUntilScreen("Game", 30));
        EXPECT_NEAR(app.OpenedAt("Game") - animationAt, length + c.extra + 0.5, kFrame + 1e-6) << kEditions[c.edition];
        EXPECT_EQ(app.Times("SOUND", "kotaranAnim").size(), 1u) << kEditions[c.edition];
        auto music = app.Times("SOUND", "animationMusic");
        // Seaside alone starts separate music, 5 s into its intro; for the others the list must
        // stay empty.
        if (c.edition == 3) {
            ASSERT_EQ(music.size(), 1u);
            EXPECT_NEAR(music[0] - animationAt, 5.0, kFrame + 1e-6);
        } else {
            EXPECT_TRUE(music.empty()) << kEditions[c.edition];
        }
    }
}

TEST(SceneLoaderTest, EditionChoiceLoadsTheDeedsAndOpensTheModeSelectionOverSelection) {
    AppHarness app({.stored = {kTutorialDone}});
    ToSelection(app);
    // Stale colours are planted so that the check further down proves the choice clears them, not
    // merely that they were never set.
    app.Ui()->tokenColors = {"ClsRed"};  // left by an earlier quick play
    ASSERT_TRUE(app.Tap("Metro"));
    EXPECT_EQ(app.Texts("SOUND").back(), "playButton");
    EXPECT_EQ(app.Prefs()->kotaranVersion, 4);
    EXPECT_TRUE(app.Prefs()->kotaranMetro);
    EXPECT_FALSE(app.engine.FindObject<EditionCatalog>()->colorList.empty());
    kt::Element* panel = app.Ui()->modeSelect.get();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Parent(), app.Scene()->multiOverlay.get());
    EXPECT_EQ(app.Scene()->fastGame, panel->GetInChildren<FastGame>());
    EXPECT_TRUE(app.Ui()->tokenColors.empty());
    EXPECT_TRUE(app.Find("screenCover"));
    EXPECT_FALSE(app.Tap("Grand")) << "the panel lies over the editions";
    // Choosing an edition only opens the panel; without a mode chosen, five seconds must not lead
    // to the intro.
    EXPECT_FALSE(app.RunUntilScreen("Animation", 5));
}

TEST(SceneLoaderTest, MenuPlayButtonFollowsTheScrollBarAcrossTheThreshold) {
    AppHarness app({.stored = {kTutorialDone}});
    ToSelection(app);
    app.Open("Menu");
    SceneLoader* scene = app.Scene();
    kt::ScrollBar* bar = scene->importantMsgScroll;
    ASSERT_TRUE(bar && scene->playButton);
    EXPECT_FLOAT_EQ(bar->Value(), 1);
    EXPECT_FALSE(scene->playButton->Interactable());

    // The value is set without the bar's change handling, so that DetectScene alone decides the
    // button's state, as on opening the screen. The two paths treat the threshold differently:
    // opening at exactly 0.15 enables the button, while moving to 0.15 does not and 0.149 is
    // needed.
    bar->SetValueQuietly(0.15f);
    scene->DetectScene();
    EXPECT_TRUE(scene->playButton->Interactable()) << "opening at 0.15";
    bar->SetValue(0.5f);
    EXPECT_FALSE(scene->playButton->Interactable());
    bar->SetValue(0.15f);
    EXPECT_FALSE(scene->playButton->Interactable()) << "moved to 0.15";
    bar->SetValue(0.149f);
    EXPECT_TRUE(scene->playButton->Interactable());

    // The button is enabled at this point, and 0.9 would normally disable it. With the tutorial
    // flag on, the handler must leave the state as it was.
    app.Prefs()->wizard = true;
    bar->SetValue(0.9f);
    EXPECT_TRUE(scene->playButton->Interactable()) << "the tutorial leaves it alone";
    app.Prefs()->wizard = false;

    EXPECT_EQ(scene->menuScreenTitle->Picture(), "logo_Classic");
    ASSERT_TRUE(app.Tap("PlaySelected"));
    EXPECT_TRUE(app.RunUntilScreen("Game", 1.1));
}

TEST(SceneLoaderTest, GameSetUpPaintsTheWheelStartsTheEconomyAndKeepsTheScreenAwake) {
    AppHarness app({.stored = {kTutorialDone}});
    ToSelection(app);
    ASSERT_TRUE(app.ChooseNormalPlay("Seaside"));
    ASSERT_TRUE(app.RunUntilScreen("Game", 20));
    app.Advance(0.6);
    SceneLoader* scene = app.Scene();
    const auto& colors = app.engine.FindObject<EditionCatalog>()->colorList;
    kt::Element* wheel = scene->wheel->colorButtonsParent.get();
    // Makes sure there is at least one button besides the last child, which the loop below leaves
    // out.
    ASSERT_GE(wheel->ChildCount(), 2);
    // Stops before the last child and at the end of the colours, whichever comes first: 10
    // children and 8 colours compare 0 to 7, while 10 children and 12 colours compare 0 to 8.
    for (int i = 0; i + 1 < wheel->ChildCount() && i < static_cast<int>(colors.size()); ++i)
        EXPECT_EQ(wheel->Child(i)->Get<kt::Image>()->GetColor(), colors[i]) << "button " << i;
    EXPECT_EQ(scene->wheel->colorButton10->tag, "5");
    EXPECT_EQ(scene->wheel->playScreenTitle->Picture(), "logo_Seaside");
    EXPECT_EQ(scene->wheel->collectText->Get(), "Collect");
    EXPECT_EQ(scene->wheel->endGameBtnImg->Picture(), "endgame_Eng");
    EXPECT_TRUE(app.engine.Device().keptAwake);
    EconManager* econ = app.engine.FindObject<EconManager>();
    EXPECT_TRUE(econ->gameInPlay);
    EXPECT_TRUE(econ->IsInvoking("SwitchCondition"));
    EXPECT_TRUE(scene->mortgageButton->Interactable());

    app.Back();
    ASSERT_TRUE(app.Tap("Yes"));
    ASSERT_TRUE(app.RunUntilScreen("Selection"));
    // Keeping the screen awake is a device setting that outlives the Game screen, so leaving must
    // switch it off by the first frame of Selection.
    app.loop.Frame();
    EXPECT_FALSE(app.engine.Device().keptAwake);
}

TEST(SceneLoaderTest, GameUnderTheTutorialStandsStillInBahasaMalaysia) {
    AppHarness app({.stored = {{"Wizard", 's', "True"}, {"English", 's', "false"}}});
    app.Open("Game");
    SceneLoader* scene = app.Scene();
    EXPECT_EQ(scene->wheel->collectText->Get(), "Memungut");
    EXPECT_EQ(scene->wheel->endGameBtnImg->Picture(), "endgame_BM");
    EXPECT_FALSE(scene->mortgageButton->Interactable());
    // Must be the very last log entry, so anything logged after it during set-up fails this check.
    EXPECT_EQ(app.Texts("LOG").back(), "Enabled set to false");
    EconManager* econ = app.engine.FindObject<EconManager>();
    // gameInPlay alone doesn't mean that the economy is running: under the tutorial it is set
    // while no timer is pending, whereas a normal game also has SwitchCondition waiting.
    EXPECT_TRUE(econ->gameInPlay);
    EXPECT_FALSE(econ->IsInvoking());
}

// The screen's sound lock is the economy's: held for the seconds of its take
// on the app's clock, a new take replacing what was left.
TEST(SceneLoaderTest, SoundLockRunsOutOnTheClockAndANewTakeReplacesTheRest) {
    AppHarness app({.stored = {kTutorialDone}});
    app.Open("Game");
    SceneLoader* scene = app.Scene();
    scene->StartSoundCountdown(10);
    app.Advance(3);
    app.loop.Frame();
    EXPECT_TRUE(scene->SoundLocked());
    EXPECT_NEAR(scene->SoundLockLeft(), 7, 1e-4);
    // Taken with 7 s left. The lock must last 12 s from here, so it still holds at 11.9 and is
    // free at 12.1; adding the two would have held it for 19.
    scene->StartSoundCountdown(12);
    app.Advance(11.9);
    app.loop.Frame();
    EXPECT_TRUE(scene->SoundLocked());
    app.Advance(0.2);
    app.loop.Frame();
    EXPECT_FALSE(scene->SoundLocked());
    EXPECT_LE(scene->SoundLockLeft(), 0);
    // The countdown may overshoot zero by a little, so a free lock reads as zero or slightly less,
    // not exactly zero.
    EXPECT_GT(scene->SoundLockLeft(), -0.2f);
    app.Advance(1);
    app.loop.Frame();
    // Another second has passed, so a lock still counting would be below -1 by now.
    EXPECT_GT(scene->SoundLockLeft(), -0.2f) << "a free lock no longer counts";
}

TEST(SceneLoaderTest, OpenInfoStopsTheXCardClockOnGameOnlyAndOpensOnePanel) {
    AppHarness app({.stored = {kTutorialDone}});
    ToSelection(app);
    ASSERT_TRUE(app.Tap("OpenInfo"));
    EXPECT_TRUE(app.Ui()->infoPanel);
    EXPECT_TRUE(app.Find("screenCover"));
    // Called directly, without the button, to ask for a second panel while the first is open; the
    // overlay must still hold one child.
    app.Scene()->OpenInfo();
    EXPECT_EQ(app.Scene()->multiOverlay->ChildCount(), 1);
    app.Ui()->CloseInfoPanel();

    app.Open("Game");
    ActionCard* card = app.engine.FindObject<ActionCard>();
    // The timer must be seen running first, or the check after the tap would pass without proving
    // that OpenInfo stopped it.
    ASSERT_TRUE(card->IsInvoking());
    ASSERT_TRUE(app.Tap("OpenInfo"));
    EXPECT_FALSE(card->IsInvoking());
    EXPECT_EQ(app.Texts("SOUND").back(), "nextPreviousPressed");
}

TEST(SceneLoaderTest, ScreenNamesAndAnUnknownScreenValue) {
    AppHarness app({.stored = {kTutorialDone}});
    app.Open("Game");
    SceneLoader* scene = app.Scene();
    EXPECT_EQ(scene->StringCurrentScreen(), "Game");
    EXPECT_EQ(scene->StringPreviousScreen(), "Menu");
    // The value after Game has no screen name, so it comes back as its number in text form.
    EXPECT_EQ(scene->StringNextScreen(), "5");
    // A value that matches no screen must end in a warning from DetectScene, with the app still
    // running.
    scene->screens = static_cast<Screens>(7);
    scene->DetectScene();
    EXPECT_EQ(app.Texts("WARN").back(), "Something wrong at DetectScene()");
}

TEST(SceneLoaderTest, SelectionOffersTheProductPageOnlyWhenItIsConfigured) {
    struct Case {
        const char* settings;
        bool button;
        // The exact list of addresses passed to the device; an empty list means that nothing was
        // opened.
        std::vector<std::string> opened;
        bool warns;
    };
    // The last settings text needs the json delimiter because it contains a closing parenthesis
    // followed by a quote, which would end a plain raw string early. A missing productPage is
    // expected to behave like an empty one: no button and no warning.
    const Case cases[] = {
        {R"({"productPage":"https://example.org/maker"})", true, {"https://example.org/maker"}, false},
        {R"({"productPage":""})", false, {}, false},
        {R"({"versionFile":"version.txt"})", false, {}, false},
        // An address no link can open: no button, and the device refuses it.
        {R"json({"productPage":"javascript:alert(1)"})json", false, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        // Declared before the app, so the settings are in place when it starts and, as locals are
        // destroyed in reverse order, stay until it is gone.
        SettingsOverride settings(c.settings);
        AppHarness app({.stored = {kTutorialDone}});
        ToSelection(app);
        EXPECT_EQ(app.Find("OpenLink", false) != nullptr, c.button);
        if (c.button) {
            ASSERT_TRUE(app.Tap("OpenLink"));
        } else {
            // With no button to tap, the method is called directly to check that it opens nothing
            // by itself. The click sound is expected either way.
            app.Scene()->OpenLink();
        }
        EXPECT_EQ(app.Texts("SOUND").back(), "nextPreviousPressed");
        EXPECT_EQ(app.Texts("OPEN"), c.opened);
        EXPECT_EQ(app.Texts("WARN").empty(), !c.warns);
    }
}

// A tap on the entrance ends it now: the cover lifts and, when a newer
// version was found, the offer opens, in that order and once; nothing is
// left for 13.2 s later.
TEST(SceneLoaderTest, ATapSkipsTheSelectionEntrance) {
    for (bool update : {false, true}) {
        SCOPED_TRACE(update ? "with an update" : "without");
        // The served version file decides the case: 99.0 counts as newer and brings up the offer.
        AppHarness app({.stored = {kTutorialDone}, .http = {{"version.txt", update ? "99.0\n" : ""}}});
        app.PassLogo();
        const double opened = app.OpenedAt("Selection");
        app.AdvanceTo(opened + 2);
        EXPECT_FALSE(app.Tap("Classic")) << "the entrance's cover";
        ASSERT_TRUE(app.Tap("SkipEntrance"));
        EXPECT_FALSE(app.Find("taglineTextParent")) << "the entrance is at its end";
        EXPECT_FALSE(app.Find("SkipEntrance"));
        EXPECT_EQ(app.Find("UpdatePanel") != nullptr, update);
        // Checked only without an offer, since the update panel would otherwise lie over the
        // editions.
        if (!update) {
            EXPECT_FALSE(app.Find("screenCover"));
            EXPECT_TRUE(app.Tap("Classic")) << "the editions take taps at once";
        }
        // Counted right after the skip. By 14 s the entrance's normal end at 13.2 s has passed, so
        // a leftover timer that opened the offer again would show up as an extra child.
        const int overlays = app.Scene()->multiOverlay->ChildCount();
        app.AdvanceTo(opened + 14);
        EXPECT_EQ(app.Scene()->multiOverlay->ChildCount(), overlays) << "no second offer later";
    }
}

TEST(SceneLoaderTest, ATapSkipsTheIntroToTheGameScreen) {
    // Edition 0 has extra time after its clip and edition 3 has music at 5 s, so the skip is tried
    // against both kinds of pending work.
    for (int edition : {0, 3}) {
        SCOPED_TRACE(kEditions[edition]);
        AppHarness app({.stored = {kTutorialDone}});
        ToSelection(app);
        ASSERT_TRUE(app.ChooseNormalPlay(kEditions[edition]));
        ASSERT_TRUE(app.RunUntilScreen("Animation"));
        app.Advance(1);
        const double tapped = app.Now();
        ASSERT_TRUE(app.Tap("SkipIntro"));
        EXPECT_FALSE(app.Tap("SkipIntro")) << "one skip";
        ASSERT_TRUE(app.RunUntilScreen("Game", 1));
        // Neither the rest of the clip nor the edition's extra time may be waited for; only the
        // 0.5 s fade remains.
        EXPECT_NEAR(app.OpenedAt("Game") - tapped, 0.5, kFrame + 1e-6) << "the switch's own fade";
        // Goes well past the 5 s mark at which Seaside's music would have started, had its timer
        // survived the skip.
        app.Advance(10);
        EXPECT_TRUE(app.Times("SOUND", "animationMusic").empty()) << "an intro left before its music takes it along";
    }
}

// With short animations the entrance and an intro each last about a second,
// ending as they would end.
TEST(SceneLoaderTest, ShortAnimationsShowTheLastSecondOfTheEntranceAndTheIntro) {
    AppHarness app({.stored = {kTutorialDone, {"ShortAnimations", 's', "True"}}});
    app.PassLogo();
    const double opened = app.OpenedAt("Selection");
    // This check at 0.9 s and the one at 1.1 s bracket an entrance of about one second, in place
    // of the usual 13.2.
    app.AdvanceTo(opened + 0.9);
    EXPECT_TRUE(app.Find("screenCover"));
    app.AdvanceTo(opened + 1.1);
    EXPECT_FALSE(app.Find("screenCover"));
    EXPECT_FALSE(app.Find("taglineTextParent"));
    ASSERT_TRUE(app.ChooseNormalPlay("Grand"));
    ASSERT_TRUE(app.RunUntilScreen("Animation"));
    const double intro = app.OpenedAt("Animation");
    ASSERT_TRUE(app.RunUntilScreen("Game", 3));
    // Grand normally adds 1.2 s after its clip; here the total is 1.5 s, so the shortened intro
    // leaves that extra out as well.
    EXPECT_NEAR(app.OpenedAt("Game") - intro, 1.0 + 0.5, kFrame + 1e-6);
}
