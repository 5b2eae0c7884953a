#pragma once
// A tappable element. A button that is not tappable (interactable false) is
// drawn as disabled and ignores taps; one that is switched off (enabled false)
// ignores taps and keeps its look. Handlers bound when the template is built
// stay for the button's life; handlers added at run time can all be removed.
#include <functional>
#include <vector>

#include "Component.h"

namespace kt {

class Button : public Component {
public:
    Button() = default;
    explicit Button(std::function<void()> bound) { Bind(std::move(bound)); }

    void Bind(std::function<void()> handler);        // template-time
    void AddListener(std::function<void()> handler); // run-time
    void RemoveAllListeners();                      // run-time handlers only
    size_t ListenerCount() const { return runtime.size(); }

    bool Interactable() const { return interactable; }
    void SetInteractable(bool on);

    // Runs the handlers if the button takes taps now. Returns whether it did.
    bool Click();
    bool TakesTaps() const;

    void Awake() override;

private:
    bool interactable = true;
    std::vector<std::function<void()>> bound;
    std::vector<std::function<void()>> runtime;
};

}  // namespace kt
