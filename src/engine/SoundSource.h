#pragma once
// One sound that can be played, restarted and dimmed. `cue` names it in the
// audio service and the log (by default the element's name); `clip` names the
// sound it plays.
#include <string>

#include "Component.h"

namespace kt {

class SoundSource : public Component {
public:
    SoundSource() = default;
    explicit SoundSource(std::string clipName) : clip(std::move(clipName)) {}

    std::string clip;
    std::string cue;

    void Play();                    // from the start; a sounding cue restarts; nothing while muted
    void PlayDelayed(float delay);  // Play() after `delay` seconds
    void Stop();
    float Volume() const { return volume; }
    void SetVolume(float v);

    void Awake() override;
    void OnDestroy() override;

private:
    float volume = 1.0f;
};

}  // namespace kt
