#pragma once
// The economy's corner of the Game screen in the whole app: a screen of that
// name holding only its controller (the owner of the sound lock), the START
// label with its idle animation, the countdown badge and the EconManager. The
// controller runs no screen set-up, so each test drives the economy itself.
#include <cstdint>
#include <functional>
#include <string>

#include "support/AppHarness.h"

namespace kt {
class Animator;
class Text;
}  // namespace kt

class EconomyScreen : public AppHarness {
public:
    explicit EconomyScreen(uint64_t seed = 1);

    SceneLoader* scene = nullptr;
    EconManager* econ = nullptr;
    kt::Element* badge = nullptr;  // salaryCountdownRound
    kt::Text* badgeText = nullptr;
    kt::Animator* startValueAnim = nullptr;
    kt::Component* driver = nullptr;  // schedules the tests' own steps

    // Runs `step` as a timed call `delay` seconds from now, as the engine runs
    // the economy's own calls (after the frame's sound-lock countdown).
    void At(double delay, std::function<void()> step);
    // Brings the engine's clock up to the loop's, so that a direct call now
    // counts its delays from the present.
    void Sync() { loop.Frame(); }
    std::string SalaryLabel() const;
};
