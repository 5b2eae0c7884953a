/*
 * Turns a message into one line of JSON and back. Write adds just the members that belong to the
 * kind. Read checks size, syntax, protocol and type in that order, then takes the kind's fields
 * through a Fields reader, which remembers the first failure and skips the reads after it, so one
 * Ok() at the end covers them all. The result is built in a local message and reaches the caller
 * only once everything has passed.
 */
#include "TableMessage.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "../base/FloatFormat.h"
#include "../base/Json.h"
#include "XCardDeck.h"

using kt::JsonValue;

namespace {

// Used in both directions: Write indexes it by Kind and Read casts the position found back to
// Kind, so the order must stay that of the enum.
const char* const kKindNames[] = {"hello", "snapshot", "heartbeat", "ping", "pong", "goodbye"};
constexpr int kEditions = 6;
constexpr int kConditions = 7;

// Times go to the millisecond, which keeps the messages short.
std::string Time(double seconds) {
    // 612.2504 goes out as 612.25, so a time can shift by up to half a millisecond on its way.
    return kt::ShortestDouble(std::round(seconds * 1000) / 1000);
}

std::string Bool(bool b) { return b ? "true" : "false"; }

// Reads members of one object and keeps the first thing that was wrong.
class Fields {
public:
    // Both references are kept, so the object and the string must outlive the reader. The string
    // has to start empty, since empty is what Ok() takes as no failure.
    Fields(const JsonValue& object, std::string& why) : o(object), why(why) {}

    bool Ok() const { return why.empty(); }
    bool Fail(const std::string& what) {
        if (why.empty()) why = what;
        return false;
    }

    const JsonValue* Get(const char* key, JsonValue::Type type) {
        if (!Ok()) return nullptr;
        const JsonValue* v = o.Member(key);
        // A member of the wrong type is reported as missing too.
        if (!v || v->type != type) {
            Fail(std::string(key) + " is missing");
            return nullptr;
        }
        return v;
    }
    void Number(const char* key, double min, double max, double& out) {
        const JsonValue* v = Get(key, JsonValue::Type::Number);
        if (!v) return;
        // NaN compares false with both bounds, so the range test alone would let it through.
        if (!std::isfinite(v->number) || v->number < min || v->number > max) {
            Fail(std::string(key) + " is out of range");
            return;
        }
        out = v->number;
    }
    void Int(const char* key, int min, int max, int& out) {
        double d = 0;
        Number(key, min, max, d);
        // After a failure d is still 0; going on would write that 0 over the caller's default.
        if (!Ok()) return;
        if (d != std::floor(d)) {
            Fail(std::string(key) + " is not whole");
            return;
        }
        // The range has already held d between two ints, so the cast can't overflow.
        out = static_cast<int>(d);
    }
    void Bool(const char* key, bool& out) {
        if (const JsonValue* v = Get(key, JsonValue::Type::Bool)) out = v->boolean;
    }

private:
    const JsonValue& o;
    std::string& why;
};

bool PlainVersion(const std::string& s) {
    // Where char is signed, bytes from 128 up are negative and fail the first comparison; where it
    // is unsigned, they fail the second.
    return !s.empty() && s.size() <= TableMessage::kMaxAppVersion &&
           std::all_of(s.begin(), s.end(), [](char c) { return c > ' ' && c < 127 && c != '"' && c != '\\'; });
}

void ReadSnapshot(Fields& f, TableSnapshot& s) {
    f.Number("time", 0, TableMessage::kMaxTime, s.time);
    f.Int("edition", 0, kEditions - 1, s.edition);
    f.Int("players", 0, 6, s.players);
    // 0 stands for no count chosen and real counts run from 2 to 6, which leaves 1 as the one gap
    // in the range.
    if (f.Ok() && s.players == 1) f.Fail("players is out of range");
    f.Int("condition", 0, kConditions - 1, s.condition);
    f.Int("start", Economy::salaryMin, Economy::salaryMax, s.start);
    f.Number("countdown", -1, Economy::countdownSeconds, s.countdownLeft);
    // The range above has to admit -1 for no countdown, but it also admits values such as -0.5,
    // which are refused here.
    if (f.Ok() && s.countdownLeft < 0 && s.countdownLeft != TableSnapshot::kNone) f.Fail("countdown is out of range");
    f.Int("card", -1, XCardDeck::kSize - 1, s.card);
    f.Bool("cardOpen", s.cardOpen);
    if (f.Ok() && s.card < 0 && s.cardOpen) f.Fail("cardOpen has no card");
    f.Bool("paused", s.paused);
    f.Bool("ended", s.ended);
}

}  // namespace

TableMessage TableMessage::Hello(const std::string& app) {
    TableMessage m;
    // A new message is already a hello of this protocol by its defaults, so just the version is
    // set.
    m.app = app;
    return m;
}

TableMessage TableMessage::Snapshot(const TableSnapshot& snapshot) {
    TableMessage m;
    m.kind = Kind::Snapshot;
    m.snapshot = snapshot;
    return m;
}

TableMessage TableMessage::Heartbeat(double time, bool hidden) {
    TableMessage m;
    m.kind = Kind::Heartbeat;
    m.time = time;
    m.hidden = hidden;
    return m;
}

TableMessage TableMessage::Ping(double time) {
    TableMessage m;
    m.kind = Kind::Ping;
    m.time = time;
    return m;
}

TableMessage TableMessage::Pong(double sent, double time) {
    TableMessage m;
    m.kind = Kind::Pong;
    m.sent = sent;
    m.time = time;
    return m;
}

TableMessage TableMessage::Goodbye() {
    TableMessage m;
    m.kind = Kind::Goodbye;
    return m;
}

std::string TableMessage::Write() const {
    std::string out = "{\"protocol\":" + std::to_string(protocol) + ",\"type\":\"" +
                      kKindNames[static_cast<int>(kind)] + "\"";
    switch (kind) {
        // The version is quoted but not checked here: one that PlainVersion turns down is still
        // written, and the reader refuses it.
        case Kind::Hello: out += ",\"app\":" + kt::JsonQuote(app); break;
        case Kind::Snapshot: {
            const TableSnapshot& s = snapshot;
            // A negative countdown goes out as exactly -1, the one negative value ReadSnapshot
            // takes.
            out += ",\"time\":" + Time(s.time) + ",\"edition\":" + std::to_string(s.edition) +
                   ",\"players\":" + std::to_string(s.players) + ",\"condition\":" + std::to_string(s.condition) +
                   ",\"start\":" + std::to_string(s.start) + ",\"countdown\":" +
                   (s.countdownLeft < 0 ? std::string("-1") : Time(s.countdownLeft)) +
                   ",\"card\":" + std::to_string(s.card) + ",\"cardOpen\":" + Bool(s.cardOpen) +
                   ",\"paused\":" + Bool(s.paused) + ",\"ended\":" + Bool(s.ended);
            break;
        }
        case Kind::Heartbeat: out += ",\"time\":" + Time(time) + ",\"hidden\":" + Bool(hidden); break;
        case Kind::Ping: out += ",\"time\":" + Time(time); break;
        case Kind::Pong: out += ",\"sent\":" + Time(sent) + ",\"time\":" + Time(time); break;
        case Kind::Goodbye: break;
    }
    return out + "}";
}

bool TableMessage::Read(const std::string& text, TableMessage& out, std::string& warning) {
    const auto refuse = [&](const std::string& why) {
        warning = "Something wrong with a message from the table: " + why;
        return false;
    };
    // Tested before parsing, so an oversized text costs no parse.
    if (text.size() > kMaxSize) return refuse("it is too long (" + std::to_string(text.size()) + " bytes)");
    JsonValue json;
    std::string error;
    if (!JsonValue::Parse(text, json, error)) return refuse("it is not JSON (" + error + ")");
    if (!json.IsObject()) return refuse("it is not an object");
    std::string why;
    Fields f(json, why);
    TableMessage m;
    f.Int("protocol", 1, 1000000, m.protocol);
    if (!f.Ok()) return refuse(why);
    // Nothing but the version is looked at from here, and a bad one is left empty instead of
    // refusing the message. A ping of protocol 2 therefore comes out with kind Hello and protocol
    // 2, and callers must compare the protocol before they use the kind.
    if (m.protocol != kProtocol) {
        const JsonValue* app = json.Member("app");
        if (app && app->type == JsonValue::Type::String && PlainVersion(app->string)) m.app = app->string;
        out = m;
        return true;
    }
    const JsonValue* type = f.Get("type", JsonValue::Type::String);
    if (!type) return refuse(why);
    const auto* end = std::end(kKindNames);
    const auto* found = std::find_if(std::begin(kKindNames), end, [&](const char* n) { return type->string == n; });
    if (found == end) return refuse("type is unknown");
    // "ping" is found at position 3, which is Kind::Ping.
    m.kind = static_cast<Kind>(found - std::begin(kKindNames));
    switch (m.kind) {
        case Kind::Hello:
            if (const JsonValue* app = f.Get("app", JsonValue::Type::String)) {
                if (!PlainVersion(app->string)) f.Fail("app is not a version");
                m.app = app->string;
            }
            break;
        case Kind::Snapshot: ReadSnapshot(f, m.snapshot); break;
        case Kind::Heartbeat:
            f.Number("time", 0, kMaxTime, m.time);
            f.Bool("hidden", m.hidden);
            break;
        case Kind::Ping: f.Number("time", 0, kMaxTime, m.time); break;
        case Kind::Pong:
            f.Number("sent", 0, kMaxTime, m.sent);
            f.Number("time", 0, kMaxTime, m.time);
            break;
        case Kind::Goodbye: break;
    }
    if (!f.Ok()) return refuse(why);
    out = m;
    return true;
}
