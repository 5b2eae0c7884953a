/*
 * Checks the element tree from the outside: activity, sibling order, parenting, lookup, layout and
 * destruction. Each test builds a small tree under the screen root of a fresh engine, changes it,
 * and reads the result back through getters, a Ref or a log that its components fill. Rectangles
 * are read only after UpdateLayout, and a delayed destruction needs the loop to move time on.
 */
#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessLoop.h"
#include "engine/headless/HeadlessServices.h"

using namespace kt;

namespace {

struct Probe : Component {
    // Null until the test sets it, which is after Add, so the first OnEnable goes unrecorded and
    // the log starts with the first change the test makes.
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void OnEnable() override { if (log) log->push_back(tag + " on"); }
    void OnDisable() override { if (log) log->push_back(tag + " off"); }
    void OnDestroy() override { if (log) log->push_back(tag + " gone"); }
};

std::vector<std::string> Names(Element* parent) {
    std::vector<std::string> out;
    for (int i = 0; i < parent->ChildCount(); ++i) out.push_back(parent->Child(i)->name);
    return out;
}

}  // namespace

TEST(Element, ActiveInHierarchyFollowsEveryAncestor) {
    Engine engine{HeadlessServices()};
    Element* a = engine.ScreenRoot()->AddChild("A");
    Element* b = a->AddChild("B");
    EXPECT_TRUE(b->ActiveInHierarchy());
    a->SetActive(false);
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_FALSE(b->ActiveInHierarchy());
    // b keeps its own flag while hidden, so showing a again does not bring b back.
    b->SetActive(false);
    a->SetActive(true);
    EXPECT_FALSE(b->ActiveInHierarchy());
}

TEST(Element, SiblingOrderMovesFirstLastAndByIndex) {
    Engine engine{HeadlessServices()};
    Element* p = engine.ScreenRoot()->AddChild("P");
    for (const char* n : {"a", "b", "c", "d"}) p->AddChild(n);
    p->Child(3)->SetAsFirstSibling();
    EXPECT_EQ(Names(p), (std::vector<std::string>{"d", "a", "b", "c"}));
    p->Child(0)->SetAsLastSibling();
    EXPECT_EQ(Names(p), (std::vector<std::string>{"a", "b", "c", "d"}));
    // The index counts with the moved element taken out: without a the row is b, c, d, and a goes
    // in at 2, between c and d.
    p->FindChild("a")->SetSiblingIndex(2);
    EXPECT_EQ(Names(p), (std::vector<std::string>{"b", "c", "a", "d"}));
    // An index past the end means last.
    p->FindChild("b")->SetSiblingIndex(99);
    EXPECT_EQ(Names(p), (std::vector<std::string>{"c", "a", "d", "b"}));
    EXPECT_EQ(p->FindChild("d")->SiblingIndex(), 2);
}

TEST(Element, ReparentKeepsSubtreeAndRefusesCycles) {
    Engine engine{HeadlessServices()};
    Element* a = engine.ScreenRoot()->AddChild("A");
    Element* b = engine.ScreenRoot()->AddChild("B");
    Element* leaf = a->AddChild("Leaf");
    leaf->AddChild("Inner");
    leaf->SetParent(b, 0);
    EXPECT_EQ(leaf->Parent(), b);
    EXPECT_EQ(a->ChildCount(), 0);
    EXPECT_NE(b->FindDeep("Inner"), nullptr);
    b->SetParent(leaf);  // would make a cycle
    // leaf went under b above, so b under leaf would close a loop; the refused call leaves b where
    // it was.
    EXPECT_EQ(b->Parent(), engine.ScreenRoot());
}

TEST(Element, FindsChildrenByPositionAndName) {
    Engine engine{HeadlessServices()};
    Element* p = engine.ScreenRoot()->AddChild("P");
    Element* x = p->AddChild("X");
    x->AddChild("Deep")->AddChild("Deeper");
    EXPECT_EQ(p->Child(0), x);
    EXPECT_EQ(p->Child(1), nullptr);
    EXPECT_EQ(p->Child(-1), nullptr);
    EXPECT_EQ(p->FindChild("Deep"), nullptr);
    EXPECT_NE(p->FindDeep("Deeper"), nullptr);
}

TEST(Element, FirstComponentBelowIsDepthFirstAndIncludesHidden) {
    Engine engine{HeadlessServices()};
    Element* p = engine.ScreenRoot()->AddChild("P");
    Element* first = p->AddChild("First");
    Element* hidden = first->AddChild("Hidden");
    hidden->SetActive(false);
    Text* deep = hidden->Add<Text>("deep");
    p->AddChild("Second")->Add<Text>("second");
    // First's whole subtree is searched before Second, so the hidden text wins although it lies
    // deeper.
    EXPECT_EQ(p->GetInChildren<Text>(), deep);
    Text* own = p->Add<Text>("own");
    EXPECT_EQ(p->GetInChildren<Text>(), own);
}

TEST(Element, RefsEmptyOnceDestroyedAndDelayedDestroyWaits) {
    Engine engine{HeadlessServices()};
    HeadlessLoop loop(engine);
    Element* now = engine.ScreenRoot()->AddChild("Now");
    Element* later = engine.ScreenRoot()->AddChild("Later");
    Ref<Element> nowRef(now), laterRef(later);
    Ref<Element> childRef(later->AddChild("Child"));
    engine.Destroy(now);
    EXPECT_FALSE(nowRef);
    engine.Destroy(later, 0.5f);
    // 0.45 s is short of the 0.5 s delay; the further 0.1 s below makes 0.55 s and passes it. The
    // child goes with its parent, so childRef empties too.
    loop.Advance(0.45);
    EXPECT_TRUE(laterRef);
    EXPECT_TRUE(childRef);
    loop.Advance(0.1);
    EXPECT_FALSE(laterRef);
    EXPECT_FALSE(childRef);
}

TEST(Element, DestroyInsideAHandlerWaitsForTheEndOfTheStep) {
    Engine engine{HeadlessServices()};
    HeadlessLoop loop(engine);
    Element* panel = engine.ScreenRoot()->AddChild("Panel");
    auto* c = panel->Add<Probe>();
    Ref<Element> ref(panel);
    bool stillThere = false;
    c->Invoke("Close", 0, [&] {
        engine.Destroy(panel);
        // Read right after Destroy and still inside the handler, the only moment that can show the
        // element outliving the request.
        stillThere = static_cast<bool>(ref);
    });
    loop.Advance(0.1);
    EXPECT_TRUE(stillThere);
    EXPECT_FALSE(ref);
}

TEST(Element, ComponentsHearActivityAndDestruction) {
    Engine engine{HeadlessServices()};
    std::vector<std::string> log;
    Element* p = engine.ScreenRoot()->AddChild("P");
    Element* c = p->AddChild("C");
    auto* probe = c->Add<Probe>();
    probe->log = &log;
    probe->tag = "c";
    p->SetActive(false);
    c->SetActive(false);  // already hidden by its parent: no second call
    // c's own flag is on again but p is still off, so nothing is heard until p comes back on the
    // next line.
    c->SetActive(true);
    p->SetActive(true);
    engine.Destroy(p);
    EXPECT_EQ(log, (std::vector<std::string>{"c off", "c on", "c off", "c gone"}));
}

TEST(Element, LayoutPlacesAnchorsPivotAndScale) {
    Engine engine{HeadlessServices()};
    Element* box = engine.ScreenRoot()->AddChild("Box");
    box->SetLayout(RectLayout::At(621, 1104, 200, 100));
    Element* fill = box->AddChild("Fill");
    fill->SetLayout(RectLayout::Fill(10));
    Element* corner = box->AddChild("Corner");
    RectLayout l;
    l.anchorMin = l.anchorMax = Vec2(1, 1);
    l.pivot = Vec2(1, 1);
    l.size = Vec2(20, 20);
    corner->SetLayout(l);
    engine.UpdateLayout();
    // At takes the centre: 621 - 200/2 = 521 and 1104 - 100/2 = 1054. Fill(10) takes 10 off each
    // side, so 200 - 20 = 180. The corner's pivot sits on the box's far corner at (721, 1154), so
    // its 20 by 20 rectangle starts at (701, 1134).
    EXPECT_FLOAT_EQ(box->WorldRect().x, 521);
    EXPECT_FLOAT_EQ(box->WorldRect().y, 1054);
    EXPECT_FLOAT_EQ(fill->WorldRect().w, 180);
    EXPECT_FLOAT_EQ(corner->WorldRect().x, 701);
    EXPECT_FLOAT_EQ(corner->WorldRect().y, 1134);
    box->SetScale(Vec2(2, 2));
    engine.UpdateLayout();
    // The box grows about its centre: the width doubles to 400 and the left edge moves to 621 -
    // 200 = 421. The child's 20 becomes 40 with it.
    EXPECT_FLOAT_EQ(box->WorldRect().w, 400);
    EXPECT_FLOAT_EQ(box->WorldRect().x, 421);
    EXPECT_FLOAT_EQ(corner->WorldRect().w, 40);
}

// However an element goes, its components hear OnDisable and then OnDestroy
// from the top of the subtree down, with the subtree still in place.
TEST(Element, DestructionTellsParentsFirstWithTheSubtreeInPlace) {
    struct Witness : Component {
        // Not checked for null, so each Witness must get its log before it is disabled or
        // destroyed.
        std::vector<std::string>* log = nullptr;
        void OnDisable() override { log->push_back(element->name + " off"); }
        void OnDestroy() override {
            // FindDeep looks below the element and not at the element itself, so Leaf logs no
            // suffix; for the two above it the suffix shows that the subtree is still attached.
            log->push_back(element->name + " gone" + (element->FindDeep("Leaf") ? " over leaf" : ""));
        }
    };
    struct Case {
        const char* what;
        std::function<void(Engine&, HeadlessLoop&, Element* panel)> destroy;
    };
    const std::vector<Case> cases = {
        {"at once", [](Engine& engine, HeadlessLoop&, Element* panel) { engine.Destroy(panel); }},
        {"from a timed call",
         [](Engine& engine, HeadlessLoop& loop, Element* panel) {
             panel->Get<Witness>()->Invoke("Close", 0.1f, [&engine, panel] { engine.Destroy(panel); });
             loop.Advance(0.5);
         }},
        {"after a delay",
         [](Engine& engine, HeadlessLoop& loop, Element* panel) {
             engine.Destroy(panel, 0.2f);
             loop.Advance(0.5);
         }},
        {"with its screen", [](Engine& engine, HeadlessLoop&, Element*) { engine.LoadScreen("Next"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine{HeadlessServices()};
        HeadlessLoop loop(engine);
        engine.RegisterScreen("Next", [](Element*) {});
        std::vector<std::string> log;
        Element* panel = engine.ScreenRoot()->AddChild("Panel");
        Element* body = panel->AddChild("Body");
        Element* leaf = body->AddChild("Leaf");
        for (Element* e : {panel, body, leaf}) e->Add<Witness>()->log = &log;
        Ref<Element> ref(panel);
        c.destroy(engine, loop, panel);
        EXPECT_FALSE(ref);
        // The subtree is gone through twice: every OnDisable comes before the first OnDestroy,
        // each time from Panel down to Leaf.
        EXPECT_EQ(log, (std::vector<std::string>{"Panel off", "Body off", "Leaf off", "Panel gone over leaf",
                                                 "Body gone over leaf", "Leaf gone"}));
    }
}
