#pragma once
// The whole app on the headless engine, with shortcuts to the shell's
// components and screens: launch with a stored state, go to a screen through
// the app's own flow or open one directly, tap by element name, press back.
// Every recorded event and every screen opening is kept with its virtual time.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/headless/HeadlessLoop.h"

class AudioManager;
class PrefabManager;
class PrefsManager;
class SceneLoader;
class UIManager;

class ShellApp {
public:
    using Stored = std::initializer_list<std::pair<std::string, std::string>>;
    // A later run by default: the tutorial was completed once.
    explicit ShellApp(Stored stored = {{"Wizard", "False"}});

    kt::Engine engine;
    kt::HeadlessLoop loop{engine};

    PrefsManager* Prefs() const;
    UIManager* Ui() const;
    AudioManager* Audio() const;
    PrefabManager* Prefabs() const;
    SceneLoader* Scene() const;

    double Now() const { return loop.Now(); }
    void Advance(double seconds);
    // Runs the logo sequence until the next screen has opened.
    void PassLogo();
    // Runs until `screen` is on show; false if it does not open within `limit` s.
    bool RunUntilScreen(const std::string& screen, double limit = 60);
    // Opens `screen` at once, as a switch would, and lets it start.
    void Open(const std::string& screen);
    void Back();
    // The first shown element of that name under the stage, or null.
    kt::Element* Find(const std::string& name) const;
    // Any element of that name, shown or not, or null.
    kt::Element* FindAny(const std::string& name) const;
    // A press and release at the centre of the shown element; true when the
    // tap reached its button.
    bool Tap(const std::string& name);

    struct Event {
        double time;
        std::string kind, text;
    };
    std::vector<Event> events;
    std::vector<double> Times(const std::string& kind, const std::string& text) const;
    std::vector<std::string> Texts(const std::string& kind) const;
    // When the screen last opened, or -1.
    double OpenedAt(const std::string& screen) const;

private:
    std::vector<std::pair<std::string, double>> openings;
};
