/*
 * Keeps a button's two handler lists and runs them on a tap while the button is enabled,
 * interactable and shown.
 */
#include "Button.h"

#include "Element.h"

namespace kt {

void Button::Awake() { MarkDirty(Element::DirtyStyle); }

void Button::Bind(std::function<void()> handler) { bound.push_back(std::move(handler)); }
void Button::AddListener(std::function<void()> handler) { runtime.push_back(std::move(handler)); }
void Button::RemoveAllListeners() { runtime.clear(); }

void Button::SetInteractable(bool on) {
    if (interactable == on) return;
    interactable = on;
    MarkDirty(Element::DirtyStyle);
}

bool Button::TakesTaps() const { return enabled && interactable && element && element->ActiveInHierarchy(); }

bool Button::Click() {
    if (!TakesTaps()) return false;
    // Handlers added or removed by a handler take effect from the next tap.
    std::vector<std::function<void()>> calls = bound;
    // Bound handlers run before run-time ones, each list in the order added.
    calls.insert(calls.end(), runtime.begin(), runtime.end());
    // From here just the local copy is used, so the loop does not rely on the button still
    // existing.
    for (auto& fn : calls)
        if (fn) fn();
    return true;
}

}  // namespace kt
