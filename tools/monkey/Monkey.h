#pragma once
// Plays the whole app with random input on virtual time and checks its
// invariants (MonkeyChecks.h) after every input:
//
//   Monkey monkey({.seed = 3, .inputs = 25000, .gameInputs = 2500});
//   int problems = monkey.Run(stdout);   // prints a summary, or the first problem
//
// A run is a series of games, each from a start state (a store and the moves
// that bring a fresh launch to a screen worth playing), in turn. Inputs are
// taps on shown buttons and on random points, drags, the back and space keys,
// several fingers at once, and waits from a frame to minutes. A quit
// relaunches the app on the store it left. The same seed plays the same
// games, so a problem is found again by running its seed.
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/headless/HeadlessLoop.h"
#include "screens/shell/SceneLoader.h"

namespace kt {

// Where a game begins: the store an earlier run left and the first moves.
struct MonkeyStart {
    const char* name;
    const char* what;
    const char* stored;  // the store's text (key, type and value a line)
    // The moves from the launch: a name is tapped as soon as a finger can
    // reach a button of that name; "@edition" and "@count" tap a random
    // edition or player count; "@tokens" has every player pick a token and
    // pass on; "=Name" waits until that screen is open or that element shows.
    std::vector<const char*> walk = {};
    // The warnings that what is stored may bring at any time (by their start).
    std::vector<const char*> expectedWarnings = {};
    const char* versionFile = nullptr;  // what the version check fetches
};
extern const std::vector<MonkeyStart> kMonkeyStarts;

// What the checks remember of the Game screen on show between inputs.
struct MonkeyMemory {
    Ref<SceneLoader> game;
    bool endGame = false;         // the screen's end-game state at the last check
    bool economyStopped = false;  // since the end game or the cash counter stopped it
    bool clocksLoaded = false;    // the developers' load set them going again
    bool cardsStopped = false;    // since the end-game calculator opened
    int startValue = 0, condition = 0;
    // Since when each clock has been free to run without showing a sign of life.
    double conditionSince = -1, startSince = -1, xCardSince = -1;
    bool paused = false;  // the game was paused at the last check
};

class Monkey {
public:
    struct Options {
        uint64_t seed = 1;
        long inputs = 1000;
        // A new game begins after this many inputs (0: one game), from the
        // next start state in turn.
        long gameInputs = 0;
        std::string start;  // a name of kMonkeyStarts for every game; empty: chosen by the seed, then in turn
        bool fromFirstStart = false;  // the games begin with the first start state, not the seed's
        bool trace = false; // prints every input
        // Inputs to play instead of random ones, as --trace prints them
        // (without their times); the start state and the seed must match.
        std::vector<std::string> replay;
    };
    explicit Monkey(Options options);
    ~Monkey();

    // Plays the inputs; returns 0, or 1 after printing the first problem.
    int Run(std::FILE* out);

    // Figures of the run so far.
    long inputs = 0, taps = 0, pointTaps = 0, drags = 0, keys = 0, touches = 0, waits = 0, launches = 0;
    long xCards = 0;                              // cards raised
    long games = 0;
    std::map<std::string, long> screensOpened;  // by screen name
    std::map<std::string, long> startsPlayed;   // games by start state
    // By feature of kMonkeyFeatures: how often it came on, and after how many inputs it was on.
    std::vector<long> featureVisits, featureInputs;
    double virtualSeconds = 0;

    // What the checks read.
    Engine& App() { return *engine; }
    double Now() const { return elapsed + loop->Now(); }
    // Shown buttons that a finger at their tap point would reach.
    std::vector<Element*> ReachableButtons();
    double lastReachable = 0;  // when a reachable button was last seen
    const MonkeyStart& Start() const { return *start; }
    MonkeyMemory memory;

private:
    void Launch();
    void Relaunch();
    // A fresh launch on the start's store, walked as the start says; false
    // (with the reason in `failed`) when a move cannot be made.
    bool NewGame(const MonkeyStart& from, std::string& failed);
    bool WalkStep(const std::string& step, std::string& failed);
    Element* ReachableNamed(const std::string& name);
    // Runs the app until `holds`, for at most `seconds`; whether it came to hold.
    bool WaitFor(const std::function<bool()>& holds, double seconds);
    void CountFeatures();
    std::string NextInput();
    void Perform(const std::string& input);
    Element* ByPath(const std::string& path);
    void Wait(double seconds);
    void TapAt(Vec2 point);
    void Drag(Vec2 from, float dy);
    void Touches(int count);
    Vec2 TapPoint(Element* e);
    void Note(const std::string& input);
    void DumpShown(Element* e, int depth);
    // Counts what the app did since the last input, then checks it.
    std::string CheckAll();
    double Uniform(double lo, double hi);
    Vec2 RandomPoint();
    int Below(int n);

    Options options;
    const MonkeyStart* start = nullptr;
    std::mt19937_64 rng;
    std::mt19937_64 walkRng;
    std::string walked;  // the names the start walk tapped
    std::unique_ptr<Engine> engine;
    std::unique_ptr<HeadlessLoop> loop;
    double elapsed = 0;  // virtual time of the launches before this one
    std::deque<std::string> recent;
    std::FILE* out = nullptr;
    std::vector<bool> featureOn;
};

}  // namespace kt
