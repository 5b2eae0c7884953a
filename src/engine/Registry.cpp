/*
 * Keeps weak references to components by exact type, in the order attached, and looks up the
 * newest one still alive.
 */
#include "Registry.h"

#include <algorithm>

#include "Component.h"

namespace kt {

void Registry::Enter(const std::type_info& kind, Component* component) {
    for (Entry& entry : entries) {
        if (*entry.kind != kind) continue;
        auto& live = entry.live;
        // Dead references are cleared only here, when another of the kind enters.
        live.erase(std::remove_if(live.begin(), live.end(), [](const Ref<Component>& r) { return !r; }), live.end());
        live.push_back(Ref<Component>(component));
        return;
    }
    entries.push_back(Entry{&kind, {Ref<Component>(component)}});
}

Component* Registry::Get(const std::type_info& kind) const {
    for (const Entry& entry : entries) {
        if (*entry.kind != kind) continue;
        // If the newest is destroyed, an older live one is found again.
        for (auto it = entry.live.rbegin(); it != entry.live.rend(); ++it)
            if (Component* c = it->get()) return c;
        return nullptr;
    }
    return nullptr;
}

}  // namespace kt
