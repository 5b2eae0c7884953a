/*
 * Maintains the tree of interface elements, in which an element owns its children and components
 * and points back to its parent. Setters store a value and report the kind of change through
 * MarkDirty, which passes it to the engine; changes to the tree also mark the parent, whose layout
 * may depend on it. A change of visibility travels down the subtree through NotifyActivation,
 * reaching an element's components before its children.
 */
#include "Element.h"

#include <algorithm>

#include "../base/Assert.h"
#include "Component.h"
#include "Engine.h"
#include "GridLayout.h"
#include "Image.h"

namespace kt {

Element::Element(Engine& e, std::string n) : name(std::move(n)), engine(e), id(e.NewId()) {
    engine.OnElementDirty(this, DirtyCreated, true);
}

Element::~Element() {
    // Components that have not heard of their end yet hear it now, in the
    // same order as through Engine::Destroy, before any child goes.
    engine.RetireSubtree(this);
    while (!children.empty()) children.pop_back();
    // The engine hears of all the components while they still exist; none is deleted until the
    // loop is done.
    for (auto& c : components) engine.OnComponentGone(c.get());
    components.clear();
}

void Element::SetName(const std::string& newName) {
    if (name == newName) return;
    name = newName;
    MarkDirty(DirtyName);
}

void Element::SetTag(const std::string& newTag) {
    if (tag == newTag) return;
    tag = newTag;
    MarkDirty(DirtyName);
}

// A mark on an ancestor counts for its whole subtree.
bool Element::BeingDestroyed() const {
    for (const Element* e = this; e; e = e->parent)
        if (e->pendingDestroy) return true;
    return false;
}

bool Element::ActiveInHierarchy() const {
    for (const Element* e = this; e; e = e->parent)
        if (!e->activeSelf) return false;
    return true;
}

void Element::SetActive(bool active) {
    if (activeSelf == active) return;
    // Taken before the flag changes. Under a hidden ancestor both readings are false, so the
    // components hear nothing.
    bool wasActive = ActiveInHierarchy();
    activeSelf = active;
    MarkDirty(DirtyVisible);
    if (parent) parent->MarkDirty(DirtyRect);  // a layout group may re-flow
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) NotifyActivation(nowActive);
}

void Element::NotifyActivation(bool nowActive) {
    // Loops by index and reads the size again each time, because a handler may add components or
    // children and so move the vector's storage.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        // A component that has not been through Awake must not hear OnEnable or OnDisable yet.
        if (!c->awoken) continue;
        if (nowActive)
            c->OnEnable();
        else
            c->OnDisable();
    }
    // A hidden child's subtree did not change state.
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i]->activeSelf) children[i]->NotifyActivation(nowActive);
    engine.OnActivationChanged();
}

Element* Element::AddChild(const std::string& childName) {
    auto child = std::make_unique<Element>(engine, childName);
    Element* raw = child.get();
    raw->parent = this;
    children.push_back(std::move(child));
    MarkDirty(DirtyRect);
    // The pointer stays good when the list grows, since the vector moves the owning pointers and
    // not the elements.
    return raw;
}

Element* Element::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children[index].get();
}

Element* Element::FindChild(const std::string& childName) const {
    for (auto& c : children)
        if (c->name == childName) return c.get();
    return nullptr;
}

// Searches depth first: a match inside an earlier child is returned before a later sibling of that
// name.
Element* Element::FindDeep(const std::string& descendantName) const {
    for (auto& c : children) {
        if (c->name == descendantName) return c.get();
        if (Element* e = c->FindDeep(descendantName)) return e;
    }
    return nullptr;
}

bool Element::IsDescendantOf(const Element* ancestor) const {
    for (const Element* e = parent; e; e = e->parent)
        if (e == ancestor) return true;
    return false;
}

void Element::SetParent(Element* newParent, int index) {
    KT_ASSERT(parent, "the stage root cannot move");
    KT_ASSERT(newParent, "an element needs a parent to move under");
    // Moving an element under itself or its own descendant would cut a loop off from the tree, so
    // it is refused.
    if (!parent || !newParent || newParent == this || newParent->IsDescendantOf(this)) return;
    bool wasActive = ActiveInHierarchy();
    std::unique_ptr<Element> self;
    auto& siblings = parent->children;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == this) {
            // Ownership is taken out before the erase, which would otherwise delete this element.
            self = std::move(*it);
            siblings.erase(it);
            break;
        }
    }
    parent->MarkDirty(DirtyRect);
    auto& target = newParent->children;
    // The index counts after the removal: under the same parent, moving A to 1 in A, B, C gives B,
    // A, C. An index out of range means last.
    if (index < 0 || index > static_cast<int>(target.size())) index = static_cast<int>(target.size());
    target.insert(target.begin() + index, std::move(self));
    parent = newParent;
    newParent->MarkDirty(DirtyRect);
    MarkDirty(DirtyStructure | DirtyRect);
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) NotifyActivation(nowActive);
}

int Element::SiblingIndex() const {
    if (!parent) return 0;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (parent->children[i].get() == this) return i;
    return 0;
}

void Element::SetSiblingIndex(int index) {
    if (!parent) return;
    int count = parent->ChildCount();
    if (index < 0) index = 0;
    // The list is one shorter after the erase, so count - 1 is the furthest valid place to insert.
    // Unlike in SetParent, a negative index means first.
    if (index >= count) index = count - 1;
    int from = SiblingIndex();
    if (from == index) return;
    auto& s = parent->children;
    std::unique_ptr<Element> self = std::move(s[from]);
    s.erase(s.begin() + from);
    // The index is the final position: moving A from 0 to 2 in A, B, C, D gives B, C, A, D.
    s.insert(s.begin() + index, std::move(self));
    MarkDirty(DirtyStructure);
    parent->MarkDirty(DirtyRect);
}

void Element::SetAsLastSibling() {
    if (parent) SetSiblingIndex(parent->ChildCount() - 1);
}

std::string Element::Path() const {
    if (!parent) return name;
    std::string p = parent->Path();
    // An ancestor path that is empty, as under an unnamed root, adds no leading slash.
    return p.empty() ? name : p + "/" + name;
}

Rect Element::FoldedPlace(const Rect& r) const {
    if (!fold.on) return r;
    // The middle of the box picks the half; a middle exactly on the cut goes to the lower one.
    const Vec2 off = r.y + r.h / 2 < fold.cut ? fold.upper : fold.lower;
    // With cut and height 400 and no offset, a box at 380 of height 30 has its middle at 395 and
    // goes up. It crosses the cut, so it is pulled back to 370. A box taller than the half starts
    // at 0.
    float y = r.y + off.y;
    // What the cut splits stays whole inside its half.
    if (r.y < fold.cut && r.y + r.h > fold.cut) y = std::max(0.0f, std::min(y, fold.height - r.h));
    return Rect{r.x + off.x, y, r.w, r.h};
}

void Element::SetFoldedLayout(const RectLayout& r) {
    foldedLayout = r;
    MarkDirty(DirtyRect);
}

void Element::SetLayout(const RectLayout& r) {
    layout = r;
    MarkDirty(DirtyRect);
}
void Element::SetPosition(Vec2 p) {
    layout.position = p;
    MarkDirty(DirtyRect);
}
void Element::SetSize(Vec2 s) {
    layout.size = s;
    MarkDirty(DirtyRect);
}
void Element::SetScale(Vec2 s) {
    layout.scale = s;
    MarkDirty(DirtyRect);
}
void Element::SetRotation(float degrees) {
    layout.rotation = degrees;
    MarkDirty(DirtyRect);
}
void Element::SetOpacity(float a) {
    // An unchanged value is not reported, which spares the engine work when an animation holds its
    // opacity over many frames.
    if (opacity == a) return;
    opacity = a;
    MarkDirty(DirtyRect);
}
void Element::SetClipChildren(bool clip) {
    clipChildren = clip;
    MarkDirty(DirtyStyle);
}
void Element::SetAmbient(const std::string& motion) {
    if (ambient == motion) return;
    ambient = motion;
    MarkDirty(DirtyStyle);
}

void Element::SetAccessibleName(const std::string& spoken) {
    if (accessibleName == spoken) return;
    accessibleName = spoken;
    MarkDirty(DirtyStyle);
}

void Element::MarkDirty(uint32_t bits) {
    // Read before the bits are merged, so the engine can tell the first change of a clean element
    // from further ones.
    bool wasClean = dirty == 0;
    dirty |= bits;
    engine.OnElementDirty(this, bits, wasClean);
}

void Element::Attach(std::unique_ptr<Component> c, const std::type_info* findAs) {
    // Set first, because the component reaches its engine through this pointer.
    c->element = this;
    Component* raw = c.get();
    components.push_back(std::move(c));
    // The first component of each of these kinds is remembered; later ones do not replace it.
    if (!image) image = dynamic_cast<Image*>(raw);
    if (!grid) grid = dynamic_cast<GridLayout*>(raw);
    if (!column) column = dynamic_cast<VerticalLayout*>(raw);
    if (findAs) engine.registry.Enter(*findAs, raw);
    // Comes last, so the engine is told when the component is already owned, linked and, if asked
    // for, registered.
    engine.OnComponentAttached(raw);
}

}  // namespace kt
