#include <gtest/gtest.h>

#include <cmath>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GridLayout.h"
#include "engine/headless/HeadlessLoop.h"
#include "engine/headless/HeadlessServices.h"

using namespace kt;

namespace {

struct Plain : Component {};

}  // namespace

TEST(Engine, TwoEnginesInOneProcessDispatchIndependently) {
    Engine first{HeadlessServices()}, second{HeadlessServices()};
    HeadlessLoop loop(first);
    second.RegisterScreen("Other", [](Element* root) { root->AddChild("Built"); });
    Ref<Element> doomed(second.ScreenRoot()->AddChild("Doomed"));
    bool switchedAtOnce = false, destroyedAtOnce = false;
    auto* c = first.ScreenRoot()->AddChild("Caller")->Add<Plain>();
    c->Invoke("Reach", 0.5f, [&] {
        // Inside the first engine's timed call the second engine is idle.
        second.Destroy(doomed.get());
        destroyedAtOnce = !doomed;
        second.LoadScreen("Other");
        switchedAtOnce = second.ScreenName() == "Other";
    });
    loop.Advance(1);
    EXPECT_TRUE(destroyedAtOnce);
    EXPECT_TRUE(switchedAtOnce);
    EXPECT_NE(second.ScreenRoot()->FindChild("Built"), nullptr);
}

// An element shrunk to nothing (an animation to scale 0) gives its children
// empty rectangles at a finite place, whatever lays them out.
TEST(Engine, ZeroScaleGivesChildrenEmptyFiniteRectangles) {
    struct Case {
        const char* what;
        std::function<void(Element* panel)> arrange;
    };
    const std::vector<Case> cases = {
        {"anchored", [](Element*) {}},
        {"grid with as many columns as fit", [](Element* panel) { panel->Add<GridLayout>()->centerRows = true; }},
        {"column", [](Element* panel) { panel->Add<VerticalLayout>(); }},
    };
    for (const Case& c : cases) {
        for (Vec2 scale : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0)}) {
            SCOPED_TRACE(std::string(c.what) + " at scale " + std::to_string(scale.x) + "," + std::to_string(scale.y));
            Engine engine{HeadlessServices()};
            Element* panel = engine.ScreenRoot()->AddChild("Panel");
            panel->SetLayout(RectLayout::At(621, 1104, 1000, 800));
            c.arrange(panel);
            Element* child = panel->AddChild("Child");
            child->SetLayout(RectLayout::At(500, 400, 600, 300));
            Element* grandchild = child->AddChild("Grandchild");
            grandchild->SetLayout(RectLayout::At(100, 100, 50, 50));
            panel->SetScale(scale);
            engine.UpdateLayout();
            for (Element* e : {child, grandchild}) {
                const Rect& r = e->WorldRect();
                EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h))
                    << e->name << " " << r.x << "," << r.y << " " << r.w << "x" << r.h;
                EXPECT_TRUE(r.w == 0 || r.h == 0) << e->name;
            }
            // Back at full size the children are where they were.
            panel->SetScale(Vec2(1, 1));
            engine.UpdateLayout();
            EXPECT_GT(child->WorldRect().w, 0);
            EXPECT_GT(grandchild->WorldRect().h, 0);
        }
    }
}

// Faults of our own code stop a debug build where they happen; a release
// build goes on.
TEST(Engine, BrokenInvariantsStopADebugBuild) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Breeder : Component {
        void Start() override { element->Parent()->AddChild("Next")->Add<Breeder>(); }
    };
    EXPECT_DEBUG_DEATH(
        {
            Engine engine{HeadlessServices()};
            engine.ScreenRoot()->AddChild("First")->Add<Breeder>();
        },
        "did not settle");
    EXPECT_DEBUG_DEATH(
        {
            Engine engine{HeadlessServices()};
            engine.StageRoot()->SetParent(engine.ScreenRoot());
        },
        "stage root cannot move");
}

// A layout group the screen builder put on the screen root itself goes with
// its screen: the next screen's children are placed by their own anchors.
TEST(Engine, ScreenRootLayoutGroupGoesWithItsScreen) {
    Engine engine{HeadlessServices()};
    engine.RegisterScreen("Stacked", [](Element* root) {
        root->Add<VerticalLayout>()->padding = Vec2(0, 40);
        root->AddChild("Row")->SetLayout(RectLayout::At(0, 0, 300, 100));
    });
    engine.RegisterScreen("Anchored", [](Element* root) {
        root->AddChild("Box")->SetLayout(RectLayout::At(600, 1000, 200, 100));
    });
    engine.LoadScreen("Stacked");
    engine.UpdateLayout();
    const Rect screen = engine.ScreenRoot()->WorldRect();
    EXPECT_FLOAT_EQ(engine.ScreenRoot()->FindChild("Row")->WorldRect().y - screen.y, 40);
    engine.LoadScreen("Anchored");
    engine.UpdateLayout();
    const Rect box = engine.ScreenRoot()->FindChild("Box")->WorldRect();
    EXPECT_FLOAT_EQ(box.x - screen.x, 500);
    EXPECT_FLOAT_EQ(box.y - screen.y, 950);
}
