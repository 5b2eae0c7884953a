/*
 * Hands sound clips to the page and has it play them by channel. Play goes through Load, which
 * fetches a clip's samples from clipProvider at first use and notes the outcome in one of two
 * sets, so that later plays need only a lookup.
 */
#include "WebAudio.h"

#include <emscripten.h>

EM_JS(int, kt_js_audio_ready, (), { return Module.host.audioReady() ? 1 : 0; });

// HEAPF32 is indexed by floats, so the byte address is divided by 4: address 4096 is index 1024.
// The subarray is a view of the heap, and Load's samples are freed when it returns.
EM_JS(void, kt_js_audio_load, (const char* clip, const float* samples, int count, int rate), {
    Module.host.audioLoad(UTF8ToString(clip), HEAPF32.subarray(samples >> 2, (samples >> 2) + count), rate);
});

EM_JS(void, kt_js_audio_play, (int channel, const char* clip, float volume), {
    Module.host.audioPlay(channel, UTF8ToString(clip), volume);
});

EM_JS(void, kt_js_audio_volume, (int channel, float volume), { Module.host.audioVolume(channel, volume); });

EM_JS(void, kt_js_audio_stop, (int channel), { Module.host.audioStop(channel); });

namespace kt {

bool WebAudio::Load(const std::string& clip) {
    if (loaded.count(clip)) return true;
    if (missing.count(clip)) return false;
    PcmClip pcm;
    if (!clipProvider || !clipProvider(clip, pcm) || pcm.samples.empty()) {
        // A failed clip is not asked for again while this object lives.
        missing.insert(clip);
        return false;
    }
    kt_js_audio_load(clip.c_str(), pcm.samples.data(), static_cast<int>(pcm.samples.size()), pcm.sampleRate);
    loaded.insert(clip);
    return true;
}

// The browser plays the clip; the cue name is for the headless record only.
void WebAudio::Play(uint32_t channel, const std::string& /*cue*/, const std::string& clip, float volume) {
    if (!kt_js_audio_ready() || !Load(clip)) return;
    kt_js_audio_play(static_cast<int>(channel), clip.c_str(), volume);
}

void WebAudio::SetVolume(uint32_t channel, float volume) { kt_js_audio_volume(static_cast<int>(channel), volume); }

void WebAudio::Stop(uint32_t channel) { kt_js_audio_stop(static_cast<int>(channel)); }

}  // namespace kt
