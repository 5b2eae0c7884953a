/*
 * Runs engines on headless services to check when components get their calls: per-frame steps that
 * start and stop on request, sequences below an element on its way out, and elements destroyed
 * from their own life calls. The tests count calls or collect strings, then compare exact results,
 * so a call too many fails just like one too few. Each looped case builds its own engine, so no
 * case sees another's leftovers.
 */
#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessLoop.h"
#include "engine/headless/HeadlessServices.h"

using namespace kt;

namespace {

struct Plain : Component {};

// Runs `frames` frames at 60 Hz after the engine's last one.
void RunFrames(Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) engine.RunFrame(engine.Time() + Engine::kFrame);
}

}  // namespace

TEST(Component, PerFrameStepsStartAndStopWhenSwitched) {
    struct Counted : Component {
        int updates = 0;
        int stopAfter = 3;
        void Awake() override { SetPerFrame(true); }
        void Update(float) override {
            if (++updates == stopAfter) SetPerFrame(false);
        }
    };
    Engine engine{HeadlessServices()};
    auto* fromAwake = engine.ScreenRoot()->AddChild("A")->Add<Counted>();
    auto* later = engine.ScreenRoot()->AddChild("B")->Add<Plain>();
    // Late never asks for per-frame steps itself, so having an Update is not enough: it must stay
    // at 0 until the test switches it on.
    struct Late : Component {
        int updates = 0;
        void Update(float) override { ++updates; }
    };
    auto* late = later->element->Add<Late>();
    // Counted stops after 3 of these 5 frames, so the last 2 would show an Update that ran on
    // after the switch.
    RunFrames(engine, 5);
    EXPECT_EQ(fromAwake->updates, 3);  // set in Awake, cleared in its third Update
    EXPECT_EQ(late->updates, 0);
    late->SetPerFrame(true);
    RunFrames(engine, 4);
    EXPECT_EQ(late->updates, 4);
    EXPECT_EQ(fromAwake->updates, 3);
}

// A sequence whose element, or an ancestor of it, is on its way out runs no
// further step, however the destruction was asked for.
TEST(Component, SequenceStopsOnceAnAncestorIsBeingDestroyed) {
    struct Case {
        const char* what;
        std::function<void(Engine&, Element* panel, Plain* child, std::vector<std::string>& ran)> run;
    };
    const std::vector<Case> cases = {
        {"a step destroys the panel",
         [](Engine& engine, Element* panel, Plain* child, std::vector<std::string>& ran) {
             // "after" has no delay and would come straight after "close", while "later" needs
             // another half second. The delays add up to 1 second, so both would show up within
             // the 2 seconds advanced below.
             child->StartSequence({{0.5f, [&engine, panel, &ran] { ran.push_back("close"); engine.Destroy(panel); }},
                                   {0, [&ran] { ran.push_back("after"); }},
                                   {0.5f, [&ran] { ran.push_back("later"); }}});
         }},
        {"a timed call destroys the panel, then starts a sequence below it",
         [](Engine& engine, Element* panel, Plain* child, std::vector<std::string>& ran) {
             // Destroy from a timed call waits for the call to end, so child can still be used
             // right after it; the sequence is started but must not run.
             child->Invoke("Close", 0.5f, [&engine, panel, child, &ran] {
                 ran.push_back("close");
                 engine.Destroy(panel);
                 child->StartSequence({{0, [&ran] { ran.push_back("after"); }}});
             });
         }},
        {"the panel's OnDisable starts a sequence below it",
         [](Engine& engine, Element* panel, Plain* child, std::vector<std::string>& ran) {
             // An empty std::function throws when called, so onDisable has to be set before the
             // panel can be disabled.
             struct Closer : Component {
                 std::function<void()> onDisable;
                 void OnDisable() override { onDisable(); }
             };
             panel->Add<Closer>()->onDisable = [child, &ran] {
                 ran.push_back("close");
                 child->StartSequence({{0, [&ran] { ran.push_back("after"); }}});
             };
             child->Invoke("Close", 0.5f, [&engine, panel] { engine.Destroy(panel); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine{HeadlessServices()};
        HeadlessLoop loop(engine);
        Element* panel = engine.ScreenRoot()->AddChild("Panel");
        auto* child = panel->AddChild("Body")->AddChild("Face")->Add<Plain>();
        std::vector<std::string> ran;
        c.run(engine, panel, child, ran);
        loop.Advance(2);
        EXPECT_EQ(ran, (std::vector<std::string>{"close"}));
        EXPECT_EQ(engine.ScreenRoot()->ChildCount(), 0);
    }
}

// A component may destroy its own element from any of its life calls, even
// when it was added outside any engine step: the destruction waits for the
// call to return.
TEST(Component, DestroyingItsOwnElementFromALifeCallWaitsForTheCall) {
    enum When { InAwake, InOnEnable, InStart };
    // Both values come in through the constructor because Add runs the life calls before it
    // returns; a field set afterwards would be too late for Awake.
    struct SelfDestroyer : Component {
        When when;
        std::vector<std::string>& log;
        SelfDestroyer(When w, std::vector<std::string>& l) : when(w), log(l) {}
        void Finish(When at, const char* what) {
            if (when != at) return;
            engine().Destroy(element);
            log.push_back(std::string(what) + (element->BeingDestroyed() ? " waits" : " gone"));
        }
        void Awake() override { Finish(InAwake, "awake"); }
        void OnEnable() override { Finish(InOnEnable, "enable"); }
        void Start() override { Finish(InStart, "start"); }
    };
    const std::vector<std::pair<When, const char*>> cases = {
        {InAwake, "awake waits"}, {InOnEnable, "enable waits"}, {InStart, "start waits"}};
    for (const auto& [when, expected] : cases) {
        SCOPED_TRACE(expected);
        Engine engine{HeadlessServices()};
        std::vector<std::string> log;
        Element* doomed = engine.ScreenRoot()->AddChild("Doomed");
        // doomed dangles once the element is gone, so only ref can be asked afterwards. No frame
        // is run in this test: the chosen life call and the destruction it asks for are both over
        // when Add returns.
        Ref<Element> ref(doomed);
        doomed->Add<SelfDestroyer>(when, log);
        EXPECT_FALSE(ref);
        EXPECT_EQ(log, (std::vector<std::string>{expected}));
        EXPECT_EQ(engine.ScreenRoot()->ChildCount(), 0);
    }
}
