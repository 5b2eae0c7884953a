#pragma once
// The invariants the monkey checks after every input: each check names what
// must hold and returns what it found wrong, or nothing. A feature adds its
// own invariants to the list in MonkeyChecks.cpp, and a line to the list of
// features whose reach the summary counts.
#include <string>
#include <vector>

namespace kt {

class Monkey;

struct MonkeyCheck {
    const char* name;
    std::string (*problem)(Monkey& monkey);
};

extern const std::vector<MonkeyCheck> kMonkeyChecks;

// A state of the app worth reaching; the summary tells how often a run got there.
struct MonkeyFeature {
    const char* name;
    bool (*on)(Monkey& monkey);
};

extern const std::vector<MonkeyFeature> kMonkeyFeatures;

// How long a screen may go without a button that a finger can reach.
constexpr double kMonkeyStuckSeconds = 60;

}  // namespace kt
