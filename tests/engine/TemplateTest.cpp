/*
 * Checks the order in which an engine wakes, starts and destroys the components of templates and
 * screens, and what a screen switch drops or keeps. Parts write these events to one shared
 * journal, and a test compares the whole list, so a missing, extra or misplaced event fails it.
 * The journal outlives each test, so a test that reads it clears it first. Where timed calls
 * matter, a HeadlessLoop moves the engine's time forward.
 */
#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessLoop.h"
#include "engine/headless/HeadlessServices.h"

using namespace kt;

namespace {

std::vector<std::string> journal;

struct Part : Component {
    std::string label;
    explicit Part(std::string l) : label(std::move(l)) {}
    void Awake() override { journal.push_back("awake " + label); }
    void Start() override { journal.push_back("start " + label); }
    void OnDestroy() override { journal.push_back("gone " + label); }
};

}  // namespace

// The builder makes two levels, and both Awake calls must come before the first Start. No frame is
// run here: outside a timed call the starts are done by the time Instantiate returns.
TEST(Template, EveryComponentTakesItsReferencesBeforeAnyStarts) {
    journal.clear();
    Engine engine{HeadlessServices()};
    engine.RegisterTemplate("Panel", [](Element* root) {
        root->Add<Part>("root");
        root->AddChild("Body")->Add<Part>("body");
    });
    Element* copy = engine.Instantiate("Panel", engine.ScreenRoot());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Panel");
    EXPECT_EQ(copy->templateName, "Panel");
    EXPECT_EQ(journal, (std::vector<std::string>{"awake root", "awake body", "start root", "start body"}));
}

// Inside a timed call, Start is held back until that call returns, so the entry written after
// Instantiate lands between awake and start. The delay of 0 makes the call due within the single
// advance of 0.1.
TEST(Template, StartWaitsForTheCallThatMadeTheCopy) {
    journal.clear();
    Engine engine{HeadlessServices()};
    HeadlessLoop loop(engine);
    engine.RegisterTemplate("Card", [](Element* root) { root->Add<Part>("card"); });
    struct Maker : Component {};
    auto* maker = engine.ScreenRoot()->AddChild("M")->Add<Maker>();
    maker->Invoke("Make", 0, [&] {
        engine.Instantiate("Card", engine.ScreenRoot());
        journal.push_back("after copy");
    });
    loop.Advance(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"awake card", "after copy", "start card"}));
}

TEST(Template, LogicComponentsDieWithTheirElements) {
    journal.clear();
    Engine engine{HeadlessServices()};
    engine.RegisterTemplate("Panel", [](Element* root) { root->AddChild("Inner")->Add<Part>("inner"); });
    Element* copy = engine.Instantiate("Panel", engine.ScreenRoot());
    // Drops the awake and start entries so that only the destruction is compared; it must be done
    // when Destroy returns, as no frame follows.
    journal.clear();
    engine.Destroy(copy);
    EXPECT_EQ(journal, (std::vector<std::string>{"gone inner"}));
}

TEST(Template, UnknownTemplateWarnsAndGivesNothing) {
    Engine engine{HeadlessServices()};
    EXPECT_EQ(engine.Instantiate("Missing", engine.ScreenRoot()), nullptr);
}

TEST(Screen, LoadingAScreenReplacesTheOldOneAndItsCalls) {
    journal.clear();
    Engine engine{HeadlessServices()};
    HeadlessLoop loop(engine);
    int fired = 0;
    engine.RegisterScreen("One", [&](Element* root) {
        auto* p = root->AddChild("Holder")->Add<Part>("one");
        // Due at 5, well inside the advance of 10 below, so a count of 0 means the call was
        // dropped with its component, not that it is still waiting.
        p->Invoke("Later", 5, [&] { ++fired; });
    });
    engine.RegisterScreen("Two", [&](Element* root) {
        // This part sits on the screen root itself, not on a child, so the next load has to clear
        // the root's own components too.
        auto* p = root->Add<Part>("two");
        p->Invoke("Later", 5, [&] { ++fired; });
    });
    engine.RegisterScreen("Three", [](Element*) {});
    std::vector<std::string> opened;
    engine.onScreenOpened = [&](const std::string& n) { opened.push_back(n); };
    engine.LoadScreen("One");
    Element* keep = engine.PersistentRoot()->AddChild("Keep");
    Ref<Element> keepRef(keep);
    engine.LoadScreen("Two");
    engine.LoadScreen("Three");
    loop.Advance(10);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(keepRef);
    EXPECT_EQ(engine.ScreenName(), "Three");
    EXPECT_TRUE(engine.ScreenRoot()->Components().empty());
    EXPECT_EQ(opened, (std::vector<std::string>{"One", "Two", "Three"}));
    EXPECT_EQ(journal, (std::vector<std::string>{"awake one", "start one", "gone one", "awake two", "start two",
                                                 "gone two"}));
}

TEST(Screen, AScreenMaySwitchAwayFromInsideItsOwnTimedCall) {
    journal.clear();
    Engine engine{HeadlessServices()};
    HeadlessLoop loop(engine);
    engine.RegisterScreen("One", [&engine](Element* root) {
        auto* p = root->AddChild("Holder")->Add<Part>("one");
        // Takes p by value, as the builder's local is gone when the call runs. The call reads
        // p->label after LoadScreen, so the part must live until the call returns.
        p->Invoke("Leave", 1, [p, &engine] {
            engine.LoadScreen("Two");
            journal.push_back("still " + p->label);  // the switch waits for this call to return
        });
    });
    engine.RegisterScreen("Two", [](Element* root) { root->AddChild("Holder")->Add<Part>("two"); });
    engine.LoadScreen("One");
    loop.Advance(2);
    EXPECT_EQ(engine.ScreenName(), "Two");
    EXPECT_EQ(journal, (std::vector<std::string>{"awake one", "start one", "still one", "gone one", "awake two",
                                                 "start two"}));
}

TEST(Screen, EachScreenStartsWithABlackBackdropUntilItSetsOne) {
    struct Backdrops : RenderSink {
        std::vector<std::string> seen;
        void SetBackdrop(const std::string& picture, Color32 c) override {
            seen.push_back(picture + " " + std::to_string(c.r));
        }
    } sink;
    Engine engine{HeadlessServices()};
    HeadlessLoop loop(engine);
    engine.SetRenderSink(&sink);
    engine.RegisterScreen("Sky", [](Element* root) { root->engine.SetBackdrop("bg_sky", Color32(100, 0, 0)); });
    // Sets no backdrop, so its entry must be an empty picture name, the joining blank and red 0,
    // not the "bg_sky 100" of the screen before.
    engine.RegisterScreen("Plain", [](Element*) {});
    engine.LoadScreen("Sky");
    loop.Frame();
    engine.LoadScreen("Plain");
    loop.Advance(1.0 / 60);
    engine.RunFrame(loop.Now());
    EXPECT_EQ(sink.seen, (std::vector<std::string>{"bg_sky 100", " 0"}));
    engine.SetRenderSink(nullptr);
}
