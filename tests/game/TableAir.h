#pragma once
// A host and its viewers on plain time values, joined by messages that take
// a set time each way, each phone on its own clock: a viewer's clock is
// `skew` seconds behind the host's. `Run` moves the one true time on,
// delivering each message and running each side's deadline at its moment.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/TableHost.h"
#include "game/TableViewer.h"

struct TableAir {
    struct Flight {
        double at;
        int to;  // -1 the host, else the viewer's link
        std::string message;
        int from;
    };
    struct Viewer {
        std::unique_ptr<TableViewer> side;
        double skew = 0;
        bool linked = true;
        std::vector<std::string> warnings;
        std::vector<int> seconds;  // the countdown as shown
        std::vector<kt::Connection> heard;
    };

    double now = 5000;  // true time, and the host's clock: long enough for any skew
    double out = 0.02, back = 0.03;  // host to viewer, viewer to host
    bool hostSilent = false;
    TableHost host{"1.0.0"};
    std::map<int, Viewer> viewers;
    std::vector<Flight> flights;
    std::vector<std::string> hostWarnings;
    TableSnapshot game;
    kt::Connection hostOut;

    TableAir() {
        hostOut = host.send.Connect([this](const TableHost::Outgoing& o) {
            if (!hostSilent) flights.push_back({now + out, o.viewer, o.message, -1});
        });
    }

    TableViewer& Join(int link, double skew) {
        Viewer& v = viewers[link];
        v.side = std::make_unique<TableViewer>("1.0.0");
        v.skew = skew;
        v.linked = true;
        v.heard.push_back(v.side->send.Connect([this, link](const TableViewer::Outgoing& o) {
            flights.push_back({now + back, -1, o.message, link});
        }));
        v.heard.push_back(v.side->countdownShown.Connect(
            [&v](const TableViewer::CountdownShown& e) { v.seconds.push_back(e.second); }));
        game.time = now;
        host.Join(link, game, now);
        v.side->Open(Local(link));
        return *v.side;
    }
    double Local(int link) const { return now - viewers.at(link).skew; }
    TableViewer& At(int link) { return *viewers.at(link).side; }

    void Change(const TableSnapshot& s) {
        game = s;
        game.time = now;
        host.Changed(game);
    }

    double Next() const {
        double next = 1e18;
        for (const Flight& f : flights) next = std::min(next, f.at);
        if (host.NextDeadline() >= 0) next = std::min(next, host.NextDeadline());
        for (const auto& [link, v] : viewers)
            if (v.side->NextDeadline() >= 0) next = std::min(next, v.side->NextDeadline() + v.skew);
        return next;
    }

    void Step() {
        std::vector<Flight> due;
        for (auto it = flights.begin(); it != flights.end();) {
            if (it->at <= now + 1e-9) {
                due.push_back(*it);
                it = flights.erase(it);
            } else {
                ++it;
            }
        }
        for (const Flight& f : due) {
            if (f.to < 0) {
                const std::string w = host.Heard(f.from, f.message, now);
                if (!w.empty()) hostWarnings.push_back(w);
            } else if (viewers.count(f.to) && viewers[f.to].linked) {
                const std::string w = At(f.to).Heard(f.message, Local(f.to));
                if (!w.empty()) viewers[f.to].warnings.push_back(w);
            }
        }
        host.AdvanceTo(now);
        for (auto& [link, v] : viewers) v.side->AdvanceTo(Local(link));
    }

    void RunTo(double until) {
        for (double next = Next(); next <= until; next = Next()) {
            now = std::max(now, next);
            Step();
        }
        now = until;
        Step();
    }
    void Run(double seconds) { RunTo(now + seconds); }
};
