// Writes every sound cue of the app as a 16-bit PCM WAV file:
//   render-cues DIR      -> DIR/<clip>.wav, one line per cue with its length
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "screens/kit/CueSynth.h"

namespace {

// Appends the low byte first, whatever the machine's own byte order: 0x1234 in 2 bytes becomes 34
// 12. bytes may be at most 4, the width of v.
void PutLE(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Builds the whole file in memory: a 44-byte header, then two bytes per sample. The order of the
// header fields is fixed by the format.
std::vector<uint8_t> Wav(const kt::PcmClip& clip) {
    const uint32_t dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    for (char c : std::string("RIFF")) out.push_back(static_cast<uint8_t>(c));
    // This size counts what follows the field itself: 36 more header bytes plus the data. 1000
    // samples give 2000 data bytes, so 2036 is stored and the file is 2044 bytes long.
    PutLE(out, 36 + dataBytes, 4);
    for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<uint8_t>(c));
    PutLE(out, 16, 4);                                       // format chunk size
    PutLE(out, 1, 2);                                        // PCM
    PutLE(out, 1, 2);                                        // mono
    PutLE(out, static_cast<uint32_t>(clip.sampleRate), 4);
    PutLE(out, static_cast<uint32_t>(clip.sampleRate) * 2, 4);  // bytes per second
    PutLE(out, 2, 2);                                        // bytes per frame
    PutLE(out, 16, 2);                                       // bits per sample
    for (char c : std::string("data")) out.push_back(static_cast<uint8_t>(c));
    PutLE(out, dataBytes, 4);
    for (float s : clip.samples) {
        // Samples beyond full scale are cut off before scaling, since 1.5 * 32767 would not fit
        // into 16 bits. The range written is -32767 to 32767.
        const float clamped = s < -1 ? -1 : (s > 1 ? 1 : s);
        const auto v = static_cast<int16_t>(std::lrint(clamped * 32767.0f));
        // Going through uint16_t keeps the bit pattern of negative values: -1 is written as FF FF.
        PutLE(out, static_cast<uint16_t>(v), 2);
    }
    return out;
}

}  // namespace

// Returns 2 for wrong usage and 1 at the first file that cannot be written; files finished before
// that stay in place. DIR must already exist, as it is not created here.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: render-cues DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    for (const std::string& name : CueNames()) {
        kt::PcmClip clip;
        SynthesizeCue(name, clip);
        const std::vector<uint8_t> bytes = Wav(clip);
        const std::string path = dir + "/" + name + ".wav";
        FILE* f = std::fopen(path.c_str(), "wb");
        // The write is tried only if the file opened, and a short write counts as a failure too.
        if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            if (f) std::fclose(f);
            return 1;
        }
        std::fclose(f);
        // The cast makes this a floating-point division: 22050 samples at a rate of 44100 print as
        // 0.50.
        std::printf("%s %.2f s\n", name.c_str(), static_cast<double>(clip.samples.size()) / clip.sampleRate);
    }
    return 0;
}
