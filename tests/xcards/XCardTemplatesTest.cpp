/*
 * Instantiates the "ActionCard" template in a headless engine and checks the element tree it
 * builds: where its parts sit, how large the card is in each state, what is shown and what a tap
 * reaches. Each test gets a fresh card under a full-stage overlay that has already run one frame.
 * A test then moves virtual time, fires animator triggers and reads visibility, opacity and world
 * rectangles. Layout has to be updated after time moves and before a rectangle is read or a point
 * is hit-tested.
 */
#include "screens/xcards/XCardTemplates.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/TextMetrics.h"
#include "screens/xcards/ActionCard.h"
#include "engine/headless/HeadlessLoop.h"
#include "engine/headless/HeadlessServices.h"

using namespace kt;

namespace {

// The helpers reach parts by child index: card child 0 is the backdrop, 1 the explanation panel
// and 2 the body. Within the body, child 0 is the front, 1 the face and 2 the button that takes
// taps. Reordering children in the template breaks these tests even if nothing looks different.
class XCardTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The template and the screen are registered before they are used by name below, and the
        // screen is loaded before its "multiOverlay" child can be looked up as the card's parent.
        engine.RegisterTemplate("ActionCard", BuildActionCard);
        engine.RegisterScreen("Game", [](Element* root) { root->AddChild("multiOverlay")->SetLayout(RectLayout::Fill()); });
        engine.LoadScreen("Game");
        card = engine.Instantiate("ActionCard", engine.ScreenRoot()->FindChild("multiOverlay"));
        ASSERT_NE(card, nullptr);
        loop.Frame();
    }
    Element* Body() { return card->Child(2); }
    Element* Face() { return Body()->Child(1); }
    Element* Front() { return Body()->Child(0); }
    Element* Backdrop() { return card->Child(0); }
    // Runs one virtual second after the trigger, longer than the 0.7 s allowed for the Close clip,
    // then refreshes the layout so that WorldRect and HitTest see the card where the animation
    // left it.
    void Fire(const char* trigger) {
        card->Get<Animator>()->SetTrigger(trigger);
        loop.Advance(1);
        engine.UpdateLayout();
    }
    // Touching an edge counts as inside: a rectangle exactly as large as the stage passes.
    static bool InsideStage(const Rect& r) {
        return r.x >= 0 && r.y >= 0 && r.x + r.w <= Engine::kStageWidth && r.y + r.h <= Engine::kStageHeight;
    }
    // The hit element may be a label or picture inside a button, so the search climbs to the
    // nearest element that carries a Button. The result is nullptr if nothing was hit or no
    // ancestor has one.
    Element* TappedAt(Vec2 p) {
        Element* hit = engine.HitTest(p);
        while (hit && !hit->Get<Button>()) hit = hit->Parent();
        return hit;
    }

    Engine engine{HeadlessServices()};
    HeadlessLoop loop{engine};
    Element* card = nullptr;
};

// ASSERT is used where the next line dereferences the pointer: it ends the test at a missing part
// instead of crashing the whole run. EXPECT lets the remaining checks go on.
TEST_F(XCardTemplatesTest, PartsSitWhereTheCardLooksForThem) {
    Element* info = card->Child(1);
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->Child(0)->Get<Text>(), nullptr);
    for (const char* name : {"A", "B", "OR"}) {
        ASSERT_NE(info->FindDeep(name), nullptr) << name;
        EXPECT_NE(info->FindDeep(name)->Get<Text>(), nullptr) << name;
    }
    for (const char* name : {"LeftArwPar", "RightArwPar"}) {
        ASSERT_NE(info->FindDeep(name), nullptr) << name;
        ASSERT_NE(info->FindDeep(name)->Child(1), nullptr) << name;
        EXPECT_NE(info->FindDeep(name)->Child(1)->Get<Text>(), nullptr) << name;
    }
    ASSERT_NE(info->FindDeep("Button"), nullptr);
    EXPECT_NE(info->FindDeep("Button")->Get<Button>(), nullptr);

    ASSERT_NE(Front()->Get<Image>(), nullptr);
    EXPECT_EQ(Front()->Get<Image>()->Picture(), "xcard_front");
    ASSERT_NE(Face()->FindDeep("TopBar"), nullptr);
    EXPECT_NE(Face()->FindDeep("TopBar")->GetInChildren<Text>(), nullptr);
    ASSERT_NE(Face()->FindDeep("CurrentAction"), nullptr);
    EXPECT_NE(Face()->FindDeep("CurrentAction")->Get<Text>(), nullptr);
    ASSERT_NE(Body()->Child(2), nullptr);
    EXPECT_NE(Body()->Child(2)->Get<Button>(), nullptr);

    auto* anim = card->Get<Animator>();
    ASSERT_NE(anim, nullptr);
    for (const char* clip : {"Maximize", "Minimize", "Close"}) EXPECT_GT(anim->ClipLength(clip), 0) << clip;
    // The card view is destroyed 0.7 s after it is closed: its flight must be over by then.
    EXPECT_LE(anim->ClipLength("Close"), 0.7f);
}

TEST_F(XCardTemplatesTest, PopsUpLargeShowingItsFront) {
    loop.Advance(1);
    engine.UpdateLayout();
    EXPECT_FALSE(card->Child(1)->ActiveSelf());
    EXPECT_TRUE(Front()->ActiveInHierarchy());
    EXPECT_FALSE(Face()->ActiveSelf());
    EXPECT_TRUE(Backdrop()->ActiveInHierarchy());
    Rect r = Body()->WorldRect();
    EXPECT_TRUE(InsideStage(r));
    EXPECT_GT(r.w, Engine::kStageWidth * 0.6f);
    // The centre of the card must lead to the body's own button, so neither the front picture nor
    // the backdrop may take the tap.
    EXPECT_EQ(TappedAt(r.Center()), Body()->Child(2));
}

TEST_F(XCardTemplatesTest, ShrinksIntoACornerAndStillTakesTaps) {
    loop.Advance(1);
    Fire("Minimize");
    Rect r = Body()->WorldRect();
    EXPECT_TRUE(InsideStage(r));
    EXPECT_LT(r.w, Engine::kStageWidth * 0.3f);
    // The centre lies in the right-hand quarter of the stage, which together with the InsideStage
    // check pins the small card to the side without fixing its exact place.
    EXPECT_GT(r.Center().x, Engine::kStageWidth * 0.75f);
    EXPECT_FALSE(Backdrop()->ActiveSelf());
    EXPECT_EQ(TappedAt(r.Center()), Body()->Child(2));
    // What lies beside the small card stays reachable.
    EXPECT_EQ(engine.HitTest(Vec2(300, 1000)), nullptr);

    // The explanation panel, when shown, leaves the small card on top of it.
    card->Child(1)->SetActive(true);
    engine.UpdateLayout();
    EXPECT_EQ(TappedAt(r.Center()), Body()->Child(2));
    Element* close = card->Child(1)->FindDeep("Button");
    // Both must work at once: the card stays above the panel, yet does not cover the panel's own
    // close button.
    EXPECT_EQ(TappedAt(close->WorldRect().Center()), close);
}

TEST_F(XCardTemplatesTest, OpensLargeWithItsInstructionReadable) {
    loop.Advance(1);
    // Minimizing first makes this the path from the small card to the large one; turning over
    // straight from the pop-up is the "Turn" trigger, tested further down.
    Fire("Minimize");
    Fire("Maximize");
    EXPECT_FALSE(Front()->ActiveSelf());
    EXPECT_TRUE(Face()->ActiveInHierarchy());
    EXPECT_TRUE(Backdrop()->ActiveInHierarchy());
    Rect r = Body()->WorldRect();
    EXPECT_TRUE(InsideStage(r));
    EXPECT_GT(r.w, Engine::kStageWidth * 0.6f);
    Element* action = Face()->FindDeep("CurrentAction");
    // Style holds the size before scaling, so it is multiplied by the world scale to get the size
    // on the stage. A 100-unit font on a card scaled to 0.5 would just pass with 50.
    EXPECT_GE(action->Get<Text>()->Style().fontSize * action->WorldScale().y, 50);
    EXPECT_EQ(TappedAt(r.Center()), Body()->Child(2));
}

TEST_F(XCardTemplatesTest, ExplanationPanelFadesWhileTheCardIsLarge) {
    Element* info = card->Child(1);
    loop.Advance(1);
    Fire("Minimize");
    info->SetActive(true);
    EXPECT_FLOAT_EQ(info->Opacity(), 1);
    Fire("Maximize");
    // The panel stays active and only its opacity drops to 0, so minimizing can bring it back
    // without anyone activating it again.
    EXPECT_TRUE(info->ActiveSelf());
    EXPECT_FLOAT_EQ(info->Opacity(), 0);
    Fire("Minimize");
    EXPECT_FLOAT_EQ(info->Opacity(), 1);
}

TEST_F(XCardTemplatesTest, EveryLabelIsReadableAtFullSize) {
    std::vector<Text*> labels;
    card->GetAllInChildren<Text>(labels);
    // Without this check a card with no labels would pass, as the loop below would have nothing to
    // test.
    ASSERT_FALSE(labels.empty());
    for (Text* t : labels) EXPECT_GE(t->Style().fontSize, 50) << t->element->Path();
}

// The popped card tells what to do with it; the small card on the side does
// not carry words it could only show too small to read.
TEST_F(XCardTemplatesTest, SaysTapToOpenAsItPopsUpButNotOnTheSmallCard) {
    Element* prompt = Front()->FindDeep("TapToOpen");
    ASSERT_NE(prompt, nullptr);
    loop.Advance(1);
    engine.UpdateLayout();
    EXPECT_TRUE(prompt->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(prompt->Opacity(), 1);
    EXPECT_TRUE(InsideStage(prompt->WorldRect()));
    Fire("Minimize");
    EXPECT_FALSE(prompt->ActiveInHierarchy());
    Fire("Maximize");
    // Still hidden after maximizing, because the prompt belongs to the front and the large card
    // then shows its face.
    EXPECT_FALSE(prompt->ActiveInHierarchy());
}

TEST_F(XCardTemplatesTest, TurnsOverWhereItStandsWhenOpenedAsItPopsUp) {
    loop.Advance(0.7);
    engine.UpdateLayout();
    // Copied before the trigger, so the rectangle after the turn can be compared with it: the card
    // must keep its left edge and width.
    const Rect large = Body()->WorldRect();
    Fire("Turn");
    EXPECT_FALSE(Front()->ActiveSelf());
    EXPECT_TRUE(Face()->ActiveInHierarchy());
    EXPECT_TRUE(Backdrop()->ActiveInHierarchy());
    const Rect r = Body()->WorldRect();
    EXPECT_FLOAT_EQ(r.x, large.x);
    EXPECT_FLOAT_EQ(r.w, large.w);
    EXPECT_EQ(TappedAt(r.Center()), Body()->Child(2));
}

TEST_F(XCardTemplatesTest, EveryInstructionFitsItsBoxAtItsSize) {
    Text* action = Face()->FindDeep("CurrentAction")->Get<Text>();
    EXPECT_FLOAT_EQ(action->Style().fontSize, kInstructionSize);
    // The heights below are measured at kInstructionW, which says something about the real label
    // only if its box has that width.
    EXPECT_FLOAT_EQ(action->element->Layout().size.x, kInstructionW);
    for (Language language : {Language::Eng, Language::BM})
        for (int idx = 0; idx < ActionCard::kDeckSize; ++idx) {
            // The text is set first because TextHeight measures what the label holds at that
            // moment. Each card is tried in both languages, as their lengths differ.
            action->Set(ActionCard::CardText(idx, language));
            EXPECT_LE(TextHeight(*action, kInstructionW), kInstructionH)
                << (language == Language::Eng ? "Eng " : "BM ") << idx;
        }
}

TEST_F(XCardTemplatesTest, FliesOffTheStageWhenClosed) {
    loop.Advance(1);
    Fire("Close");
    Rect r = Body()->WorldRect();
    // The bottom edge must be above half the card's height, which means the centre has left
    // through the top. For a height of 400, y + 400 < 200 requires y below -200.
    EXPECT_LT(r.y + r.h, 0 + r.h * 0.5f);
    EXPECT_FALSE(Backdrop()->ActiveSelf());
}

}  // namespace
