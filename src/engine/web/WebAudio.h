#pragma once
// Sound cues through Web Audio. The page makes its audio context at the first
// touch (browsers allow sound only after one); cues asked for before that are
// skipped. A clip's PCM is handed to the page once and kept there as an
// AudioBuffer.
#include <set>
#include <string>

#include "../AudioService.h"

namespace kt {

class WebAudio : public AudioService {
public:
    void Play(uint32_t channel, const std::string& cue, const std::string& clip, float volume) override;
    void SetVolume(uint32_t channel, float volume) override;
    void Stop(uint32_t channel) override;

private:
    bool Load(const std::string& clip);
    std::set<std::string> loaded;
    std::set<std::string> missing;
};

}  // namespace kt
