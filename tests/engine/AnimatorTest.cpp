/*
 * Checks clip playback on one panel with a simulated clock. Triggers start clips, the loop
 * advances frames, and the tests read the poses back from the elements. They also hold the engine
 * to its frame budget: once nothing plays, no more frames run, and an ambient loop is passed to
 * the element instead of being animated.
 */
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/headless/HeadlessLoop.h"
#include "engine/headless/HeadlessServices.h"

using namespace kt;

namespace {

struct Anim : ::testing::Test {
    // Declared before loop, which is built from it.
    Engine engine{HeadlessServices()};
    HeadlessLoop loop{engine};
    Element* panel = nullptr;
    Animator* anim = nullptr;
    void SetUp() override {
        panel = engine.ScreenRoot()->AddChild("Panel");
        panel->AddChild("Body")->Add<Image>();
        anim = panel->Add<Animator>();
        // An empty path names the animator's own element, other paths a child.
        anim->AddClip("Open", 0.5f).AddTrack("", Prop::Scale, {{0, 0.5f}, {0.5f, 1}});
        anim->AddClip("Close", 1.0f)
            .AddTrack("Body", Prop::Opacity, {{0, 1}, {1, 0}})
            .AddTrack("Body", Prop::PosY, {{0, 0}, {1, 300, Ease::OutQuad}});
        Clip& idle = anim->AddClip("Idle", 1.2f);
        idle.loop = true;
        idle.ambient = "pulse";
    }
};

}  // namespace

TEST_F(Anim, ClipLengthsAreReadableByIndexAndName) {
    EXPECT_FLOAT_EQ(anim->ClipLength(0), 0.5f);
    EXPECT_FLOAT_EQ(anim->ClipLength(1), 1.0f);
    EXPECT_FLOAT_EQ(anim->ClipLength("Close"), 1.0f);
    EXPECT_FLOAT_EQ(anim->ClipLength(7), 0);
}

TEST_F(Anim, TriggerPlaysTheClipToItsEnd) {
    Element* body = panel->FindChild("Body");
    anim->SetTrigger("Close");
    loop.Frame();
    EXPECT_TRUE(engine.Animating());
    loop.Advance(0.5);
    // Halfway through a linear fade; each frame moves opacity by about 0.017, so 0.03 allows
    // nearly two frames.
    EXPECT_NEAR(body->Opacity(), 0.5f, 0.03f);
    loop.Advance(0.6);
    EXPECT_FLOAT_EQ(body->Opacity(), 0);
    EXPECT_FLOAT_EQ(body->Layout().position.y, 300);
    EXPECT_FALSE(engine.Animating());
}

TEST_F(Anim, FramesRunOnlyWhileSomethingAnimates) {
    anim->SetTrigger("Open");
    loop.Advance(10);
    // Half a second at 60 frames per second is 30 frames, with three to spare. A negative NextWake
    // means that nothing is scheduled.
    EXPECT_LE(loop.framesRun, 33);
    EXPECT_LT(engine.NextWake(), 0);
}

TEST_F(Anim, StopFreezesAndResetReturnsToTheFirstPose) {
    anim->defaultClip = "Open";
    anim->SetTrigger("Open");
    loop.Advance(0.25);
    anim->Stop();
    float frozen = panel->Layout().scale.x;
    loop.Advance(1);
    EXPECT_FLOAT_EQ(panel->Layout().scale.x, frozen);
    anim->ResetToFirstPose();
    EXPECT_FLOAT_EQ(panel->Layout().scale.x, 0.5f);
}

TEST_F(Anim, DefaultClipReplaysEachTimeTheElementIsShown) {
    anim->defaultClip = "Open";
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_TRUE(anim->IsPlaying());
    // The first key is applied on showing, before a frame has run.
    EXPECT_FLOAT_EQ(panel->Layout().scale.x, 0.5f);
}

TEST_F(Anim, AmbientLoopCostsNoFramesAndStopsWhenDisabled) {
    anim->Play("Idle");
    EXPECT_EQ(panel->Ambient(), "pulse 1.2");
    EXPECT_FALSE(engine.Animating());
    anim->SetEnabled(false);
    EXPECT_EQ(panel->Ambient(), "");
    anim->SetTrigger("Open");
    EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(Anim, AClipStaysValidWhileMoreAreAdded) {
    Clip& grow = anim->AddClip("Grow", 0.5f);
    // Forty more clips would make a plain vector reallocate and leave grow dangling, so clips need
    // storage that does not move them.
    for (int i = 0; i < 40; ++i) anim->AddClip("Filler" + std::to_string(i), 1);
    grow.AddTrack("", Prop::ScaleX, {{0, 2}, {0.5f, 3}});
    anim->Play("Grow");
    EXPECT_FLOAT_EQ(panel->Layout().scale.x, 2);
}
