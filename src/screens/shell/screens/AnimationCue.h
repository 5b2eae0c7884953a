#pragma once
// Plays the edition animation's cue (AudioManager.Animation) at its moment in
// the animation, counted from the copy's start.
#include "../../../engine/Component.h"

class AnimationCue : public kt::Component {
public:
    float delay = 0;
    void Start() override;
};
