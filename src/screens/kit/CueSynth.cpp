/*
 * Computes the sound cues as samples instead of loading recordings. SynthesizeCue looks a clip up
 * in kCues, makes a Mix of the recipe's length, lets the recipe add its tones and noises on top of
 * each other, and has Finish scale the sum and hand it over. Levels inside a recipe are therefore
 * only relative to each other; the loudness of the cue comes from the peak in the table.
 */
#include "CueSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kRate = 22050;
constexpr float kTwoPi = 6.2831853f;
// 9922.5 Hz, a little below the 11025 Hz that this rate can carry; a partial above that limit
// would fold back as a false lower tone.
constexpr float kNyquistGuard = 0.45f * kRate;

// One sine of a timbre: frequency ratio, level, and how fast it fades
// relative to the note (bright overtones die first, as on struck things).
struct Partial {
    float ratio, amp, decay;
};
using Timbre = std::vector<Partial>;

const Timbre kBell = {{1, 1, 1}, {2.76f, 0.5f, 0.45f}, {5.4f, 0.25f, 0.25f}, {8.93f, 0.12f, 0.15f}};
const Timbre kSteel = {{1, 1, 1}, {2, 0.45f, 0.6f}, {3, 0.2f, 0.4f}, {4.2f, 0.08f, 0.3f}};
const Timbre kWood = {{1, 1, 1}, {3.9f, 0.3f, 0.25f}, {9.2f, 0.08f, 0.1f}};
const Timbre kSoft = {{1, 1, 1}, {2, 0.15f, 0.7f}};
const Timbre kBrass = {{1, 1, 1}, {2, 0.6f, 0.9f}, {3, 0.4f, 0.8f}, {4, 0.25f, 0.7f}, {5, 0.15f, 0.6f}};
const Timbre kBass = {{1, 1, 1}, {2, 0.35f, 0.5f}, {3, 0.1f, 0.3f}};

// Equal temperament: 12 steps double the frequency and note 69 is 440 Hz, so 81 gives 880 Hz and
// 60 about 261.6 Hz.
float Midi(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

// Rise over `attack`, then fall with time constant `tau` (0: hold), and a
// short linear release into the note's end so nothing clicks.
float Envelope(float t, float len, float attack, float tau) {
    // With an attack of 0 the first branch is not taken, so nothing is divided by zero.
    float env = t < attack ? t / attack : 1.0f;
    if (tau > 0 && t > attack) env *= std::exp(-(t - attack) / tau);
    // Short notes get a shorter release: a 0.05 s note fades over its last 0.015 s, and from 0.1 s
    // upwards it is 0.03 s.
    const float release = std::min(0.03f, len * 0.3f);
    const float left = len - t;
    if (left < release) env *= std::max(0.0f, left / release);
    return env;
}

class Mix {
public:
    // The samples start at zero, which the adding in Tone and Noise relies on. The length is fixed
    // here, and whatever a recipe places beyond it is cut off.
    explicit Mix(float seconds) : samples(static_cast<size_t>(seconds * kRate)) {}

    // Tone and Noise stay out of line: inlined into every recipe they would
    // multiply the sound code in the web bundle.
    // A tone of `len` seconds from `at`, sliding to `glideTo` Hz when set.
    [[gnu::noinline]] void Tone(float at, float len, float hz, float amp, const Timbre& timbre, float tau,
                                float attack = 0.004f, float glideTo = 0) {
        const size_t first = static_cast<size_t>(at * kRate);
        const size_t count = static_cast<size_t>(len * kRate);
        for (const Partial& p : timbre) {
            // Counted in cycles and advanced sample by sample, so a gliding pitch bends without a
            // jump in the wave. Wrapping at 1 keeps the float precise on long notes.
            float phase = 0;
            for (size_t i = 0; i < count && first + i < samples.size(); ++i) {
                const float t = static_cast<float>(i) / kRate;
                float f = hz * p.ratio;
                // The glide is even in pitch, not in Hz: from 110 to 55 it passes about 77.8 Hz
                // halfway. Every partial is scaled by the same factor, so the timbre keeps its
                // ratios.
                if (glideTo > 0) f *= std::pow(glideTo / hz, t / len);
                // Checked per sample because a glide can cross the limit. For the 2093 Hz bell,
                // the ratios 5.4 and 8.93 give about 11302 and 18690 Hz and are left out, while
                // 2.76 gives about 5777 Hz and sounds.
                if (f > kNyquistGuard) continue;
                samples[first + i] += amp * p.amp * Envelope(t, len, attack, tau * p.decay) * std::sin(kTwoPi * phase);
                phase += f / kRate;
                if (phase >= 1) phase -= 1;
            }
        }
    }

    // Noise through a one-pole filter whose cut-off moves from `from` to `to`
    // (0..1, brighter upwards); `high` keeps what the filter removes instead.
    [[gnu::noinline]] void Noise(float at, float len, float amp, float tau, float from, float to, bool high,
                                 float attack = 0.002f) {
        const size_t first = static_cast<size_t>(at * kRate);
        const size_t count = static_cast<size_t>(len * kRate);
        float low = 0;
        for (size_t i = 0; i < count && first + i < samples.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            // The cut-off must stay above 0, since the loudness correction below divides by it;
            // the lowest value in the recipes is 0.01. At 0.5 that correction is about 1.73, at
            // 0.02 about 9.95.
            const float a = from + (to - from) * (t / len);
            const float x = NextNoise();
            low += a * (x - low);
            // Keeps a low-passed noise about as loud as the raw one.
            const float v = high ? x - low : low * std::sqrt((2 - a) / a);
            samples[first + i] += amp * Envelope(t, len, attack, tau) * v;
        }
    }

    // Call it once, last: it moves the samples out of the mix.
    void Finish(float peak, kt::PcmClip& out) {
        float top = 0;
        for (float s : samples) top = std::max(top, std::fabs(s));
        // A silent mix keeps gain 0 instead of dividing by zero.
        const float gain = top > 0 ? peak / top : 0;
        // 66 and 441 samples at this rate. The fades bring the first and last sample to exactly 0,
        // so a clip neither starts nor ends on a step.
        const size_t fadeIn = kRate * 3 / 1000, fadeOut = kRate * 20 / 1000;
        const size_t n = samples.size();
        for (size_t i = 0; i < n; ++i) {
            float g = gain;
            if (i < fadeIn) g *= static_cast<float>(i) / fadeIn;
            if (n - 1 - i < fadeOut) g *= static_cast<float>(n - 1 - i) / fadeOut;
            samples[i] *= g;
        }
        out.sampleRate = kRate;
        out.samples = std::move(samples);
    }

private:
    float NextNoise() {
        // The unsigned product wraps at 32 bits, which the generator depends on. The top 24 bits,
        // 0 to 16777215, are then mapped to the range from -1 up to just below 1.
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 8388608.0f - 1.0f;
    }
    std::vector<float> samples;
    // Every Mix starts from the same seed, so a cue comes out the same each time it is made.
    uint32_t seed = 20240601u;
};

void CashRegister(Mix& m) {
    for (float at : {0.0f, 0.07f}) {  // two key clacks
        m.Noise(at, 0.04f, 0.5f, 0.01f, 0.5f, 0.5f, true);
        m.Tone(at, 0.05f, 1400, 0.3f, kWood, 0.01f);
    }
    m.Noise(0.12f, 0.3f, 0.3f, 0.1f, 0.08f, 0.03f, false, 0.02f);  // the drawer rolls out
    m.Tone(0.12f, 0.25f, 95, 0.35f, kBass, 0.08f, 0.006f, 60);
    m.Tone(0.2f, 1.0f, 2093, 0.5f, kBell, 0.35f);  // ching
    m.Tone(0.23f, 0.97f, 2637, 0.35f, kBell, 0.3f);
}

void CountdownTick(Mix& m) {
    m.Tone(0, 0.12f, 1760, 0.6f, kWood, 0.018f);
    m.Tone(0, 0.1f, 880, 0.25f, kSoft, 0.02f);
    m.Noise(0, 0.03f, 0.3f, 0.006f, 0.6f, 0.6f, true);
}

void ConditionChime(Mix& m) {
    const int notes[] = {79, 84, 88};
    // Each note is shorter by its own delay so that all end together at 1.9 s: the third starts at
    // 0.32 s and lasts 1.58 s.
    for (int k = 0; k < 3; ++k) m.Tone(k * 0.16f, 1.9f - k * 0.16f, Midi(notes[k]), 0.45f, kBell, 0.5f);
    m.Tone(0, 1.9f, Midi(60), 0.2f, kSoft, 0.7f, 0.05f);
}

void FallingMotif(Mix& m) {
    const int notes[] = {76, 72, 69};
    for (int k = 0; k < 3; ++k) m.Tone(k * 0.18f, 0.3f, Midi(notes[k]), 0.4f, kBrass, 0.18f, 0.015f);
    m.Tone(0.54f, 0.85f, Midi(65), 0.45f, kBrass, 0.45f, 0.015f, Midi(63));
}

void RisingMotif(Mix& m) {
    const int notes[] = {72, 76, 79};
    for (int k = 0; k < 3; ++k) m.Tone(k * 0.13f, 0.35f, Midi(notes[k]), 0.45f, kSteel, 0.2f);
    m.Tone(0.39f, 0.9f, Midi(84), 0.5f, kSteel, 0.35f);
    m.Tone(0.39f, 0.9f, Midi(88), 0.25f, kBell, 0.3f);
}

void ActionSting(Mix& m) {
    // The 0.3 s attack peaks just as the impact and the chord enter at 0.3 s; move these times
    // together.
    m.Noise(0, 0.4f, 0.35f, 0.06f, 0.02f, 0.5f, false, 0.3f);  // rising whoosh
    m.Tone(0.3f, 0.3f, 110, 0.5f, kBass, 0.12f, 0.003f, 55);    // impact
    for (int n : {60, 64, 67, 72}) m.Tone(0.3f, 1.2f, Midi(n), 0.3f, kBrass, 0.4f, 0.015f);
    m.Tone(0.3f, 1.1f, Midi(84), 0.25f, kBell, 0.35f);
}

void WheelPop(Mix& m) { m.Tone(0, 0.1f, 600, 0.6f, kSoft, 0.03f, 0.002f, 950); }

void PageFlip(Mix& m) {
    m.Noise(0, 0.16f, 0.5f, 0.05f, 0.1f, 0.6f, true, 0.02f);
    m.Tone(0.02f, 0.08f, 1250, 0.3f, kWood, 0.015f);
}

void ToggleClick(Mix& m) {
    m.Tone(0, 0.08f, 784, 0.5f, kWood, 0.02f);
    m.Tone(0.08f, 0.12f, 1175, 0.5f, kWood, 0.03f);
}

void SoftClick(Mix& m) {
    m.Tone(0, 0.08f, 1046, 0.6f, kWood, 0.012f);
    m.Noise(0, 0.02f, 0.15f, 0.004f, 0.5f, 0.5f, true);
}

void PlayConfirm(Mix& m) {
    m.Tone(0, 0.2f, Midi(72), 0.5f, kSteel, 0.08f);
    m.Tone(0.08f, 0.42f, Midi(79), 0.5f, kSteel, 0.15f);
    m.Tone(0.08f, 0.42f, Midi(84), 0.2f, kBell, 0.12f);
}

void EditionReveal(Mix& m) {
    m.Noise(0, 1.1f, 0.3f, 0.15f, 0.01f, 0.35f, false, 0.8f);  // the whoosh grows, then the sparkle
    const int sparkle[] = {84, 88, 91, 96, 100};
    // The last sparkle starts at 1.13 s and ends at 2.53 s, inside the 2.65 s that kCues allows.
    for (int k = 0; k < 5; ++k) m.Tone(0.85f + k * 0.07f, 1.4f, Midi(sparkle[k]), 0.28f, kBell, 0.3f);
    for (int n : {48, 55, 60, 64}) m.Tone(0.85f, 1.75f, Midi(n), 0.22f, kSoft, 0.9f, 0.15f);
}

void IntroJingle(Mix& m) {
    const int tune[] = {67, 72, 76, 79, 76};
    for (int k = 0; k < 5; ++k) m.Tone(k * 0.14f, 0.4f, Midi(tune[k]), 0.4f, kSteel, 0.2f);
    m.Tone(0.76f, 2.2f, Midi(84), 0.5f, kSteel, 0.6f);
    m.Tone(0.76f, 2.2f, Midi(88), 0.2f, kBell, 0.5f);
    m.Tone(0, 0.5f, Midi(48), 0.4f, kBass, 0.3f);
    m.Tone(0.42f, 0.3f, Midi(43), 0.35f, kBass, 0.2f);
    m.Tone(0.76f, 2.2f, Midi(36), 0.45f, kBass, 0.7f);
    for (int n : {60, 64, 67}) m.Tone(0.76f, 2.2f, Midi(n), 0.15f, kSoft, 0.8f, 0.05f);
}

// Four bars of a steel-band tune at 96 beats a minute (exactly 10 s): the last
// bar thins out so the loop's seam falls in a rest.
void SeasideTune(Mix& m) {
    // 60 / 96 = 0.625 s a beat, so a bar lasts 2.5 s and four bars fill the 10 s given in kCues.
    // Changing the tempo means changing that length too.
    const float beat = 0.625f, eighth = beat / 2;
    const int roots[4] = {48, 45, 41, 43};
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {57, 60, 65}, {59, 62, 67}};
    // One note per eighth, eight to a bar; -1 is a rest.
    const int tune[32] = {76, 79, 81, 79, 76, -1, 72, 74, 76, -1, 72, 69, 72, 76, 74, 72,
                          69, 72, 77, 81, 79, 77, -1, 72, 74, 79, 83, 81, 79, 74, -1, -1};
    for (int bar = 0; bar < 4; ++bar) {
        const float b0 = bar * 4 * beat;
        const bool last = bar == 3;
        const int root = roots[bar];
        m.Tone(b0, 0.55f, Midi(root), 0.5f, kBass, 0.3f, 0.006f);
        m.Tone(b0 + 1.5f * beat, 0.3f, Midi(root + 7), 0.4f, kBass, 0.2f, 0.006f);
        m.Tone(b0 + 2 * beat, 0.55f, Midi(root + 12), 0.4f, kBass, 0.3f, 0.006f);
        if (!last) m.Tone(b0 + 3.5f * beat, 0.3f, Midi(root + 7), 0.4f, kBass, 0.2f, 0.006f);
        for (int off = 0; off < (last ? 3 : 4); ++off)
            for (int n : chords[bar]) m.Tone(b0 + (off + 0.5f) * beat, 0.25f, Midi(n), 0.12f, kSteel, 0.08f);
        // The last bar stops after six eighths. Its final melody note starts at 9.0625 s and ends
        // at about 9.51 s, so the closing fade falls on silence.
        for (int e = 0; e < (last ? 6 : 8); ++e)
            m.Noise(b0 + e * eighth, 0.06f, e % 2 ? 0.12f : 0.07f, 0.015f, 0.5f, 0.5f, true);
        for (int e = 0; e < 8; ++e)
            if (tune[bar * 8 + e] >= 0) m.Tone(b0 + e * eighth, 0.45f, Midi(tune[bar * 8 + e]), 0.4f, kSteel, 0.22f);
    }
}

struct CueRecipe {
    const char* name;
    float seconds;
    float peak;
    void (*make)(Mix&);
};

// The names match those BuildAudioManager gives its sound sources, so rename a cue in both places.
// The seconds must cover the recipe's last note, or its tail is cut.
const CueRecipe kCues[] = {
    {"cashRegister", 1.25f, 0.7f, CashRegister},
    {"countdownSalary", 0.15f, 0.55f, CountdownTick},
    {"conditionChange", 1.95f, 0.6f, ConditionChime},
    {"badCondition", 1.45f, 0.6f, FallingMotif},
    {"goodCondition", 1.35f, 0.6f, RisingMotif},
    {"actionCard", 1.55f, 0.75f, ActionSting},
    {"colorWheelPressed", 0.12f, 0.5f, WheelPop},
    {"FAQRulesPressed", 0.2f, 0.45f, PageFlip},
    {"mortgagePressed", 0.22f, 0.5f, ToggleClick},
    {"nextPreviousPressed", 0.1f, 0.45f, SoftClick},
    {"playButton", 0.52f, 0.6f, PlayConfirm},
    {"kotaranAnim", 2.65f, 0.65f, EditionReveal},
    {"intro", 3.0f, 0.7f, IntroJingle},
    {"animationMusic", 10.0f, 0.6f, SeasideTune},
};

}  // namespace

bool SynthesizeCue(const std::string& clip, kt::PcmClip& out) {
    for (const CueRecipe& cue : kCues) {
        if (clip != cue.name) continue;
        Mix mix(cue.seconds);
        cue.make(mix);
        mix.Finish(cue.peak, out);
        return true;
    }
    // An unknown name leaves out untouched.
    return false;
}

const std::vector<std::string>& CueNames() {
    // Built on the first call and kept, so the returned reference stays valid; the order is that
    // of kCues.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const CueRecipe& cue : kCues) all.push_back(cue.name);
        return all;
    }();
    return names;
}
