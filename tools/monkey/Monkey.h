#pragma once
// Plays the whole app with random input on virtual time and checks its
// invariants (MonkeyChecks.h) after every input:
//
//   Monkey monkey({.seed = 3, .inputs = 25000, .start = "game"});
//   int problems = monkey.Run(stdout);   // prints a summary, or the first problem
//
// Inputs are taps on shown buttons and on random points, drags, the back and
// space keys, several fingers at once, and waits from a frame to minutes. A
// quit relaunches the app on the store it left. The same seed plays the same
// game, so a problem is found again by running its seed.
#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/headless/HeadlessLoop.h"

namespace kt {

// Where a run begins: the store an earlier run left and the first moves.
struct MonkeyStart {
    const char* name;
    const char* what;
    const char* stored;  // the store's text (key, type and value a line)
    bool toGame;         // walked from Selection to Game by an edition button
    // The warnings that what is stored may bring at any time (by their start).
    std::vector<const char*> expectedWarnings = {};
};
extern const std::vector<MonkeyStart> kMonkeyStarts;

class Monkey {
public:
    struct Options {
        uint64_t seed = 1;
        long inputs = 1000;
        std::string start;  // a name of kMonkeyStarts; empty: chosen by the seed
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
    std::map<std::string, long> screensOpened;  // by screen name
    double virtualSeconds = 0;

    // What the checks read.
    Engine& App() { return *engine; }
    double Now() const { return elapsed + loop->Now(); }
    // Shown buttons that a finger at their tap point would reach.
    std::vector<Element*> ReachableButtons();
    double lastReachable = 0;  // when a reachable button was last seen
    const MonkeyStart& Start() const { return *start; }

private:
    void Launch();
    void Relaunch();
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
    std::unique_ptr<Engine> engine;
    std::unique_ptr<HeadlessLoop> loop;
    double elapsed = 0;  // virtual time of the launches before this one
    std::deque<std::string> recent;
    std::FILE* out = nullptr;
};

}  // namespace kt
