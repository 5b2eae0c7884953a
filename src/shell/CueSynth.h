#pragma once
#include <string>

#include "../platform/AudioService.h"

// Makes the PCM of one of the app's sound clips. False for an unknown clip.
bool SynthesizeCue(const std::string& clip, kt::PcmClip& out);
