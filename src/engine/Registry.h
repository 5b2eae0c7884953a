#pragma once
// The components of which there is one at a time (the managers that live for
// the whole run, a screen's controller, a screen's economy), found by type
// without searching the tree. A kind joins with one line in its class:
//
//   class EconManager : public kt::Component {
//   public:
//       static constexpr bool kFindable = true;
//       ...
//   };
//
// and any component takes its references, typically once, in Awake or Start:
//
//   void ColorButton::Awake() {
//       engine().Fill(econManager, uiManager);   // each field by its type; null when none
//   }
//   if (ActionCard* card = engine().Find<ActionCard>()) card->StartCountdown();
//
// A component is entered when it is attached, so in Awake every component of
// the same copy (screen or template) can already be found. A lookup reads
// empty from the moment its component is destroyed: a long-lived component
// that keeps a screen's component holds it as a Ref<T>, which is then empty
// once that screen is gone. When a newer one of a kind is attached while an
// older one still lives, lookups find the newer.
#include <typeinfo>
#include <vector>

#include "Object.h"

namespace kt {

class Component;

class Registry {
public:
    // The latest live component of exactly that kind, or nullptr.
    template <class T>
    T* Find() const {
        static_assert(T::kFindable, "only kinds that declare kFindable are kept");
        return static_cast<T*>(Get(typeid(T)));
    }
    // Points each field (a T* or a Ref<T>) at the component of its kind.
    template <class... Fields>
    void Fill(Fields&... fields) const {
        (Set(fields), ...);
    }
    void Enter(const std::type_info& kind, Component* component);

private:
    template <class T>
    void Set(T*& field) const {
        field = Find<T>();
    }
    template <class T>
    void Set(Ref<T>& field) const {
        field = Find<T>();
    }
    Component* Get(const std::type_info& kind) const;
    struct Entry {
        const std::type_info* kind;
        std::vector<Ref<Component>> live;  // in the order they were attached
    };
    std::vector<Entry> entries;
};

}  // namespace kt
