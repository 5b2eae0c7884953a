#pragma once
// One message between the host's phone and a viewer's, as one line of JSON
// that names its protocol and its type:
//
//   {"protocol":1,"type":"hello","app":"1.0.0"}
//   {"protocol":1,"type":"snapshot","time":612.25,"edition":0,...}   the host's game, whole
//   {"protocol":1,"type":"heartbeat","time":613.25,"hidden":false}   every second from the host
//   {"protocol":1,"type":"ping","time":40.5}                         from a viewer, its own clock
//   {"protocol":1,"type":"pong","sent":40.5,"time":613.3}            the host's answer
//   {"protocol":1,"type":"goodbye"}                                  either side leaves
//
// What comes from the other phone is outside input: Read refuses anything
// longer than kMaxSize, not JSON, or with a field missing or out of its range,
// and says why in one warning for the caller to log. A message of another
// protocol reads as a hello of that protocol (with its app version when it
// names one), whatever its type: its fields may mean something else.
#include <cstddef>
#include <string>

#include "TableSnapshot.h"

struct TableMessage {
    enum class Kind { Hello, Snapshot, Heartbeat, Ping, Pong, Goodbye };
    static constexpr int kProtocol = 1;
    static constexpr size_t kMaxSize = 4096;
    static constexpr size_t kMaxAppVersion = 32;
    // The latest app time a message may carry: years of a page left open.
    static constexpr double kMaxTime = 1e9;

    Kind kind = Kind::Hello;
    int protocol = kProtocol;
    std::string app;          // hello: the sender's app version
    TableSnapshot snapshot;   // snapshot
    double time = 0;          // heartbeat, pong: the host's clock; ping: the viewer's
    double sent = 0;          // pong: the time of the ping it answers
    bool hidden = false;      // heartbeat: the host's app is in the background

    static TableMessage Hello(const std::string& app);
    static TableMessage Snapshot(const TableSnapshot& snapshot);
    static TableMessage Heartbeat(double time, bool hidden);
    static TableMessage Ping(double time);
    static TableMessage Pong(double sent, double time);
    static TableMessage Goodbye();

    std::string Write() const;
    // False, with `warning` set and `out` left as it was, when refused.
    static bool Read(const std::string& text, TableMessage& out, std::string& warning);
};
