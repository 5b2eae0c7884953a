/*
 * Sends pointer, key and touch events to a headless engine and checks which elements react. The
 * fixture's buttons write their names into one shared list, so both the order and the number of
 * taps that got through can be compared at the end. Events go in first, and a frame is run after
 * them before their effect is checked.
 */
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/ScrollBar.h"
#include "engine/ScrollView.h"
#include "engine/headless/HeadlessLoop.h"
#include "engine/headless/HeadlessServices.h"

using namespace kt;

namespace {

struct Stage : ::testing::Test {
    Engine engine{HeadlessServices()};
    HeadlessLoop loop{engine};
    std::vector<std::string> taps;
    Button* MakeButton(Element* parent, const std::string& name, float cx, float cy) {
        Element* e = parent->AddChild(name);
        e->SetLayout(RectLayout::At(cx, cy, 200, 100));
        e->Add<Image>();
        auto* b = e->Add<Button>();
        // name is copied into the handler because the string it refers to may be gone by the time
        // of a tap.
        b->Bind([this, name] { taps.push_back(name); });
        return b;
    }
    void Tap(Vec2 p) {
        engine.PointerDown(p);
        engine.PointerUp(p);
        loop.Frame();
    }
};

}  // namespace

TEST_F(Stage, TapIsPressAndReleaseOverTheSameElement) {
    MakeButton(engine.ScreenRoot(), "A", 300, 300);
    MakeButton(engine.ScreenRoot(), "B", 900, 300);
    Tap(Vec2(300, 300));
    // Pressed on A and released on B, which spans 800 to 1000 across: neither button takes this as
    // a tap.
    engine.PointerDown(Vec2(300, 300));
    engine.PointerUp(Vec2(900, 300));
    loop.Frame();
    EXPECT_EQ(taps, (std::vector<std::string>{"A"}));
}

TEST_F(Stage, TopmostTakesTheTapAndACoverBlocksWhatLiesBelow) {
    MakeButton(engine.ScreenRoot(), "Below", 300, 300);
    MakeButton(engine.ScreenRoot(), "Above", 300, 300);
    Tap(Vec2(300, 300));
    Element* cover = engine.ScreenRoot()->AddChild("Cover");
    cover->SetLayout(RectLayout::Fill());
    // An Image without a Button still stops the tap, and nothing is logged for it.
    cover->Add<Image>("", Color32(0, 0, 0, 1));
    Tap(Vec2(300, 300));
    cover->SetActive(false);
    Tap(Vec2(300, 300));
    EXPECT_EQ(taps, (std::vector<std::string>{"Above", "Above"}));
}

TEST_F(Stage, ButtonsNotTappableOrSwitchedOffIgnoreTaps) {
    Button* b = MakeButton(engine.ScreenRoot(), "B", 300, 300);
    b->SetInteractable(false);
    Tap(Vec2(300, 300));
    b->SetInteractable(true);
    // enabled is a second switch beside SetInteractable; either one alone is enough to stop taps.
    b->enabled = false;
    Tap(Vec2(300, 300));
    b->enabled = true;
    Tap(Vec2(300, 300));
    EXPECT_EQ(taps, (std::vector<std::string>{"B"}));
}

TEST_F(Stage, RunTimeHandlersCanAllBeRemovedAndChangeFromTheNextTap) {
    Button* b = MakeButton(engine.ScreenRoot(), "B", 300, 300);
    // The handler given to Bind is not among those RemoveAllListeners drops, so "B" comes on both
    // taps. The listener added during the first tap is first called on the second.
    b->AddListener([&] {
        taps.push_back("first");
        b->RemoveAllListeners();
        b->AddListener([&] { taps.push_back("second"); });
    });
    Tap(Vec2(300, 300));
    Tap(Vec2(300, 300));
    EXPECT_EQ(taps, (std::vector<std::string>{"B", "first", "B", "second"}));
}

TEST_F(Stage, HandlerReadsTheElementJustTapped) {
    Button* b = MakeButton(engine.ScreenRoot(), "010203", 300, 300);
    std::string seen;
    b->AddListener([&] { seen = engine.currentSelection->name; });
    Tap(Vec2(300, 300));
    EXPECT_EQ(seen, "010203");
}

TEST_F(Stage, RingSectorsTakeOnlyTheirOwnSegment) {
    for (int k = 0; k < 4; ++k) {
        Element* e = engine.ScreenRoot()->AddChild("seg" + std::to_string(k));
        e->SetLayout(RectLayout::At(600, 600, 1000, 1000));
        auto* img = e->Add<Image>();
        img->hitShape.kind = Image::HitShape::RingSector;
        img->hitShape.inner = 0.5f;
        img->hitShape.outer = 1.0f;
        // All four elements share one rectangle, so only the sector tells them apart. Degrees run
        // clockwise from straight up: k = 1 covers 90 to 180, the quarter down and to the right.
        img->hitShape.startDeg = k * 90.0f;
        img->hitShape.endDeg = k * 90.0f + 90.0f;
        e->Add<Button>()->Bind([this, k] { taps.push_back(std::to_string(k)); });
    }
    Tap(Vec2(900, 400));   // up and right
    Tap(Vec2(900, 800));   // down and right
    Tap(Vec2(300, 800));   // down and left
    Tap(Vec2(600, 600));   // the hole in the middle
    engine.UpdateLayout();
    Tap(engine.ScreenRoot()->FindChild("seg3")->Get<Image>()->InsidePoint());
    EXPECT_EQ(taps, (std::vector<std::string>{"0", "1", "2", "3"}));
}

TEST_F(Stage, KeysAndTouchesReachOneFrame) {
    engine.KeyDown(Key::Back);
    engine.SetTouchCount(5);
    loop.Frame();
    EXPECT_TRUE(engine.input.KeyDown(Key::Back));
    EXPECT_TRUE(engine.input.TouchesArrived(5));
    loop.Advance(1.0 / 60);
    engine.RunFrame(loop.Now());
    EXPECT_FALSE(engine.input.KeyDown(Key::Back));
    EXPECT_FALSE(engine.input.TouchesArrived(5));
}

TEST_F(Stage, ADragScrollsItsViewWithinTheContentAndAFittedBarShowsTheVisiblePart) {
    Element* viewport = engine.ScreenRoot()->AddChild("Viewport");
    viewport->SetLayout(RectLayout::At(621, 1000, 1000, 1000));
    viewport->Add<Image>();
    Element* content = viewport->AddChild("Content");
    RectLayout top;
    top.anchorMax = Vec2(1, 0);
    top.pivot = Vec2(0.5f, 0);
    top.size = Vec2(0, 4000);
    content->SetLayout(top);
    MakeButton(content, "Row", 500, 300);
    auto* view = viewport->Add<ScrollView>();
    view->content = content;
    view->fitBar = true;
    Element* track = engine.ScreenRoot()->AddChild("Track");
    track->SetLayout(RectLayout::At(1200, 1000, 20, 1000));
    auto* bar = track->Add<ScrollBar>();
    bar->handle = track->AddChild("Handle");
    view->scrollBar = bar;
    loop.Frame();

    engine.PointerDown(Vec2(621, 1300));
    // Ten moves of 50 carry the finger from 1300 up to 800, and the content follows by the full
    // 500.
    for (float y = 1250; y >= 800; y -= 50) engine.PointerMove(Vec2(621, y));
    engine.PointerUp(Vec2(621, 800));
    loop.Frame();
    EXPECT_FLOAT_EQ(view->Offset(), 500);
    EXPECT_TRUE(taps.empty());  // a drag is not a tap
    // 1000 of 4000 is visible, a quarter. The view can scroll by 4000 - 1000 = 3000, and the bar
    // reads 1 at the top and 0 at the bottom, so an offset of 500 gives about 0.833.
    EXPECT_FLOAT_EQ(bar->handleSize, 0.25f);
    EXPECT_FLOAT_EQ(bar->Value(), 1 - 500.0f / 3000);
    EXPECT_TRUE(track->ActiveSelf());

    // 500 + 10000 runs past the end, so the offset is held at 3000.
    view->ScrollBy(10000);
    EXPECT_FLOAT_EQ(view->Offset(), 3000);
    EXPECT_FLOAT_EQ(bar->Value(), 0);
    // Content that fits: back at the top, and no bar.
    content->SetSize(Vec2(0, 800));
    // Moving by 0 makes the view take in the new height: 800 fits in 1000, so the offset falls
    // back to 0 and the bar's track is hidden.
    view->ScrollBy(0);
    EXPECT_FLOAT_EQ(view->Offset(), 0);
    EXPECT_FALSE(track->ActiveSelf());
}
