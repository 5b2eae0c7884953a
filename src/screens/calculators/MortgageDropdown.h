#pragma once
// A drop-down of the calculator: a tap on its button unfolds the child
// "Container" downwards (its vertical scale goes from 0 to 1) or folds it
// back. Each frame of a movement closes a share min(1, 12 dt) of the gap to
// the target; the button's cue plays once per movement, and taps during a
// movement are ignored.
#include "../../engine/Component.h"

namespace kt {
class Element;
}

class AudioManager;

class MortgageDropdown : public kt::Component {
public:
    AudioManager* audioManager = nullptr;
    kt::Element* container = nullptr;
    bool opendropdown = false;
    bool closedropdown = false;
    bool playSound = false;

    MortgageDropdown();
    void Awake() override;
    void Start() override;
    void Update(float dt) override;

    void OpenDropdown();

private:
    // One frame of a movement towards `target`; true once it has arrived.
    bool Step(float target, float dt);
    double tapFrame = -1;
};
