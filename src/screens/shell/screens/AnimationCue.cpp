/*
 * Plays the animation's sound once, `delay` seconds after Start, if an AudioManager exists by
 * then.
 */
#include "AnimationCue.h"

#include "../../../engine/Engine.h"
#include "../../kit/AudioManager.h"

void AnimationCue::Start() {
    Invoke("Animation", delay, [this] {
        if (auto* audio = engine().Find<AudioManager>()) audio->Animation();
    });
}
