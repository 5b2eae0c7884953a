#include "MortgageDropdown.h"

#include <algorithm>

#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../kit/AudioManager.h"

MortgageDropdown::MortgageDropdown() { SetPerFrame(true); }

void MortgageDropdown::Awake() { engine().Fill(audioManager); }

void MortgageDropdown::Start() {
    container = element->FindChild("Container");
    opendropdown = false;
    playSound = false;
}

void MortgageDropdown::OpenDropdown() {
    if (!container) return;
    const float y = container->Layout().scale.y;
    if (y == 0) {
        opendropdown = true;
    } else if (y == 1) {
        closedropdown = true;
    } else {
        return;
    }
    playSound = false;
    // The tap's own frame may come after a long idle spell: the movement
    // starts with the next frame, one frame's time later.
    tapFrame = engine().Time();
    Invoke("Unfold", static_cast<float>(kt::Engine::kFrame), [] {});
}

void MortgageDropdown::Update(float dt) {
    if (engine().Time() <= tapFrame) return;
    if (opendropdown) {
        if (Step(1, dt)) opendropdown = false;
    } else if (closedropdown) {
        if (Step(0, dt)) closedropdown = false;
    }
}

bool MortgageDropdown::Step(float target, float dt) {
    if (!playSound) {
        if (audioManager) audioManager->NextPreviousPressed();
        playSound = true;
    }
    const float t = dt < 0 ? 0 : std::min(1.0f, 12 * dt);
    kt::Vec2 scale = container->Layout().scale;
    scale.y += (target - scale.y) * t;
    const bool arrived = target > 0 ? scale.y >= 0.999f : scale.y <= 0.001f;
    if (arrived) scale.y = target;
    container->SetScale(scale);
    // Frames run for input, due calls and animations only: a call one frame
    // ahead keeps them coming until the container arrives.
    if (!arrived) Invoke("Unfold", static_cast<float>(kt::Engine::kFrame), [] {});
    return arrived;
}
