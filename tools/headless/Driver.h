#pragma once
// Runs the app without a screen from a script of commands, printing what the
// app does (log lines, sounds, screens, ...) with the virtual time.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/headless/HeadlessLoop.h"
#include "engine/headless/HeadlessServices.h"

namespace kt {

class Driver {
public:
    explicit Driver(std::FILE* out);
    ~Driver();
    Engine engine{HeadlessServices()};
    HeadlessLoop loop{engine};

    // Prints events from now on and opens the app.
    void Start();
    // Runs the script; returns the exit code (0, or 2 for a script error).
    int Run(const std::string& script);

    // Resolves a path as the script means it; nullptr if there is none.
    Element* Resolve(const std::string& path) const;
    bool quit = false;

private:
    bool Command(const std::string& line, std::string& error);
    void Event(const std::string& kind, const std::string& text);
    void Dump(Element* e, int depth);
    std::FILE* out;
};

std::string EscapeLine(const std::string& s);

}  // namespace kt
