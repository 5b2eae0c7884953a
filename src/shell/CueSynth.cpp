/*
 * Rejects each clip name and leaves the output clip untouched.
 */
#include "CueSynth.h"

bool SynthesizeCue(const std::string&, kt::PcmClip&) { return false; }
