/*
 * Checks that looking up components by type follows their lifetime: one is found once attached,
 * and no longer after its screen is replaced or its element destroyed. Manager and Controller opt
 * in through kFindable, while Reader has its references filled in Awake. Components under the
 * persistent root outlive a change of screen.
 */
#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/headless/HeadlessServices.h"

using namespace kt;

namespace {

struct Manager : Component {
    static constexpr bool kFindable = true;
};

struct Controller : Component {
    static constexpr bool kFindable = true;
    int number = 0;
};

// Takes its references in Awake, as the app's components do.
struct Reader : Component {
    Ref<Controller> seen;
    Manager* manager = nullptr;
    // One call fills both kinds of reference, and a kind that has no live component leaves its
    // pointer null.
    void Awake() override { engine().Fill(seen, manager); }
};

}  // namespace

TEST(Registry, AComponentOfTheSameCopyIsFoundInAwakeWhicheverComesFirst) {
    Engine engine{HeadlessServices()};
    engine.RegisterScreen("Game", [](Element* root) {
        root->AddChild("Reader")->Add<Reader>();  // attached before the controller
        root->AddChild("Controller")->Add<Controller>();
    });
    engine.LoadScreen("Game");
    Reader* reader = engine.FindObject<Reader>();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->seen.get(), engine.FindObject<Controller>());
    EXPECT_EQ(reader->manager, nullptr);  // none of that kind exists
}

TEST(Registry, AScreensComponentReadsEmptyOnceItsScreenIsGone) {
    Engine engine{HeadlessServices()};
    auto* manager = engine.PersistentRoot()->AddChild("Manager")->Add<Manager>();
    engine.RegisterScreen("Game", [](Element* root) { root->AddChild("Controller")->Add<Controller>(); });
    engine.RegisterScreen("Selection", [](Element* root) { root->AddChild("Other"); });
    engine.LoadScreen("Game");
    // Kept across the screen change, so that the handle itself is tested and not just a new
    // lookup.
    Ref<Controller> kept = engine.Find<Controller>();
    ASSERT_TRUE(kept);

    engine.LoadScreen("Selection");
    EXPECT_FALSE(kept);
    EXPECT_EQ(engine.Find<Controller>(), nullptr);
    EXPECT_EQ(engine.Find<Manager>(), manager);  // the long-lived one stays

    engine.LoadScreen("Game");
    EXPECT_NE(engine.Find<Controller>(), nullptr);
}

TEST(Registry, TheNewerOfTwoLiveOnesIsFoundAndTheOlderAgainWhenItGoes) {
    Engine engine{HeadlessServices()};
    Element* first = engine.ScreenRoot()->AddChild("First");
    first->Add<Controller>()->number = 1;
    Element* second = engine.ScreenRoot()->AddChild("Second");
    second->Add<Controller>()->number = 2;
    EXPECT_EQ(engine.Find<Controller>()->number, 2);

    // Removing the newer one must uncover the older, so the registry has to remember both and not
    // just the last one added.
    engine.Destroy(second);
    ASSERT_NE(engine.Find<Controller>(), nullptr);
    EXPECT_EQ(engine.Find<Controller>()->number, 1);
    engine.Destroy(first);
    EXPECT_EQ(engine.Find<Controller>(), nullptr);
}
