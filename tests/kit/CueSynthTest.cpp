/*
 * Synthesizes every cue the audio manager uses and checks the raw samples: peak level, quiet
 * edges, length, repeatability and difference from one another. Cues are made by name, and the
 * list of names here must match the synthesizer's own in content and order.
 */
#include "screens/kit/CueSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

const std::vector<std::string> kAudioManagerCues = {
    "cashRegister", "countdownSalary", "conditionChange", "badCondition", "goodCondition",
    "actionCard", "colorWheelPressed", "FAQRulesPressed", "mortgagePressed", "nextPreviousPressed",
    "playButton", "kotaranAnim", "intro", "animationMusic"};

kt::PcmClip Make(const std::string& name) {
    kt::PcmClip clip;
    // A failure is recorded but the clip is returned anyway, possibly empty.
    EXPECT_TRUE(SynthesizeCue(name, clip)) << name;
    return clip;
}

float PeakOf(const std::vector<float>& s, size_t from, size_t to) {
    float peak = 0;
    for (size_t i = from; i < to && i < s.size(); ++i) peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

// Loudness in 20 ms windows: two cues that sound alike have close profiles.
std::vector<float> LoudnessProfile(const kt::PcmClip& clip) {
    // At 22050 samples a second a window is 441 samples.
    const size_t window = static_cast<size_t>(clip.sampleRate / 50);
    std::vector<float> profile;
    for (size_t at = 0; at < clip.samples.size(); at += window) {
        double sum = 0;
        // The last window may be shorter, so its sum is divided by its own length and not by the
        // full window.
        const size_t end = std::min(clip.samples.size(), at + window);
        for (size_t i = at; i < end; ++i) sum += clip.samples[i] * clip.samples[i];
        profile.push_back(static_cast<float>(std::sqrt(sum / (end - at))));
    }
    return profile;
}

}  // namespace

TEST(CueSynthTest, EveryAudioManagerCueIsMadeAndListed) {
    EXPECT_EQ(CueNames(), kAudioManagerCues);
    kt::PcmClip clip;
    EXPECT_FALSE(SynthesizeCue("noSuchCue", clip));
}

TEST(CueSynthTest, CuesAreBoundedAndStartAndEndInSilence) {
    for (const std::string& name : kAudioManagerCues) {
        const kt::PcmClip clip = Make(name);
        // Rounded down, these are 11 and 44 samples at 22050 a second.
        const size_t onset = clip.sampleRate / 2000, tail = clip.sampleRate / 500;  // 0.5 ms, 2 ms
        // Requires over 440 samples, about 20 ms, which also keeps the subtraction of the tail
        // below from wrapping around.
        ASSERT_GT(clip.samples.size(), 10 * tail) << name;
        EXPECT_EQ(clip.sampleRate, 22050) << name;
        // The bound of 0.8 leaves headroom below full scale; NaN and infinity are ruled out first.
        for (float s : clip.samples) ASSERT_TRUE(std::isfinite(s) && std::fabs(s) <= 0.8f) << name;
        EXPECT_GT(PeakOf(clip.samples, 0, clip.samples.size()), 0.3f) << name << " is too quiet";
        EXPECT_LT(PeakOf(clip.samples, 0, onset), 0.05f) << name << " starts with a click";
        EXPECT_LT(PeakOf(clip.samples, clip.samples.size() - tail, clip.samples.size()), 0.02f)
            << name << " ends with a click";
    }
}

TEST(CueSynthTest, CuesAreDeterministic) {
    for (const std::string& name : {std::string("cashRegister"), std::string("animationMusic")})
        EXPECT_EQ(Make(name).samples, Make(name).samples) << name;
}

TEST(CueSynthTest, LengthsSuitTheirUse) {
    struct Case {
        const char* name;
        float minSeconds, maxSeconds;
    };
    // Limits are in seconds. A countdown tick has to end well before the next one starts.
    const Case cases[] = {
        {"countdownSalary", 0.05f, 0.5f},   // one tick a second
        {"nextPreviousPressed", 0.03f, 0.3f},
        {"colorWheelPressed", 0.03f, 0.3f},
        {"intro", 1.5f, 5.0f},
        {"animationMusic", 8.0f, 12.0f},
    };
    for (const Case& c : cases) {
        const kt::PcmClip clip = Make(c.name);
        const float seconds = static_cast<float>(clip.samples.size()) / clip.sampleRate;
        EXPECT_GE(seconds, c.minSeconds) << c.name;
        EXPECT_LE(seconds, c.maxSeconds) << c.name;
    }
}

TEST(CueSynthTest, CuesDifferFromOneAnother) {
    std::vector<std::vector<float>> profiles;
    for (const std::string& name : kAudioManagerCues) profiles.push_back(LoudnessProfile(Make(name)));
    for (size_t a = 0; a < profiles.size(); ++a) {
        for (size_t b = a + 1; b < profiles.size(); ++b) {
            // The shorter profile counts as silence past its end, so a difference in length adds
            // to the distance. Pitch plays no part: two cues with equal loudness over time would
            // fail even with different notes.
            const size_t n = std::max(profiles[a].size(), profiles[b].size());
            float distance = 0;
            for (size_t i = 0; i < n; ++i) {
                const float x = i < profiles[a].size() ? profiles[a][i] : 0;
                const float y = i < profiles[b].size() ? profiles[b][i] : 0;
                distance += std::fabs(x - y);
            }
            EXPECT_GT(distance, 0.1f) << kAudioManagerCues[a] << " sounds like " << kAudioManagerCues[b];
        }
    }
}
