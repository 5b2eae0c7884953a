/*
 * Checks which sound sources the audio manager owns, which cue each button call plays, and how
 * long volumes stay lowered. Time is simulated: a fixture notes a start time, lowers the volumes
 * and reads one source of each group at chosen seconds. The game group comes back after 4.5
 * seconds and the news group after 1.5, so readings are taken 0.05 seconds to either side.
 */
#include "screens/kit/AudioManager.h"

#include <gtest/gtest.h>

#include "engine/SoundSource.h"
#include "support/AppHarness.h"

namespace {

// The Game screen, lowered as for an X card on show when `cardActive`.
struct GameAudio {
    explicit GameAudio(bool cardActive) : cardActive(cardActive) {
        app.Open("Game");
        audio = app.Audio();
        game = audio->gameSoundParent->GetInChildren<kt::SoundSource>();
        news = audio->situationSoundParent->GetInChildren<kt::SoundSource>();
    }
    // Advances to `t` seconds after the start and reads both volumes.
    std::pair<float, float> At(double t) {
        // `t` counts from `start`, not from the last reading, so calls must go forward in time:
        // At(1.55) after At(1.45) advances 0.1 seconds.
        app.Advance(start + t - app.Now());
        app.loop.Frame();
        return {game->Volume(), news->Volume()};
    }
    void Lower() { audio->LowerSoundVolume(cardActive); }
    bool cardActive;
    AppHarness app{{.stored = {kTutorialDone}}};
    AudioManager* audio = nullptr;
    kt::SoundSource* game = nullptr;
    kt::SoundSource* news = nullptr;
    // Each test sets this just before its first lowering.
    double start = 0;
};

}  // namespace

TEST(AudioManagerTest, EveryCueHasItsOwnSourceNamedAfterItsField) {
    AppHarness app({.stored = {kTutorialDone}});
    AudioManager* a = app.Audio();
    kt::SoundSource* sources[] = {a->cashRegister,      a->countdownSalary, a->conditionChange, a->badCondition,
                                  a->goodCondition,     a->actionCard,      a->colorWheelPressed, a->FAQRulesPressed,
                                  a->mortgagePressed,   a->nextPreviousPressed, a->playButton, a->kotaranAnim,
                                  a->intro,             a->animationMusic};
    for (kt::SoundSource* s : sources) {
        ASSERT_TRUE(s);
        // Clip, element and field share one name, so a cue wired to the wrong source shows up
        // here.
        EXPECT_EQ(s->clip, s->element->name);
    }
    EXPECT_EQ(a->gameSoundParent->GetInChildren<kt::SoundSource>(), a->countdownSalary);
    EXPECT_EQ(a->situationSoundParent->GetInChildren<kt::SoundSource>(), a->badCondition);
}

TEST(AudioManagerTest, ButtonCuesPlayTheirSources) {
    AppHarness app({.stored = {kTutorialDone}});
    app.loop.Frame();
    AudioManager* a = app.Audio();
    // Drops what starting up recorded, so the list below holds only these six calls.
    app.events.clear();
    a->ColorWheelPressed();
    a->MortgagePressed();
    a->FaqRulesPressed();
    a->PlayPressed();
    a->NextPreviousPressed();
    a->Animation();
    EXPECT_EQ(app.Texts("SOUND"), (std::vector<std::string>{"colorWheelPressed", "mortgagePressed",
                                                             "FAQRulesPressed", "playButton",
                                                             "nextPreviousPressed", "kotaranAnim"}));
    double t0 = app.Now();
    a->PlayAnimationMusic();
    app.Advance(6);
    auto times = app.Times("SOUND", "animationMusic");
    ASSERT_EQ(times.size(), 1u);
    // The music starts five seconds after the call; the tolerance is one frame at 60 per second.
    EXPECT_NEAR(times[0] - t0, 5.0, 1.0 / 60 + 1e-6);
}

TEST(AudioManagerTest, AnXCardLowersBothGroupsForTheirOwnWindows) {
    GameAudio g(true);
    g.start = g.app.Now();
    g.Lower();
    EXPECT_EQ(g.At(0), std::make_pair(0.5f, 0.5f));
    EXPECT_EQ(g.At(1.45), std::make_pair(0.5f, 0.5f));
    EXPECT_EQ(g.At(1.55), std::make_pair(0.5f, 1.0f));
    EXPECT_EQ(g.At(4.45), std::make_pair(0.5f, 1.0f));
    EXPECT_EQ(g.At(4.55), std::make_pair(1.0f, 1.0f));
    EXPECT_FALSE(g.audio->gameReduced);
}

TEST(AudioManagerTest, ASecondLoweringKeepsTheGameRestoreOfTheFirstAndGivesTheNewsANewWindow) {
    GameAudio g(true);
    g.start = g.app.Now();
    g.Lower();
    g.At(2);
    g.Lower();
    // The call at 2 seconds lowers the news again until 3.5, while the game group still returns at
    // 4.5 and not at 6.5.
    EXPECT_EQ(g.At(2.05), std::make_pair(0.5f, 0.5f));
    EXPECT_EQ(g.At(3.45), std::make_pair(0.5f, 0.5f));
    EXPECT_EQ(g.At(3.55), std::make_pair(0.5f, 1.0f));
    EXPECT_EQ(g.At(4.55), std::make_pair(1.0f, 1.0f));
}

TEST(AudioManagerTest, CallsWithinTheNewsWindowEachGetTheFullWindow) {
    GameAudio g(true);
    g.start = g.app.Now();
    g.Lower();
    g.At(1);
    g.Lower();
    // The first call's restore, due at 1.5 seconds, must not cut short the second window, which
    // runs from 1 to 2.5.
    EXPECT_EQ(g.At(2.45).second, 0.5f);
    EXPECT_EQ(g.At(2.55).second, 1.0f);
}

TEST(AudioManagerTest, WithoutAnXCardOnlyTheGameGroupIsLowered) {
    GameAudio g(false);
    g.start = g.app.Now();
    g.Lower();
    EXPECT_EQ(g.At(0.1), std::make_pair(0.5f, 1.0f));
    EXPECT_EQ(g.At(4.55), std::make_pair(1.0f, 1.0f));
}
