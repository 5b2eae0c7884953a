// kotaran-monkey [--seed N] [--seeds K] [--inputs N] [--game N] [--each-start] [--start NAME] [--trace]
//                [--replay FILE]
// Plays seeds N .. N+K-1 with N inputs each, a new game every --game inputs
// (default 2500; 0: one game) from the start states in turn or from NAME;
// --each-start plays one game from every start state, the first first;
// prints one line per seed with how often each feature was reached, and the
// totals; exits 1 at the first problem (printed with the inputs before it).
// --replay plays the inputs of a file (as --trace prints them) on seed N.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Monkey.h"
#include "MonkeyChecks.h"

namespace {

int Usage(const std::string& why) {
    if (!why.empty()) std::fprintf(stderr, "kotaran-monkey: %s\n", why.c_str());
    std::fprintf(stderr,
                 "usage: kotaran-monkey [--seed N] [--seeds K] [--inputs N] [--game N] [--each-start] [--start NAME]"
                 " [--trace] [--replay FILE]\n"
                 "start states (default: from the one the seed picks, in turn):\n");
    for (const kt::MonkeyStart& s : kt::kMonkeyStarts) std::fprintf(stderr, "  %-12s %s\n", s.name, s.what);
    return 2;
}

// The inputs of a --trace listing: its times and notes left out.
bool ReadInputs(const char* path, std::vector<std::string>& out) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        size_t at = line.find_first_not_of(' ');
        if (at != std::string::npos && line[at] >= '0' && line[at] <= '9') {
            at = line.find(' ', at);
            if (at != std::string::npos) ++at;
        }
        if (at == std::string::npos || at >= line.size() || line[at] == '(') continue;
        out.push_back(line.substr(at));
    }
    return true;
}

bool Count(const char* text, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return *text && !*end && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    long seed = 1, seeds = 1, inputs = 1000, game = 2500;
    std::string start;
    std::vector<std::string> replay;
    bool trace = false, eachStart = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help") {
            Usage("");
            return 0;
        }
        if (a == "--trace" || a == "--each-start") {
            (a == "--trace" ? trace : eachStart) = true;
            continue;
        }
        if (i + 1 >= argc) return Usage("missing value for " + a);
        const char* value = argv[++i];
        bool ok = true;
        if (a == "--start") start = value;
        else if (a == "--seed") ok = Count(value, seed);
        else if (a == "--seeds") ok = Count(value, seeds);
        else if (a == "--inputs") ok = Count(value, inputs);
        else if (a == "--game") ok = Count(value, game);
        else if (a == "--replay") ok = ReadInputs(value, replay);
        else ok = false;
        if (!ok) return Usage("bad option " + a + " " + value);
    }
    if (eachStart) {
        if (game == 0) return Usage("--each-start needs games of some inputs");
        inputs = game * static_cast<long>(kt::kMonkeyStarts.size());
    }
    long totalInputs = 0, totalGames = 0;
    double totalSeconds = 0;
    std::vector<long> visits(kt::kMonkeyFeatures.size()), inputsOn(kt::kMonkeyFeatures.size());
    auto printReach = [](const std::vector<long>& times, const std::vector<long>& on) {
        const char* sep = "";
        for (size_t i = 0; i < kt::kMonkeyFeatures.size(); ++i, sep = ", ")
            std::printf("%s%s %ld (%ld)", sep, kt::kMonkeyFeatures[i].name, times[i], on[i]);
        std::printf("\n");
    };
    for (long s = seed; s < seed + seeds; ++s) {
        kt::Monkey monkey({static_cast<uint64_t>(s), inputs, game, start, eachStart, trace, replay});
        const int result = monkey.Run(stdout);
        if (result) return result;
        totalInputs += monkey.inputs;
        totalGames += monkey.games;
        totalSeconds += monkey.virtualSeconds;
        std::printf("seed %ld: %ld inputs in %ld games (", s, monkey.inputs, monkey.games);
        const char* sep = "";
        for (const auto& [name, count] : monkey.startsPlayed) std::printf("%s%s %ld", std::exchange(sep, ", "), name.c_str(), count);
        std::printf("): %ld taps on buttons, %ld on points, %ld drags, %ld keys, "
                    "%ld multi-touches, %ld waits; %.1f virtual hours, %ld launches, %ld X cards, screens opened:",
                    monkey.taps, monkey.pointTaps, monkey.drags, monkey.keys, monkey.touches, monkey.waits,
                    monkey.virtualSeconds / 3600, monkey.launches, monkey.xCards);
        for (const auto& [name, count] : monkey.screensOpened) std::printf(" %s %ld", name.c_str(), count);
        std::printf("; no problem\n  reached (times, inputs): ");
        printReach(monkey.featureVisits, monkey.featureInputs);
        for (size_t i = 0; i < visits.size(); ++i) {
            visits[i] += monkey.featureVisits[i];
            inputsOn[i] += monkey.featureInputs[i];
        }
        std::fflush(stdout);
    }
    std::printf("%ld seeds, %ld inputs in %ld games, %.1f virtual hours: no problem\nreached (times, inputs): ", seeds,
                totalInputs, totalGames, totalSeconds / 3600);
    printReach(visits, inputsOn);
    return 0;
}
