#pragma once
// Plays sounds. Each sound source has its own channel; playing on a channel
// that is still sounding restarts it. Sounds are PCM made by the app itself
// and fetched through `clipProvider` the first time a clip is played.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kt {

struct PcmClip {
    int sampleRate = 22050;
    std::vector<float> samples;  // mono, -1..1
};

class AudioService {
public:
    virtual ~AudioService() = default;
    virtual void Play(uint32_t channel, const std::string& cue, const std::string& clip, float volume) = 0;
    virtual void SetVolume(uint32_t channel, float volume) = 0;
    virtual void Stop(uint32_t channel) = 0;
    // While set, sound sources play nothing (SoundSource::Play returns at once).
    bool muted = false;
    std::function<bool(const std::string& clip, PcmClip& out)> clipProvider;
};

}  // namespace kt
