#pragma once
// A node of the screen tree.
//
//   Element* row = parent->AddChild("Row");
//   row->SetLayout(RectLayout::At(621, 300, 1134, 120));
//   auto* label = row->Add<Text>();
//   row->SetActive(false);              // hides it and everything below
//
// The parent owns its children; their order is the drawing order (later
// children are drawn above earlier ones). Destroy() is deferred to the end of
// the engine step that calls it (or to the end of its delay), so a handler may
// destroy the element it runs on.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Geometry.h"
#include "Object.h"
#include "RenderSink.h"

namespace kt {

class Component;
class Engine;

class Element : public Object {
public:
    Element(Engine& engine, std::string name);
    ~Element() override;

    std::string name;
    std::string tag;
    std::string templateName;  // the template this copy was made from, if any
    // Placement. Change it through the setters so that the layout follows.
    const RectLayout& Layout() const { return layout; }
    void SetLayout(const RectLayout& r);
    void SetPosition(Vec2 p);
    void SetSize(Vec2 s);
    void SetScale(Vec2 s);
    void SetRotation(float degrees);
    float Opacity() const { return opacity; }
    void SetOpacity(float a);  // multiplies with the ancestors' opacity
    bool ClipChildren() const { return clipChildren; }
    void SetClipChildren(bool clip);

    Engine& engine;
    const uint32_t id;

    // Activity.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Tree.
    Element* Parent() const { return parent; }
    Element* AddChild(const std::string& childName);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Element* Child(int index) const;            // nullptr when out of range
    Element* FindChild(const std::string& childName) const;  // direct child
    Element* FindDeep(const std::string& descendantName) const;  // depth first, excluding self
    void SetParent(Element* newParent, int index = -1);  // -1: last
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

    // Layout results (stage units), valid after the engine's layout pass.
    Rect worldRect;
    Vec2 worldScale{1, 1};

    // Render bookkeeping, used by the engine and the renderer.
    enum Dirty : uint32_t {
        DirtyCreated = 1, DirtyStructure = 2, DirtyRect = 4, DirtyVisible = 8,
        DirtyText = 16, DirtyImage = 32, DirtyStyle = 64, DirtyName = 128, DirtyOrder = 256,
    };
    uint32_t dirty = DirtyCreated;
    void MarkDirty(uint32_t bits);
    bool pendingDestroy = false;
    bool rendered = false;
    NodeRect sentRect{};
    bool sentVisible = true;
    std::string ambient;  // looping motion drawn by the renderer ("pulse 1.2")

    std::vector<std::unique_ptr<Element>> children;

private:
    friend class Engine;
    void Attach(std::unique_ptr<Component> c, const std::type_info* findAs);
    void NotifyActivation(bool nowActive);
    bool activeSelf = true;
    RectLayout layout;
    float opacity = 1.0f;
    bool clipChildren = false;
    Element* parent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
};

}  // namespace kt
