#pragma once
#include <string>
#include <vector>

#include "../../engine/AudioService.h"

// The app's sound clips, made by synthesis: mono 22050 Hz, -1..1, the same
// samples on every call. Clip names are AudioManager's cue fields.
bool SynthesizeCue(const std::string& clip, kt::PcmClip& out);  // false for an unknown clip

const std::vector<std::string>& CueNames();
