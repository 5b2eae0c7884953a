#pragma once
// The real Game screen of one edition on the headless engine, with the
// long-lived components, the economy's templates and a seeded random source:
// the colour wheel, the news, the faces and the title-deed panels as the app
// builds them. Every recorded event is kept with its virtual time.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/headless/HeadlessLoop.h"

class ActionCard;
class AudioManager;
class EconManager;
class JsonLoad;
class PrefabLoad;
class PrefsManager;
class SceneLoader;
class UIManager;

class WheelGame {
public:
    struct Options {
        int edition = 0;
        bool english = true;
        uint64_t seed = 1;
    };
    explicit WheelGame(Options options);
    WheelGame() : WheelGame(Options{}) {}

    kt::Engine engine;
    kt::HeadlessLoop loop{engine};
    PrefsManager* prefs = nullptr;
    UIManager* ui = nullptr;
    AudioManager* audio = nullptr;
    JsonLoad* deeds = nullptr;

    SceneLoader* Scene() const;
    EconManager* Econ() const;
    ActionCard* Card() const;
    // Wheel button i (0..9), by position.
    kt::Element* WheelButton(int i) const;
    // The open title-deed panel and its controller, or null.
    kt::Element* Panel() const;
    PrefabLoad* Load() const;

    double Now() const { return loop.Now(); }
    void Advance(double seconds);
    // A press and release at the centre of `target`; true when the tap reached it.
    bool Tap(kt::Element* target);
    // A tap on the ring segment of wheel button i.
    bool TapWheel(int i);

    struct Event {
        double time;
        std::string kind, text;
    };
    std::vector<Event> events;
    std::vector<std::string> Events(const std::string& kind) const;
    void ClearEvents() { events.clear(); }
};
