#pragma once
// A run of the app that goes straight to the Game screen, on the headless
// engine with virtual time and a seeded random source. Every recorded event is
// kept with the virtual time it came at.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/headless/HeadlessLoop.h"

class ActionCard;
class AudioManager;
class PrefabManager;
class PrefsManager;
class SceneLoader;
class UIManager;

class GameSession {
public:
    struct Options {
        int playerNum = 0;
        bool wizard = false;  // the first-run tutorial
        bool english = true;
        uint64_t seed = 1;
    };
    explicit GameSession(Options options);
    GameSession() : GameSession(Options{}) {}

    kt::Engine engine;
    kt::HeadlessLoop loop{engine};
    PrefsManager* prefs = nullptr;
    UIManager* ui = nullptr;
    AudioManager* audio = nullptr;
    PrefabManager* prefabs = nullptr;

    // Opens (or opens again) the Game screen.
    void OpenGame();
    SceneLoader* Scene() const;
    ActionCard* Card() const;

    double Now() const { return loop.Now(); }
    // Advances virtual time and ends on a frame at the new time, so that what a
    // test calls next runs at the time it reads (as a handler would).
    void Advance(double seconds);
    // Runs until `done` holds, at most `limit` seconds; true when it held.
    bool RunUntil(const std::function<bool()>& done, double limit);
    // A press and release at the centre of `target`; true when the tap
    // reached it (it was the topmost tappable element there).
    bool Tap(kt::Element* target);

    struct Event {
        double time;
        std::string kind, text;
    };
    std::vector<Event> events;
    std::vector<std::string> Events(const std::string& kind) const;
    // Log lines that start with `prefix`.
    std::vector<std::string> Logs(const std::string& prefix) const;
    // Times of the log lines that start with `prefix`.
    std::vector<double> LogTimes(const std::string& prefix) const;
    // How often the X-card cue has sounded.
    size_t CardSounds() const;
};
