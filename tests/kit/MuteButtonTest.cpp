/*
 * Drives the mute setting through a headless app and checks what can be heard, seen and stored.
 * Each test presets the stored "Muted" text or flips the setting by a tap or a direct call, lets
 * app time pass, and reads back the sound log, the captions, icons and colours, or the audio
 * state. Clearing app.events just before the step under test limits the log to what that step
 * caused.
 */
#include "screens/kit/MuteButton.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/Image.h"
#include "engine/headless/HeadlessServices.h"
#include "engine/SoundSource.h"
#include "engine/Text.h"
#include "screens/kit/AudioManager.h"
#include "screens/shell/SceneLoader.h"
#include "support/AppHarness.h"
#include "screens/xcards/ActionCard.h"

namespace {

// Puts the text in the store as a string entry before the app starts, so the app reads it as its
// own saved setting.
AppHarness::Options Muted(const char* stored) {
    AppHarness::Options o = AppHarness::OnGame();
    o.stored.push_back({"Muted", 's', stored});
    return o;
}

std::string Icon(AppHarness& app) { return app.Find("ToggleMute")->FindChild("Icon")->Get<kt::Image>()->Picture(); }
kt::Color32 Disc(AppHarness& app) { return app.Find("ToggleMute")->Get<kt::Image>()->GetColor(); }

}  // namespace

TEST(MuteButtonTest, MutedEveryCueIsSilentAndTheXCardStillBuzzes) {
    AppHarness app(Muted("True"));
    app.events.clear();
    ASSERT_TRUE(app.Tap(app.WheelButton(0)));
    ASSERT_TRUE(app.RunUntil([&app] { return app.Card()->actionCardActive; }, 700));
    app.Advance(600);
    // These two lines prove that a condition change and a START change did come due; without them
    // an empty SOUND list could mean that nothing had happened.
    EXPECT_FALSE(app.Logs("current condition: ").empty());
    EXPECT_FALSE(app.Logs("Adjusted salary: ").empty());
    EXPECT_EQ(app.Texts("VIBRATE").size(), 1u);
    EXPECT_TRUE(app.Texts("SOUND").empty()) << app.Texts("SOUND")[0];
}

TEST(MuteButtonTest, TheChoiceIsStoredShownAndKeptForTheNextRun) {
    std::string store;
    {
        AppHarness app(AppHarness::OnGame());
        EXPECT_EQ(Icon(app), "icon_sound");
        EXPECT_EQ(Disc(app), MuteButton::soundOnDisc);
        app.events.clear();
        ASSERT_TRUE(app.Tap("ToggleMute"));
        EXPECT_TRUE(app.Texts("SOUND").empty()) << "muting is silent";
        EXPECT_EQ(app.engine.Store().GetString("Muted"), "True");
        EXPECT_EQ(Icon(app), "icon_mute");
        EXPECT_EQ(Disc(app), MuteButton::mutedDisc);
        // Only this text passes to the second app; the first is destroyed at the end of the block.
        store = app.engine.Store().Serialize();
    }
    AppHarness next({.stored = {}, .edition = 0, .start = "Game", .store = store});
    EXPECT_TRUE(next.Audio()->muted);
    EXPECT_EQ(Icon(next), "icon_mute");
    next.events.clear();
    ASSERT_TRUE(next.Tap("ToggleMute"));
    EXPECT_EQ(next.Texts("SOUND"), std::vector<std::string>{"nextPreviousPressed"}) << "the sound answers as it comes back";
    EXPECT_EQ(next.engine.Store().GetString("Muted"), "False");
    EXPECT_EQ(Icon(next), "icon_sound");
}

TEST(MuteButtonTest, OnlyAStoredTrueMutes) {
    // " TRUE " shows that letter case and surrounding blanks do not matter, while "yes" and "1" do
    // not count as true.
    const std::pair<const char*, bool> cases[] = {{"True", true}, {" TRUE ", true}, {"False", false},
                                                  {"", false},    {"yes", false},   {"1", false}};
    for (const auto& [stored, muted] : cases) {
        AppHarness app(Muted(stored));
        EXPECT_EQ(app.Audio()->muted, muted) << stored;
        EXPECT_EQ(app.engine.Audio().muted, muted) << stored;
    }
}

TEST(MuteButtonTest, MutingStopsWhatIsSoundingAndWhatWasAboutToSound) {
    AppHarness app(AppHarness::OnGame());
    AudioManager* audio = app.Audio();
    audio->PlayAnimationMusic();  // due in 5 s
    audio->cashRegister->Play();
    audio->SetMuted(true);
    // Cleared after the cash register has played, so its own SOUND entry is not counted. The 6 s
    // that follow take the clock past the music due at 5 s.
    app.events.clear();
    app.Advance(6);
    EXPECT_TRUE(app.Texts("SOUND").empty());
    EXPECT_TRUE(static_cast<kt::HeadlessAudio&>(app.engine.Audio()).cues.empty()) << "every channel stopped";
}

TEST(MuteButtonTest, TheOptionsRowSwitchesTheSoundInEitherLanguageAndTheGameButtonFollows) {
    for (bool english : {true, false}) {
        AppHarness app(AppHarness::OnGame(0, english));
        app.Scene()->OpenInfo();
        app.Advance(0.5);
        kt::Element* row = app.Find("SwitchSound");
        ASSERT_TRUE(row);
        // The lambdas read the label and icon anew at each call, so the one row pointer serves
        // before and after both taps.
        auto caption = [row] { return row->FindChild("Label")->Get<kt::Text>()->Get(); };
        auto icon = [row] { return row->FindChild("Icon")->Get<kt::Image>()->Picture(); };
        EXPECT_EQ(caption(), english ? "SOUND: ON" : "BUNYI: HIDUP");
        ASSERT_TRUE(app.Tap(row));
        EXPECT_EQ(caption(), english ? "SOUND: OFF" : "BUNYI: MATI");
        EXPECT_EQ(icon(), "icon_mute");
        EXPECT_TRUE(app.Audio()->muted);
        EXPECT_EQ(app.Find("ToggleMute", false)->FindChild("Icon")->Get<kt::Image>()->Picture(), "icon_mute");
        ASSERT_TRUE(app.Tap(row));
        EXPECT_EQ(caption(), english ? "SOUND: ON" : "BUNYI: HIDUP");
        EXPECT_EQ(icon(), "icon_sound");
    }
}
