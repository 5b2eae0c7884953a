#pragma once
// One launch of the whole app on the headless engine: the persistent store as
// an earlier run left it, StartApp, then virtual time on the 60 Hz frame grid.
// Every recorded event and every screen change is kept with its virtual time.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/headless/HeadlessLoop.h"

class AppLaunch {
public:
    // String keys of the store before launch: {{"Wizard", "False"}}.
    using Stored = std::initializer_list<std::pair<std::string, std::string>>;
    explicit AppLaunch(Stored stored = {});

    kt::Engine engine;
    kt::HeadlessLoop loop{engine};

    double Now() const { return loop.Now(); }
    void AdvanceTo(double time);
    void Advance(double seconds) { AdvanceTo(Now() + seconds); }

    // The first shown element of that name on the stage, or null.
    kt::Element* Find(const std::string& name) const;
    bool Shown(const std::string& name) const { return Find(name) != nullptr; }
    // A press and release at the centre of the shown element `name`; true when
    // the tap reached that element's button.
    bool Tap(const std::string& name);

    struct Event {
        double time;
        std::string kind, text;
    };
    std::vector<Event> events;
    std::vector<double> Times(const std::string& kind, const std::string& text) const;
    std::vector<std::string> Texts(const std::string& kind) const;
    // When each screen opened, in order.
    std::vector<std::pair<std::string, double>> screens;
    double OpenedAt(const std::string& screen) const;  // the last opening, or -1

private:
    void NoteScreen();
};
