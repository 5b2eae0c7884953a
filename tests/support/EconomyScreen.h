#pragma once
// The economy's corner of the Game screen on the headless engine: the
// long-lived preferences and sounds, then a screen with its controller (the
// owner of the sound lock), the START label with its idle animation, the
// countdown badge and the EconManager. The controller runs no screen set-up,
// so each test drives the economy itself. Virtual time, seeded random source;
// every recorded event is kept with the time it came at.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/headless/HeadlessLoop.h"

namespace kt {
class Animator;
class Text;
}  // namespace kt

class AudioManager;
class EconManager;
class PrefsManager;
class SceneLoader;

class EconomyScreen {
public:
    explicit EconomyScreen(uint64_t seed = 1);

    kt::Engine engine;
    kt::HeadlessLoop loop{engine};
    PrefsManager* prefs = nullptr;
    AudioManager* audio = nullptr;
    SceneLoader* scene = nullptr;
    EconManager* econ = nullptr;
    kt::Element* badge = nullptr;  // salaryCountdownRound
    kt::Text* badgeText = nullptr;
    kt::Animator* startValueAnim = nullptr;
    kt::Component* driver = nullptr;  // schedules the tests' own steps

    // Runs `step` as a timed call `delay` seconds from now, as the engine runs
    // the economy's own calls (after the frame's sound-lock countdown).
    void At(double delay, std::function<void()> step);

    double Now() const { return loop.Now(); }
    void Advance(double seconds) { loop.Advance(seconds); }
    // Brings the engine's clock up to the loop's, so that a direct call now
    // counts its delays from the present.
    void Sync() { loop.Frame(); }

    struct Event {
        double time;
        std::string kind, text;
    };
    std::vector<Event> events;
    // Times of the log lines that start with `prefix`.
    std::vector<double> LogTimes(const std::string& prefix) const;
    // Log lines that start with `prefix`.
    std::vector<std::string> Logs(const std::string& prefix) const;
    // Times at which the sound source of that cue played.
    std::vector<double> SoundTimes(const std::string& cue) const;
    std::string SalaryLabel() const;
};
