#pragma once
// The host's side of the table: the viewers joined to its game, what each is
// sent, and the heartbeat. It reads no clock and sends nothing itself: every
// operation takes "now" (the host's app time), what is to be sent goes out
// as an event naming its viewer, and AdvanceTo sends the heartbeat when
// NextDeadline comes.
//
//   TableHost host{"1.0.0"};
//   kt::Connection out = host.send.Connect([&](const TableHost::Outgoing& o) { peer.Send(o.viewer, o.message); });
//   host.Join(link, snapshot, now);      // hello and the game as it is
//   host.Changed(snapshot);              // on every change of the game, to every viewer
//   std::string warning = host.Heard(link, message, now);   // answers pings
//
// A viewer only listens: from it the host takes a hello, a ping (answered
// with the host's clock) and a goodbye, and nothing that would touch its game.
#include <string>
#include <utility>
#include <vector>

#include "../base/Signal.h"
#include "TableSnapshot.h"

class TableHost {
public:
    static constexpr double kHeartbeat = 1;

    struct Outgoing {
        int viewer;
        std::string message;
    };
    struct ViewerLeft { int viewer; };

    kt::Signal<Outgoing> send;
    kt::Signal<ViewerLeft> viewerLeft;

    explicit TableHost(std::string appVersion) : app_(std::move(appVersion)) {}

    void Join(int viewer, const TableSnapshot& snapshot, double now);
    // The viewer is gone (its link closed); nothing more is sent to it.
    void Drop(int viewer);
    std::string Heard(int viewer, const std::string& text, double now);
    void Changed(const TableSnapshot& snapshot);
    // The host's app went to the background or came back: the viewers hear it at once.
    void SetHidden(bool hidden, double now);
    // The host leaves: a goodbye to every viewer, and none is left.
    void Leave();
    void AdvanceTo(double now);
    double NextDeadline() const;  // negative with no viewer

    const std::vector<int>& Viewers() const { return viewers_; }
    bool Hidden() const { return hidden_; }

private:
    void ToAll(const std::string& message);

    std::string app_;
    std::vector<int> viewers_;  // in the order they joined
    bool hidden_ = false;
    double nextBeat_ = -1;
};
