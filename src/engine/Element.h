#pragma once
// A node of the screen tree.
//
//   Element* row = parent->AddChild("Row");
//   row->SetLayout(RectLayout::At(621, 300, 1134, 120));
//   auto* label = row->Add<Text>("Salary");
//   row->SetActive(false);              // hides it and everything below
//   engine.Destroy(row);                // or engine.Destroy(row, 0.5f)
//
// The parent owns its children; their order is the drawing order (later
// children are drawn above earlier ones). An element is shown only if it and
// every ancestor are active.
//
// Destruction goes through Engine::Destroy. Asked for inside an engine step (a
// handler, a timed call, Awake/Start, a per-frame step) it happens when that
// step returns, so a handler may destroy the element it runs on; meanwhile
// BeingDestroyed() is true for the element and everything below it. Asked for
// outside any step (by the host, or a test) it happens at once. The
// components of the subtree hear OnDisable and OnDestroy parents first (see
// Component.h); a Ref to any element of the subtree reads as empty afterwards.
//
// Everything that changes what is drawn goes through a setter, which tells
// the engine: the layout is brought up to date and the renderer hears of the
// change before the next frame is shown. WorldRect() is the result of the last
// layout pass, in stage units.
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "../base/Geometry.h"
#include "Object.h"
#include "RenderSink.h"

namespace kt {

class Component;
class Engine;
class GridLayout;
class Image;
class VerticalLayout;

class Element : public Object {
public:
    Element(Engine& engine, std::string name);
    ~Element() override;

    // The name and tag the renderer and the tests know the element by; read
    // freely, change through SetName/SetTag once the element may be drawn.
    std::string name;
    std::string tag;
    std::string templateName;  // the template this copy was made from, if any
    void SetName(const std::string& newName);
    void SetTag(const std::string& newTag);

    // Placement.
    const RectLayout& Layout() const { return layout; }
    void SetLayout(const RectLayout& r);
    // Where the element lies, as designed, in a parent that folds
    // (Engine::Folded): its layout unless another was given for that.
    void SetFoldedLayout(const RectLayout& r);
    const RectLayout& FoldedLayout() const { return foldedLayout ? *foldedLayout : layout; }
    void SetPosition(Vec2 p);
    void SetSize(Vec2 s);
    void SetScale(Vec2 s);
    void SetRotation(float degrees);
    float Opacity() const { return opacity; }
    void SetOpacity(float a);  // multiplies with the ancestors' opacity
    bool ClipChildren() const { return clipChildren; }
    void SetClipChildren(bool clip);
    // A looping motion drawn by the renderer on its own ("pulse 1.2"), or "".
    const std::string& Ambient() const { return ambient; }
    void SetAmbient(const std::string& motion);

    // What is read aloud for the element where its text does not say it (an
    // icon button, a picture that carries meaning); "" for none.
    const std::string& AccessibleName() const { return accessibleName; }
    void SetAccessibleName(const std::string& spoken);

    // Layout results (stage units), valid after the engine's layout pass.
    const Rect& WorldRect() const { return worldRect; }
    // Where a child designed at `r` (the element's own units) lies in its box:
    // `r` itself, unless the element folds (Engine::Folded).
    Rect FoldedPlace(const Rect& r) const;
    Vec2 WorldScale() const { return worldScale; }

    Engine& engine;
    const uint32_t id;

    // Activity.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    // True from the moment a destruction of this element or an ancestor is
    // asked for until it happens.
    bool BeingDestroyed() const;

    // Tree.
    Element* Parent() const { return parent; }
    Element* AddChild(const std::string& childName);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Element* Child(int index) const;            // nullptr when out of range
    Element* FindChild(const std::string& childName) const;  // direct child
    Element* FindDeep(const std::string& descendantName) const;  // depth first, excluding self
    // Moves the element under `newParent` at `index` (-1: last). Refuses a
    // move under itself or its own subtree.
    void SetParent(Element* newParent, int index = -1);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsDescendantOf(const Element* ancestor) const;
    std::string Path() const;  // names from the stage root, joined by '/'

    // Components.
    template <class T, class... Args>
    T* Add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), T::kFindable ? &typeid(T) : nullptr);
        return raw;
    }
    template <class T>
    T* Get() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // First component of the kind in this element or below it, depth first,
    // hidden elements included.
    template <class T>
    T* GetInChildren() const {
        if (T* t = Get<T>()) return t;
        for (auto& child : children)
            if (T* t = child->GetInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    void GetAllInChildren(std::vector<T*>& out) const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& child : children) child->GetAllInChildren<T>(out);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // What changed since the renderer last heard of the element.
    enum Dirty : uint32_t {
        DirtyCreated = 1, DirtyStructure = 2, DirtyRect = 4, DirtyVisible = 8,
        DirtyText = 16, DirtyImage = 32, DirtyStyle = 64, DirtyName = 128, DirtyOrder = 256,
    };

private:
    friend class Engine;
    friend class Component;
    void MarkDirty(uint32_t bits);
    void Attach(std::unique_ptr<Component> c, const std::type_info* findAs);
    void NotifyActivation(bool nowActive);
    bool activeSelf = true;
    RectLayout layout;
    float opacity = 1.0f;
    bool clipChildren = false;
    std::string ambient;
    std::string accessibleName;
    Element* parent = nullptr;
    std::vector<std::unique_ptr<Element>> children;
    std::vector<std::unique_ptr<Component>> components;

    // Engine bookkeeping.
    Rect worldRect;
    Vec2 worldScale{1, 1};
    uint32_t dirty = DirtyCreated;
    bool pendingDestroy = false;  // this element's destruction is asked for
    bool rendered = false;        // the renderer has a node for it
    NodeRect sentRect{};
    // The first of the kinds that the layout pass asks every element for on
    // every frame, noted as they are attached rather than searched for.
    Image* image = nullptr;
    GridLayout* grid = nullptr;
    VerticalLayout* column = nullptr;
    // On a folded stage (Engine::Folded), set by the layout pass on an element
    // that folds: its children are laid out in a column of `frame` units, those
    // above `cut` moved by `upper` into its left half, the rest by `lower`.
    struct Fold {
        bool on = false;
        Vec2 frame;
        float cut = 0;
        float height = 0;  // the box's
        Vec2 upper, lower;
    };
    Fold fold;
    std::optional<RectLayout> foldedLayout;
};

}  // namespace kt
