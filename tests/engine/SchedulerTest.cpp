/*
 * Checks the timed calls, repeating calls and sequences that a component can schedule, in
 * simulated time. The fixture's HeadlessLoop moves the clock and runs the engine's frames, and
 * Note records what ran and in which frame, so the tests compare order and time together. Calls
 * belong to the component that made them: cancelling, holding or destroying it must leave another
 * component's calls alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessLoop.h"
#include "engine/headless/HeadlessServices.h"

using namespace kt;

namespace {

// Adds nothing to Component; it only gives the calls an owner.
struct Clock : Component {};

struct Fixture : ::testing::Test {
    // Declared before the loop, which is built from it and must be destroyed first.
    Engine engine{HeadlessServices()};
    HeadlessLoop loop{engine};
    std::vector<std::string> ran;
    Clock* Make(const std::string& name = "Owner") { return engine.ScreenRoot()->AddChild(name)->Add<Clock>(); }
    // Returns a callback that logs the name and the time in sixtieths of a second. Adding 0.5
    // before the cast rounds to the nearest frame, so a call at 0.5 s is logged as @30 even if the
    // clock is a hair below. The name is captured by value because the callback runs long after
    // Note has returned.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { ran.push_back(what + "@" + std::to_string(static_cast<int>(loop.Now() * 60 + 0.5))); };
    }
};

}  // namespace

TEST_F(Fixture, DueCallsRunInDueOrderAndEqualTimesInScheduleOrder) {
    Clock* c = Make();
    c->Invoke("b", 1.0f, Note("b"));
    c->Invoke("a", 0.5f, Note("a"));
    c->Invoke("c", 1.0f, Note("c"));
    loop.Advance(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"a@30", "b@60", "c@60"}));
}

TEST_F(Fixture, NegativeAndNotANumberDelaysCountAsZero) {
    Clock* c = Make();
    c->Invoke("x", -5.0f, Note("x"));
    // A NaN compares false with everything, so left as it is it would have no place in an order by
    // due time.
    c->Invoke("nan", std::nanf(""), Note("nan"));
    c->Invoke("later", 1, Note("later"));
    loop.Advance(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"x@0", "nan@0", "later@60"}));
}

TEST_F(Fixture, CancelOneByNameAndAllOfAComponent) {
    Clock* c = Make();
    Clock* other = Make("Other");
    c->Invoke("keep", 1, Note("keep"));
    c->Invoke("drop", 1, Note("drop"));
    c->Invoke("drop", 2, Note("drop2"));
    other->Invoke("other", 1, Note("other"));
    // Removes both pending calls named drop, the one due at 1 as well as the one due at 2.
    c->CancelInvoke("drop");
    EXPECT_TRUE(c->IsInvoking("keep"));
    EXPECT_FALSE(c->IsInvoking("drop"));
    loop.Advance(1.5);
    c->Invoke("late", 1, Note("late"));
    // Without a name it drops everything still pending here, which is late, due at 2.5. Cancelling
    // a name that was never scheduled does nothing.
    c->CancelInvoke();
    c->CancelInvoke("never-scheduled");
    loop.Advance(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"keep@60", "other@60"}));
}

TEST_F(Fixture, TimeToInvokeIsTheEarliestPendingCallOfThatName) {
    Clock* c = Make();
    Clock* other = Make("Other");
    c->Invoke("x", 3, Note("x"));
    c->Invoke("x", 2, Note("x"));
    c->InvokeRepeating("r", 1, 1.5f, Note("r"));
    other->Invoke("y", 1, Note("y"));
    c->StartSequence({{0.5f, Note("s")}});
    EXPECT_DOUBLE_EQ(c->TimeToInvoke("x"), 2);
    EXPECT_LT(c->TimeToInvoke("y"), 0) << "another component's call";
    EXPECT_LT(c->TimeToInvoke(""), 0) << "sequences have no name";
    loop.Advance(1);  // the engine's clock is at the last frame, when "r" ran
    EXPECT_NEAR(c->TimeToInvoke("x"), 1, 1e-6);
    EXPECT_NEAR(c->TimeToInvoke("r"), 1.5, 1e-6) << "a repeating call's next run";
    c->CancelInvoke("x");
    EXPECT_LT(c->TimeToInvoke("x"), 0);
}

TEST_F(Fixture, DestroyingTheOwnerDropsCallsAndSequences) {
    Clock* c = Make();
    c->Invoke("x", 1, Note("x"));
    c->InvokeRepeating("r", 0.5f, 0.5f, Note("r"));
    c->StartSequence({{0.2f, Note("s1")}, {1.0f, Note("s2")}});
    // The first step is due at 0.2 s, frame 12, and is the one thing that runs before the owner
    // goes. The repeating call was due at 0.5 and the second step at 1.2.
    loop.Advance(0.3);
    engine.Destroy(c->element);
    loop.Advance(5);
    EXPECT_EQ(ran, (std::vector<std::string>{"s1@12"}));
    EXPECT_EQ(engine.PendingCallCount(), 0u);
}

TEST_F(Fixture, ACallThatReschedulesItselfKeepsGoing) {
    Clock* c = Make();
    int count = 0;
    // The function captures itself by reference to schedule its next run, so it must outlive the
    // pending calls; being declared in the test body, it does.
    std::function<void()> tick = [&] {
        ++count;
        if (count < 3) c->Invoke("tick", 1, tick);
    };
    c->Invoke("tick", 1, tick);
    loop.Advance(10);
    EXPECT_EQ(count, 3);
}

TEST_F(Fixture, RepeatingCallKeepsItsPeriodAndCancelsItselfInside) {
    Clock* c = Make();
    int n = 0;
    c->InvokeRepeating("Countdown", 1, 1, [&] {
        ran.push_back(std::to_string(static_cast<int>(loop.Now() + 0.5)));
        // Cancelling from inside the callback must also stop the run that would follow, or the
        // remaining seconds would add more entries.
        if (++n == 3) c->CancelInvoke("Countdown");
    });
    loop.Advance(10);
    EXPECT_EQ(ran, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(Fixture, CallsMadeWhileCallsRunWaitForTheNextFrame) {
    Clock* c = Make();
    c->Invoke("first", 1, [&] {
        ran.push_back("first");
        // Even with no delay the call may not join the frame that is running, so it shows up one
        // frame later, at 61. Otherwise a callback that keeps scheduling itself with zero delay
        // would never let the frame end.
        c->Invoke("zero", 0, Note("zero"));
    });
    loop.Advance(1.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    loop.Advance(1.0 / 60);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "zero@61"}));
}

TEST_F(Fixture, SequenceWaitsCountFromThePreviousStep) {
    Clock* c = Make();
    // The waits add up: 0.5, then 2.0, then 4.2 seconds, which are frames 30, 120 and 252.
    c->StartSequence({{0.5f, Note("a")}, {1.5f, Note("b")}, {2.2f, Note("c")}});
    c->CancelInvoke();  // named calls only: the sequence goes on
    loop.Advance(5);
    EXPECT_EQ(ran, (std::vector<std::string>{"a@30", "b@120", "c@252"}));
}

TEST_F(Fixture, SequenceStepsWithoutAWaitRunAtOnce) {
    Clock* c = Make();
    c->Invoke("switch", 1, [&] {
        // The first step has no wait and runs inside StartSequence, before the caller goes on,
        // hence fade ahead of returned. The last step has none either and shares the frame of
        // load, at 1.5 s.
        c->StartSequence({{0, Note("fade")}, {0.5f, Note("load")}, {0, Note("after")}});
        ran.push_back("returned");
    });
    loop.Advance(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"fade@60", "returned", "load@90", "after@90"}));
}

TEST_F(Fixture, IdleStretchesRunNoFrames) {
    Clock* c = Make();
    c->Invoke("late", 3600, Note("late"));
    loop.Advance(4000);
    EXPECT_EQ(ran.size(), 1u);
    // At sixty frames a second 4000 seconds would take 240000 frames; the loop has to jump to the
    // next due call instead.
    EXPECT_LE(loop.framesRun, 3);
}

TEST_F(Fixture, PerFrameStepsSeeTheTimeSinceThePreviousFrame) {
    struct Step : Component {
        std::vector<float> dts;
        Step() { SetPerFrame(true); }
        void Update(float dt) override { dts.push_back(dt); }
    };
    auto* step = engine.ScreenRoot()->AddChild("S")->Add<Step>();
    Clock* c = Make();
    // The empty calls are there to make frames happen, since asking for per-frame updates does not
    // by itself make this loop run any.
    c->Invoke("a", 0.5f, [] {});
    c->Invoke("b", 2.0f, [] {});
    loop.Advance(3);
    ASSERT_EQ(step->dts.size(), 2u);  // frames only at t = 0.5 and 2
    EXPECT_FLOAT_EQ(step->dts[1], 1.5f);
}

TEST_F(Fixture, OverdueCallsRunInDueOrderAfterAFrameGap) {
    Clock* c = Make();
    // Late runs are made up one by one and sorted in among the other calls by due time, not merged
    // into one. The tick after 10 is due at 13, so the frame at 11 runs just the late call.
    c->InvokeRepeating("Tick", 1, 3, [&] { ran.push_back("tick"); });
    c->Invoke("Once", 5, [&] { ran.push_back("once"); });
    c->Invoke("Late", 11, [&] { ran.push_back("late"); });
    engine.RunFrame(0);
    engine.RunFrame(10);  // a long frame: ticks due at 1, 4, 7 and 10, the one-shot at 5
    EXPECT_EQ(ran, (std::vector<std::string>{"tick", "tick", "once", "tick", "tick"}));
    ran.clear();
    engine.RunFrame(11);
    EXPECT_EQ(ran, (std::vector<std::string>{"late"}));
}

TEST_F(Fixture, ASecondInvokeOfANameAddsACall) {
    Clock* c = Make();
    c->Invoke("Beep", 1, Note("first"));
    c->Invoke("Beep", 2, Note("second"));
    loop.Advance(1.5);
    EXPECT_TRUE(c->IsInvoking("Beep"));
    loop.Advance(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first@60", "second@120"}));
    EXPECT_FALSE(c->IsInvoking("Beep"));
}

// A held clock stands still: nothing runs however long it holds, the times to
// go do not move, and released, each call (and one made while held) runs after
// the time it had left, in its order, a repeating one at its period.
TEST_F(Fixture, AHeldComponentKeepsItsTimesToGoUntilReleased) {
    Clock* c = Make();
    Clock* other = Make("Other");
    c->Invoke("a", 2, Note("a"));
    c->Invoke("b", 2, Note("b"));
    c->InvokeRepeating("tick", 1, 1, Note("tick"));
    c->StartSequence({{1.5f, Note("seq")}});
    other->Invoke("other", 3, Note("other"));
    loop.Advance(0.5);
    loop.Frame();  // a hold is made in a frame, by a tap, say
    // Holding twice, and releasing twice below, must give the same times as doing it once.
    c->HoldInvokes();
    c->HoldInvokes();
    EXPECT_TRUE(c->InvokesHeld());
    loop.Advance(3600);
    EXPECT_EQ(ran, (std::vector<std::string>{"other@180"})) << "only the other component's clock ran";
    EXPECT_NEAR(c->TimeToInvoke("a"), 1.5, 1e-6);
    c->Invoke("late", 0.25f, Note("late"));
    EXPECT_NEAR(c->TimeToInvoke("late"), 0.25, 1e-6) << "a call made while held keeps its whole delay";
    ran.clear();
    // The release happens at this time, so the expected frames are counted from here. Left at the
    // hold after 0.5 s were: tick 0.5, seq 1.0, a and b 1.5 seconds, or 30, 60 and 90 frames, with
    // late's full 0.25 making 15.
    const int at = static_cast<int>(loop.Now() * 60 + 0.5);
    loop.Frame();
    c->ReleaseInvokes();
    c->ReleaseInvokes();
    loop.Advance(2);
    auto rel = [&](const std::string& what, int frames) { return what + "@" + std::to_string(at + frames); };
    EXPECT_EQ(ran, (std::vector<std::string>{rel("late", 15), rel("tick", 30), rel("seq", 60), rel("a", 90),
                                             rel("b", 90), rel("tick", 90)}));
}

TEST_F(Fixture, CancellingOrDestroyingAHeldComponentLeavesNoHoldBehind) {
    Clock* c = Make();
    c->Invoke("x", 1, Note("x"));
    c->HoldInvokes();
    c->CancelInvoke();
    // Cancelling the calls does not lift the hold, so y waits through the five seconds and runs
    // one second after the release.
    c->Invoke("y", 1, Note("y"));
    loop.Advance(5);
    EXPECT_TRUE(ran.empty());
    loop.Frame();
    c->ReleaseInvokes();
    loop.Advance(1.5);
    EXPECT_EQ(ran.size(), 1u);
    // This hold is never released: destroying the component has to clear it.
    c->HoldInvokes();
    engine.Destroy(c->element);
    EXPECT_EQ(engine.PendingCallCount(), 0u);
    Clock* fresh = Make("Fresh");
    EXPECT_FALSE(fresh->InvokesHeld());
}
