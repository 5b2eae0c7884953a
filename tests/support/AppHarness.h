#pragma once
// The whole app on the headless engine, built by StartApp as on a phone: the
// store as an earlier run left it, a seeded random source, then either the
// start-up flow from the logo screen or a screen opened straight away (after
// the edition is chosen as the Selection screen chooses it). Virtual time on
// the 60 Hz frame grid; every recorded event and every screen opening is kept
// with its virtual time. Taps go through the engine's hit test, as a finger's.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/headless/HeadlessLoop.h"
#include "engine/headless/HeadlessServices.h"

class ActionCard;
class AudioManager;
class EconManager;
class EditionCatalog;
class TitleDeedPanel;
class PrefabManager;
class PrefsManager;
class SceneLoader;
class UIManager;
class Wizard;

class AppHarness {
public:
    // A key of the store before launch; type 's', 'i' or 'f' as the store keeps it.
    struct Stored {
        std::string key;
        char type;
        std::string value;
    };
    struct Options {
        std::vector<Stored> stored;
        uint64_t seed = 1;
        int edition = -1;   // chosen before `start` opens; -1 chooses none
        std::string start = "";  // "" runs the start-up flow; else the screen to open at once
        std::map<std::string, std::string> http = {};  // the bodies the app's GETs answer with, by address
        bool holdHttp = false;  // answers wait for HeadlessHttpOf(engine).AnswerHeld()
        std::string appVersion = "";  // the app's own version; "" keeps the build's
        bool reducedMotion = false;   // the system asks for less motion
        std::string store = "";  // a whole store as an earlier run left it (KeyValueStore::Serialize), before `stored`
        double wallClock = 0;  // the phone's clock in seconds since 1970; 0 keeps the headless default
        std::set<std::string> heldElsewhere = {};  // what another window of the app holds (DeviceService::Hold)
    };
    explicit AppHarness(Options options);
    AppHarness() : AppHarness(Options{}) {}
    // A later run put straight onto the Game screen of `edition`.
    static Options OnGame(int edition = 0, bool english = true);

    kt::Engine engine{kt::HeadlessServices()};
    kt::HeadlessLoop loop{engine};

    PrefsManager* Prefs() const;
    UIManager* Ui() const;
    AudioManager* Audio() const;
    PrefabManager* Prefabs() const;
    EditionCatalog* Deeds() const;
    Wizard* Tutorial() const;
    SceneLoader* Scene() const;
    EconManager* Econ() const;
    ActionCard* Card() const;
    // Wheel button i (0..9) of the Game screen, by position.
    kt::Element* WheelButton(int i) const;
    // The open title-deed panel and its controller, or null.
    kt::Element* TitleDeed() const;
    TitleDeedPanel* TitleDeedLoad() const;

    double Now() const { return loop.Now(); }
    // Every method that moves time ends with the engine's clock on the loop's,
    // so what a test calls next runs at the time it reads (as a handler would).
    void Advance(double seconds);
    void AdvanceTo(double time) { Advance(time - Now()); }
    // Runs until `done` holds, at most `limit` seconds; true when it held.
    bool RunUntil(const std::function<bool()>& done, double limit);
    bool RunUntilScreen(const std::string& screen, double limit = 60);
    // Runs the logo sequence until the next screen has opened.
    void PassLogo();
    // Opens `screen` at once, as a switch would, and lets it start.
    void Open(const std::string& screen);
    void Back();

    // The first element of that name, searched depth first in the pop-up
    // layer, then the stage (as the headless driver resolves a name); null if none.
    kt::Element* Find(const std::string& name, bool shownOnly = true) const;
    // Where a finger taps the element: inside its picture's shape, else its middle.
    kt::Vec2 TapPoint(kt::Element* target);
    // A press and release at the element's tap point; refused (false, no tap)
    // unless the element is shown and its button is what takes the tap there.
    bool Tap(kt::Element* target);
    bool Tap(const std::string& name) { return Tap(Find(name)); }
    void TapAt(kt::Vec2 point);
    // From Selection: taps the edition, the player count and NORMAL PLAY, each
    // once it has settled; false as soon as one of them cannot be tapped.
    bool ChooseNormalPlay(const std::string& edition, int players = 2);

    struct Event {
        double time;
        std::string kind, text;
    };
    std::vector<Event> events;
    std::vector<std::string> Texts(const std::string& kind) const;
    std::vector<double> Times(const std::string& kind, const std::string& text) const;
    // Log lines that start with `prefix`, and their times.
    std::vector<std::string> Logs(const std::string& prefix) const;
    std::vector<double> LogTimes(const std::string& prefix) const;
    // Times at which the sound source of that cue played.
    std::vector<double> SoundTimes(const std::string& cue) const;
    // When the screen last opened, or -1.
    double OpenedAt(const std::string& screen) const;

private:
    void CatchUp();
    std::vector<std::pair<std::string, double>> openings;
};

// Every label and spoken name under `root`, the root included: what a check
// that no word of the other language stays on show reads.
std::vector<std::string> WordsUnder(kt::Element* root);

// What a later run finds stored: the tutorial was completed once.
inline const AppHarness::Stored kTutorialDone{"Wizard", 's', "False"};
