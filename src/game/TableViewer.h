#pragma once
// A viewer's side of the table: what it last heard of the host's game, its
// clock offset to the host, and whether the host is there. It reads no clock
// and sends nothing itself: every operation takes "now" (this phone's app
// time), AdvanceTo runs what fell due (a ping, the silence running out, the
// countdown's next second), NextDeadline tells when, and what is to be sent
// goes out as an event.
//
//   TableViewer viewer{"1.0.0"};
//   kt::Connection out = viewer.send.Connect([&](const TableViewer::Outgoing& o) { peer.Send(link, o.message); });
//   viewer.Open(now);                                     // the link is open: hello and the first ping
//   std::string warning = viewer.Heard(message, now);     // empty when it was read
//   viewer.AdvanceTo(later);
//
// States: Joining until the first snapshot, then Live; HostAway after 3 s
// with nothing heard, or while the host says it is hidden, over the last
// snapshot, and Live again on the next message; OtherVersion when the host
// speaks another protocol, which drops the snapshot for good; HostGone when
// the host says goodbye or the link is lost. The last two are final: joining
// again takes a new viewer.
//
// Pings go every half second until the offset has its samples, then every
// few seconds to follow the clocks' drift.
#include <string>
#include <utility>

#include "../base/Signal.h"
#include "ClockOffset.h"
#include "TableSnapshot.h"

class TableViewer {
public:
    enum class State { Joining, Live, HostAway, OtherVersion, HostGone };
    static constexpr double kSilence = 3;
    static constexpr double kFirstPingGap = 0.5;
    static constexpr double kPingGap = 3;

    struct Outgoing { std::string message; };
    struct StateChanged { State state; State before; };
    // A snapshot heard: what it changed from the one before (all true for the first).
    struct SnapshotShown {
        const TableSnapshot& snapshot;
        bool first;
        bool conditionChanged;
        bool startChanged;
        bool cardRaised;  // a card, or another card, came on show
        bool cardGone;
        bool pauseChanged;
        bool ended;       // the game ended with this one
    };
    // The countdown's second as the viewer shows it, 10 down to 1; 0 when it is over or none runs.
    struct CountdownShown { int second; };

    kt::Signal<Outgoing> send;
    kt::Signal<StateChanged> stateChanged;
    kt::Signal<SnapshotShown> snapshotShown;
    kt::Signal<CountdownShown> countdownShown;

    explicit TableViewer(std::string appVersion) : app_(std::move(appVersion)) {}

    void Open(double now);
    // Reads one message from the host; the warning to log when it is refused.
    std::string Heard(const std::string& text, double now);
    // The link is gone for good.
    void Lost();
    // This side leaves: a goodbye, and the host is gone for it.
    void Leave();
    void AdvanceTo(double now);
    // This phone's time of the next step; negative when none.
    double NextDeadline() const;

    State Current() const { return state_; }
    bool HasSnapshot() const { return hasSnapshot_; }
    const TableSnapshot& Snapshot() const { return snapshot_; }
    const ClockOffset& Offset() const { return offset_; }
    bool HostHidden() const { return hidden_; }
    const std::string& HostApp() const { return hostApp_; }
    int HostProtocol() const { return hostProtocol_; }
    // The host's clock now, as far as the offset tells.
    double HostTime(double now) const { return now + offset_.Offset(); }
    // The countdown's second at `now`, as CountdownShown gives it.
    int CountdownSecond(double now) const;

private:
    void Enter(State state);
    void Apply(const TableSnapshot& s);
    void SendMessage(const std::string& message);
    void ShowCountdown(double now);
    double CountdownEnd() const;  // this phone's time, negative when none runs

    std::string app_;
    State state_ = State::Joining;
    TableSnapshot snapshot_;
    bool hasSnapshot_ = false;
    ClockOffset offset_;
    bool open_ = false;
    bool hidden_ = false;
    double lastHeard_ = 0;
    double nextPing_ = -1;
    int pings_ = 0;
    int shownSecond_ = 0;
    std::string hostApp_;
    int hostProtocol_ = 0;
};
