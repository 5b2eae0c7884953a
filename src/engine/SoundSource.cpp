/*
 * Drives one sound in the engine's audio service, keyed by the element's id.
 */
#include "SoundSource.h"

#include "Element.h"
#include "Engine.h"

namespace kt {

void SoundSource::Awake() {
    // The cue comes first, because an empty clip takes its name from it.
    if (cue.empty()) cue = element->name;
    if (clip.empty()) clip = cue;
}

void SoundSource::Play() {
    if (engine().Audio().muted) return;
    engine().Audio().Play(element->id, cue, clip, volume);
}

void SoundSource::PlayDelayed(float delay) { Invoke("Play", delay, [this] { Play(); }); }

void SoundSource::Stop() {
    // Otherwise a delayed Play would still start after the stop.
    CancelInvoke("Play");
    engine().Audio().Stop(element->id);
}

void SoundSource::SetVolume(float v) {
    volume = v;
    engine().Audio().SetVolume(element->id, v);
}

void SoundSource::OnDestroy() { engine().Audio().Stop(element->id); }

}  // namespace kt
