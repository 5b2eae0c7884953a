/*
 * Turns a game in progress into one line of JSON and back. Writing builds a tree of JsonValue
 * section by section and prints it; reading parses the text, checks the version, then hands each
 * section to its own reader. Those readers share one reason string: while it is empty all is well,
 * and the first fault fills it and makes the remaining reads do nothing. Values go into a local
 * record that replaces the caller's at the very end. A key, range or name list changed on one side
 * must be changed on the other, or stored games stop loading.
 */
#include "GameRecord.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "../base/Json.h"

using kt::JsonValue;

namespace {

// Longer than any gap the clocks draw, with room for a deferral.
constexpr double kMaxLeft = 3600;
// In seconds, about eleven and a half days of play.
constexpr double kMaxPlayed = 1e6;
constexpr int kMaxStart = 2000;
constexpr int kDeckSize = 18;
constexpr size_t kRecentDraws = 10;
constexpr int kDeeds = 28;
constexpr int kKinds = 6;
constexpr int kMaxAmount = 1000000;
constexpr size_t kMaxTokens = 6;

// The next three lists stand in the order of their enums: writing indexes them by the enum value
// and reading casts the found position back. Reordering one, or inserting into an enum without its
// list, would change what stored records mean.
const char* const kKindNames[] = {"condition", "start", "xcard", "calculation", "pause", "resume"};
const char* const kClockNames[] = {"stopped", "first", "gap"};
const char* const kHoldingNames[] = {"owned", "houses", "hotel", "mortgage"};
// Used just to check names, so the order here carries no meaning.
const char* const kPlayerNames[] = {"black", "blue", "green", "red", "white", "yellow", "orange"};
constexpr size_t kMaxNoteRows = 16;
constexpr int kMaxNotes = 10000;
// Three values of this size add up to 300,000,000, so a player's total still fits an int.
constexpr int kMaxValue = 100000000;

// Times are kept to the millisecond, which reads back close enough for a
// clock and keeps the record short.
double Millis(double seconds) { return std::round(seconds * 1000) / 1000; }

// Whole numbers are written without a fraction, to keep the record short.
JsonValue Number(double v) {
    JsonValue j;
    j.type = JsonValue::Type::Number;
    j.number = v;
    // Below 1e15 a double still holds each whole number exactly, so writing it without a fraction
    // loses nothing.
    j.integral = std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15;
    return j;
}

JsonValue Int(int v) { return Number(v); }

// Any negative time becomes exactly -1, because Left refuses other negatives: -0.2 written as it
// stands would make the whole record unreadable.
JsonValue Time(double seconds) { return seconds < 0 ? Int(-1) : Number(Millis(seconds)); }

JsonValue Bool(bool v) {
    JsonValue j;
    j.type = JsonValue::Type::Bool;
    j.boolean = v;
    return j;
}

JsonValue String(const std::string& s) {
    JsonValue j;
    j.type = JsonValue::Type::String;
    j.string = s;
    return j;
}

JsonValue Array(std::vector<JsonValue> items) {
    JsonValue j;
    j.type = JsonValue::Type::Array;
    j.array = std::move(items);
    return j;
}

JsonValue Object(std::vector<std::pair<std::string, JsonValue>> members) {
    JsonValue j;
    j.type = JsonValue::Type::Object;
    for (auto& m : members) j.members.push_back({std::move(m.first), std::move(m.second)});
    return j;
}

// Reads members of one object and remembers the first thing that was wrong.
class Fields {
public:
    // A null object is allowed and simply counts as a fault, so the result of a failed Get can be
    // passed straight in. If the reason is already filled, it stays as it was.
    Fields(const JsonValue* object, std::string where, std::string& why) : o(object), at(std::move(where)), why(why) {
        if (!o || !o->IsObject()) Fail("is not an object");
    }

    bool Ok() const { return why.empty(); }

    // Keeps the first reason and drops later ones, which would mostly be consequences of it. It
    // returns false so that a reader can fail and return in one statement.
    bool Fail(const std::string& what) {
        if (why.empty()) why = at + " " + what;
        return false;
    }

    // After a fault this returns null without touching the object, which may itself be null. That
    // is what lets readers list their fields one after another and test Ok once at the end. A
    // member of the wrong type is reported as missing too.
    const JsonValue* Get(const char* key, JsonValue::Type type) {
        if (!Ok()) return nullptr;
        const JsonValue* v = o->Member(key);
        if (!v || v->type != type) {
            Fail(std::string(key) + " is missing");
            return nullptr;
        }
        return v;
    }

    bool Number(const char* key, double min, double max, double& out) {
        const JsonValue* v = Get(key, JsonValue::Type::Number);
        if (!v) return false;
        // Both bounds are allowed values. A number out of range leaves `out` untouched.
        if (!std::isfinite(v->number) || v->number < min || v->number > max)
            return Fail(std::string(key) + " is out of range");
        out = v->number;
        return true;
    }

    bool Float(const char* key, double min, double max, float& out) {
        double d;
        if (!Number(key, min, max, d)) return false;
        out = static_cast<float>(d);
        return true;
    }

    // A time left: -1 for none, or 0..max.
    bool Left(const char* key, double max, double& out) {
        // The range from -1 lets the marker through, and the next line removes what lies between:
        // -1 and 0 pass, -0.5 does not. By then `out` has been written, which does no harm as the
        // readers fill a record that is dropped on failure.
        if (!Number(key, -1, max, out)) return false;
        if (out < 0 && out != -1) return Fail(std::string(key) + " is out of range");
        return true;
    }

    bool Int(const char* key, int min, int max, int& out) {
        double d;
        if (!Number(key, min, max, d)) return false;
        // The range was checked first, so the cast below cannot overflow; 2.5 is refused rather
        // than cut to 2.
        if (d != std::floor(d)) return Fail(std::string(key) + " is not whole");
        out = static_cast<int>(d);
        return true;
    }

    bool Bool(const char* key, bool& out) {
        const JsonValue* v = Get(key, JsonValue::Type::Bool);
        if (v) out = v->boolean;
        return v != nullptr;
    }

    // The limit is tested before a caller walks the list, so an overlong one is refused whole, not
    // trimmed.
    const JsonValue* Array(const char* key, size_t maxSize) {
        const JsonValue* v = Get(key, JsonValue::Type::Array);
        if (v && v->array.size() > maxSize) {
            Fail(std::string(key) + " is too long");
            return nullptr;
        }
        return v;
    }

    const JsonValue* o;
    std::string at;
    // A reference, so several Fields built on the same string stop together. The string has to be
    // empty before the first of them is made and must outlive them.
    std::string& why;
};

// The counterpart of Fields::Int for items inside an array, which have no key. It gives no reason,
// so the caller words the fault.
bool WholeIn(const JsonValue& v, int min, int max, int& out) {
    if (v.type != JsonValue::Type::Number || !std::isfinite(v.number) || v.number != std::floor(v.number) ||
        v.number < min || v.number > max)
        return false;
    out = static_cast<int>(v.number);
    return true;
}

bool TokenName(const std::string& s) {
    if (s.empty() || s.size() > 16) return false;
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

bool ReadTokens(Fields& f, int players, std::vector<std::string>& out) {
    const JsonValue* list = f.Array("tokens", kMaxTokens);
    if (!list) return false;
    // With 0 players no count was chosen, so just the general limit of six applies. Fewer tokens
    // than players is accepted, as some may not have chosen yet.
    if (players > 0 && list->array.size() > static_cast<size_t>(players)) return f.Fail("tokens outnumber the players");
    for (const JsonValue& item : list->array) {
        if (item.type != JsonValue::Type::String || !TokenName(item.string)) return f.Fail("tokens hold a bad name");
        if (std::find(out.begin(), out.end(), item.string) != out.end()) return f.Fail("tokens repeat");
        out.push_back(item.string);
    }
    return true;
}

bool ReadEconomy(const JsonValue* v, GameRecord::Economy& e, std::string& why) {
    Fields f(v, "economy", why);
    f.Int("start", 0, kMaxStart, e.startValue);
    f.Int("condition", 0, 6, e.currentCondition);
    // Goes one higher than the current condition because 7 is the starting value, and a game saved
    // before its first change must load.
    f.Int("previousCondition", 0, 7, e.previousCondition);
    f.Int("countDown", 1, 10, e.countDown);
    f.Float("startGap", 0, kMaxLeft, e.salaryChangeGap);
    f.Float("conditionGap", 0, kMaxLeft, e.condChangeGap);
    f.Left("conditionLeft", kMaxLeft, e.conditionLeft);
    f.Left("startLeft", kMaxLeft, e.salaryLeft);
    f.Left("countdownLeft", kMaxLeft, e.countdownLeft);
    f.Left("tickLeft", 1, e.tickLeft);
    // Not read with Left: a lock has no "not pending" marker, and 0 means that none is held.
    f.Number("lockLeft", 0, 12, e.lockLeft);
    return f.Ok();
}

bool ReadXCards(const JsonValue* v, GameRecord::XCards& x, std::string& why) {
    Fields f(v, "xcards", why);
    f.Float("gap", 0, 300, x.xCardGap);
    if (const JsonValue* clock = f.Get("clock", JsonValue::Type::String)) {
        // The position in the name list is the enum value, so "gap" at position 2 becomes
        // Clock::Gap.
        const auto* end = std::end(kClockNames);
        const auto* found = std::find_if(std::begin(kClockNames), end, [&](const char* n) { return clock->string == n; });
        if (found == end) return f.Fail("clock is unknown");
        x.clock = static_cast<GameRecord::XCards::Clock>(found - std::begin(kClockNames));
    }
    f.Left("left", kMaxLeft, x.left);
    // Both sides must agree: a stopped clock has left at -1 and a running one has 0 or more. A
    // clock of "gap" with left -1 is refused, as it would be running with nothing to wait for.
    if (f.Ok() && (x.clock == GameRecord::XCards::Clock::Stopped) != (x.left < 0))
        return f.Fail("left does not match the clock");
    if (const JsonValue* recent = f.Array("recent", kRecentDraws)) {
        for (const JsonValue& item : recent->array) {
            int idx;
            if (!WholeIn(item, 0, kDeckSize - 1, idx)) return f.Fail("recent holds a bad card");
            // A card may stand in the memory once, so at most ten different cards of the eighteen
            // are held.
            if (std::find(x.recent.begin(), x.recent.end(), idx) != x.recent.end()) return f.Fail("recent repeats");
            x.recent.push_back(idx);
        }
    }
    f.Int("shown", -1, kDeckSize - 1, x.shown);
    f.Bool("opened", x.opened);
    // The list runs oldest first, so the card on show has to be its last entry. With recent 4, 9,
    // 2 a shown card of 2 passes and 9 does not.
    if (f.Ok() && x.shown >= 0 && (x.recent.empty() || x.recent.back() != x.shown))
        return f.Fail("shown is not the last card drawn");
    if (f.Ok() && x.shown >= 0 && x.clock != GameRecord::XCards::Clock::Stopped)
        return f.Fail("clock runs while a card is on show");
    return f.Ok();
}

// At most one mortgage and one sale per land, and the total their sum.
bool ReadCalculator(const JsonValue* v, GameRecord& r, std::string& why) {
    Fields f(v, "calculator", why);
    f.Bool("on", r.calculation);
    f.Int("total", 0, kMaxAmount, r.calculationTotal);
    // Room for two entries on each of the 28 lands, the most that the repeat check below lets
    // through.
    const JsonValue* entries = f.Array("entries", 2 * kDeeds);
    if (!entries) return false;
    long long sum = 0;
    for (const JsonValue& item : entries->array) {
        // Land number, kind and amount. The size and type tests come first in the condition, so no
        // item is indexed before it is known to exist.
        std::array<int, 3> entry{};
        if (item.type != JsonValue::Type::Array || item.array.size() != 3 || !WholeIn(item.array[0], 1, kDeeds, entry[0]) ||
            !WholeIn(item.array[1], 0, kKinds - 1, entry[1]) || !WholeIn(item.array[2], 0, kMaxAmount, entry[2]))
            return f.Fail("entries hold a bad entry");
        // Kind 0 is one group and kinds 1 to 5 are the other, and a land may appear once in each.
        // After [5, 3, 200] an entry [5, 0, 60] is accepted, but [5, 2, 100] repeats the land.
        for (const auto& other : r.calcTrack)
            if (other[0] == entry[0] && (other[1] == 0) == (entry[1] == 0)) return f.Fail("entries repeat a land");
        sum += entry[2];
        r.calcTrack.push_back(entry);
    }
    if (sum != r.calculationTotal) return f.Fail("total is not the sum of the entries");
    // With the sum already checked, this also forces the total to 0 when no calculation is on.
    if (!r.calculation && !r.calcTrack.empty()) return f.Fail("entries outlive the calculation");
    return true;
}

// The index of `s` in a list of names, or -1.
template <size_t N>
int NameIndex(const char* const (&names)[N], const std::string& s) {
    for (size_t i = 0; i < N; ++i)
        if (s == names[i]) return static_cast<int>(i);
    return -1;
}

bool IsString(const JsonValue& v) { return v.type == JsonValue::Type::String; }

// Reads cards, then sheets, then titles, because each list may name just the players of the one
// before. A title therefore needs its owner's sheet, and a sheet needs its player's card.
bool ReadEndGame(const JsonValue* v, GameRecord::EndGame& e, std::string& why) {
    using EndGame = GameRecord::EndGame;
    Fields f(v, "endGame", why);
    f.Bool("on", e.on);
    auto known = [](const std::vector<std::string>& names, const std::string& n) {
        return std::find(names.begin(), names.end(), n) != names.end();
    };
    // Names accepted so far, kept beside the records so that the lists further down can be checked
    // against them.
    std::vector<std::string> cards, sheets;
    if (const JsonValue* list = f.Array("cards", kMaxTokens)) {
        for (const JsonValue& item : list->array) {
            EndGame::Card c;
            // Stored as player, cash, property, mortgage.
            if (item.type != JsonValue::Type::Array || item.array.size() != 4 || !IsString(item.array[0]) ||
                NameIndex(kPlayerNames, item.array[0].string) < 0 || !WholeIn(item.array[1], 0, kMaxValue, c.cash) ||
                !WholeIn(item.array[2], 0, kMaxValue, c.property) || !WholeIn(item.array[3], 0, kMaxValue, c.mortgage))
                return f.Fail("cards hold a bad card");
            c.player = item.array[0].string;
            if (known(cards, c.player)) return f.Fail("cards repeat a player");
            cards.push_back(c.player);
            e.cards.push_back(c);
        }
    }
    if (const JsonValue* list = f.Array("sheets", kMaxTokens)) {
        for (const JsonValue& item : list->array) {
            EndGame::Sheet sh;
            if (item.type != JsonValue::Type::Array || item.array.size() != 3 || !IsString(item.array[0]) ||
                item.array[1].type != JsonValue::Type::Bool || item.array[2].type != JsonValue::Type::Array ||
                item.array[2].array.size() > kMaxNoteRows)
                return f.Fail("sheets hold a bad sheet");
            sh.player = item.array[0].string;
            sh.shown = item.array[1].boolean;
            // A player with no card and a player whose sheet was already read both end here.
            if (!known(cards, sh.player) || known(sheets, sh.player)) return f.Fail("sheets name a player twice or none");
            for (const JsonValue& n : item.array[2].array) {
                int count;
                if (!WholeIn(n, 0, kMaxNotes, count)) return f.Fail("sheets hold a bad note count");
                sh.notes.push_back(count);
            }
            sheets.push_back(sh.player);
            e.sheets.push_back(sh);
        }
    }
    if (const JsonValue* list = f.Array("titles", kDeeds)) {
        for (const JsonValue& item : list->array) {
            EndGame::Title t;
            int holding = -1;
            // The holding's position is looked up within the condition, after its item is known to
            // be a string; -1 means an unknown name and is refused before the cast below.
            if (item.type != JsonValue::Type::Array || item.array.size() != 4 || !IsString(item.array[0]) ||
                !WholeIn(item.array[1], 1, kDeeds, t.index) || !IsString(item.array[2]) ||
                (holding = NameIndex(kHoldingNames, item.array[2].string)) < 0 || !WholeIn(item.array[3], 0, 4, t.houses))
                return f.Fail("titles hold a bad title");
            t.owner = item.array[0].string;
            t.holding = static_cast<EndGame::Holding>(holding);
            if (!known(sheets, t.owner)) return f.Fail("titles name no sheet");
            // A count above 0 goes with Houses and with nothing else: "houses" with 0 and "hotel"
            // with 1 are both refused.
            if ((t.holding == EndGame::Holding::Houses) != (t.houses > 0)) return f.Fail("titles hold bad houses");
            for (const EndGame::Title& other : e.titles)
                if (other.index == t.index) return f.Fail("titles repeat a title deed");
            e.titles.push_back(t);
        }
    }
    // Checking the cards is enough, since without cards no sheet could have passed, and without
    // sheets no title.
    if (f.Ok() && !e.on && !e.cards.empty()) return f.Fail("cards outlive the calculator");
    return f.Ok();
}

// An event is an array of time, kind name and value, with the earlier START value as a fourth item
// for Start alone. The caller must have read `played` already, as no event may lie after it.
bool ReadEvent(const JsonValue& item, double played, HistoryEvent& e) {
    // Three items are needed before the first two can be looked at; the exact length depends on
    // the kind and is checked in the switch.
    if (item.type != JsonValue::Type::Array || item.array.size() < 3) return false;
    const JsonValue& time = item.array[0];
    const JsonValue& kind = item.array[1];
    if (time.type != JsonValue::Type::Number || !std::isfinite(time.number) || time.number < 0 ||
        time.number > played || kind.type != JsonValue::Type::String)
        return false;
    e.time = time.number;
    const auto* end = std::end(kKindNames);
    const auto* found = std::find_if(std::begin(kKindNames), end, [&](const char* n) { return kind.string == n; });
    if (found == end) return false;
    e.kind = static_cast<HistoryEvent::Kind>(found - std::begin(kKindNames));
    switch (e.kind) {
        case HistoryEvent::Kind::Condition: return item.array.size() == 3 && WholeIn(item.array[2], 0, 6, e.value);
        case HistoryEvent::Kind::XCard:
            return item.array.size() == 3 && WholeIn(item.array[2], 0, kDeckSize - 1, e.value);
        case HistoryEvent::Kind::Calculation:
            return item.array.size() == 3 && WholeIn(item.array[2], 0, kMaxAmount, e.value);
        case HistoryEvent::Kind::Pause:
        // These carry no value, but a 0 is still written in its place, so nothing else is
        // accepted.
        case HistoryEvent::Kind::Resume: return item.array.size() == 3 && WholeIn(item.array[2], 0, 0, e.value);
        case HistoryEvent::Kind::Start:
            return item.array.size() == 4 && WholeIn(item.array[2], 0, kMaxStart, e.value) &&
                   WholeIn(item.array[3], 0, kMaxStart, e.previous);
    }
    return false;
}

bool ReadHistory(Fields& f, double played, std::vector<HistoryEvent>& out) {
    const JsonValue* list = f.Array("history", GameRecord::kMaxHistory);
    if (!list) return false;
    double last = 0;
    for (const JsonValue& item : list->array) {
        HistoryEvent e;
        // Equal times are fine, as two events can fall in the same millisecond; a step backwards
        // fails the whole record.
        if (!ReadEvent(item, played, e) || e.time < last) return f.Fail("history holds a bad event");
        last = e.time;
        out.push_back(e);
    }
    return true;
}

}  // namespace

// Keeps to the ranges Read accepts where clocks are concerned, by clamping or marking their times,
// but does not check other fields. The caller has to hold valid values, or the text is written and
// then refused on reading.
std::string GameRecord::Write() const {
    std::vector<JsonValue> tokenList;
    for (const std::string& t : tokens) tokenList.push_back(String(t));
    const Economy& e = economy;
    JsonValue econ = Object({
        {"start", Int(e.startValue)},
        {"condition", Int(e.currentCondition)},
        {"previousCondition", Int(e.previousCondition)},
        {"countDown", Int(e.countDown)},
        {"startGap", Number(e.salaryChangeGap)},
        {"conditionGap", Number(e.condChangeGap)},
        {"conditionLeft", Time(e.conditionLeft)},
        {"startLeft", Time(e.salaryLeft)},
        {"countdownLeft", Time(e.countdownLeft)},
        {"tickLeft", Time(e.tickLeft)},
        {"lockLeft", Number(Millis(std::max(0.0, e.lockLeft)))},
    });
    std::vector<JsonValue> recent;
    for (int idx : xcards.recent) recent.push_back(Int(idx));
    // The time left is made to fit the clock: -1 when stopped, and at least 0 when running. A gap
    // that has just run over, say -0.01, is stored as 0; as -1 it would contradict its running
    // clock and be refused.
    JsonValue deck = Object({
        {"gap", Number(xcards.xCardGap)},
        {"clock", String(kClockNames[static_cast<int>(xcards.clock)])},
        {"left", xcards.clock == XCards::Clock::Stopped ? Int(-1) : Time(std::max(0.0, xcards.left))},
        {"recent", Array(std::move(recent))},
        {"shown", Int(xcards.shown)},
        {"opened", Bool(xcards.opened)},
    });
    std::vector<JsonValue> entries;
    for (const auto& entry : calcTrack) entries.push_back(Array({Int(entry[0]), Int(entry[1]), Int(entry[2])}));
    JsonValue calculator = Object({
        {"on", Bool(calculation)},
        {"total", Int(calculationTotal)},
        {"entries", Array(std::move(entries))},
    });
    std::vector<JsonValue> cards, sheets, titles;
    for (const auto& c : endGame.cards)
        cards.push_back(Array({String(c.player), Int(c.cash), Int(c.property), Int(c.mortgage)}));
    for (const auto& sh : endGame.sheets) {
        // Counts are stored by position, so rows holding 0 notes must be kept.
        std::vector<JsonValue> notes;
        for (int n : sh.notes) notes.push_back(Int(n));
        sheets.push_back(Array({String(sh.player), Bool(sh.shown), Array(std::move(notes))}));
    }
    for (const auto& t : endGame.titles)
        titles.push_back(Array({String(t.owner), Int(t.index), String(kHoldingNames[static_cast<int>(t.holding)]),
                                Int(t.houses)}));
    JsonValue end = Object({
        {"on", Bool(endGame.on)},
        {"cards", Array(std::move(cards))},
        {"sheets", Array(std::move(sheets))},
        {"titles", Array(std::move(titles))},
    });
    std::vector<JsonValue> events;
    for (const HistoryEvent& h : history) {
        // Event times and the time played are rounded the same way, so an event at the very end
        // stays within it: both 61.2344 become 61.234. Rounding just one of them could push the
        // event past the end.
        std::vector<JsonValue> item = {Number(Millis(h.time)), String(kKindNames[static_cast<int>(h.kind)]), Int(h.value)};
        if (h.kind == HistoryEvent::Kind::Start) item.push_back(Int(h.previous));
        events.push_back(Array(std::move(item)));
    }
    const JsonValue record = Object({
               {"version", Int(kVersion)},
               {"savedAt", Number(std::round(savedAt))},
               {"played", Number(Millis(played))},
               {"edition", Int(edition)},
               {"players", Int(players)},
               {"tokens", Array(std::move(tokenList))},
               {"paused", Bool(paused)},
               {"economy", std::move(econ)},
               {"xcards", std::move(deck)},
               {"calculator", std::move(calculator)},
               {"endGame", std::move(end)},
               {"history", Array(std::move(events))},
           });
    std::string text, error;
    // A value that cannot be written gives an empty string instead of a partial record.
    return record.Write(text, error) ? text : std::string();
}

// Order matters: the time played and the number of players are read before the history and the
// tokens that are checked against them.
bool GameRecord::Read(const std::string& text, GameRecord& out, std::string& why) {
    // A reason left over from an earlier call would count as a fault and stop the first read.
    why.clear();
    JsonValue root;
    std::string error;
    if (!JsonValue::Parse(text, root, error)) {
        why = "unreadable: " + error;
        return false;
    }
    Fields f(&root, "record", why);
    int version = 0;
    if (f.Ok()) {
        // Read by hand and ahead of the other fields, so that a record of another version is
        // reported as such and not as missing some field.
        const JsonValue* v = root.Member("version");
        if (!v || !WholeIn(*v, -1000000, 1000000, version)) return f.Fail("has no version");
        if (version != kVersion) return f.Fail("is of version " + std::to_string(version));
    }
    // Filled in place of `out`, which is what keeps the caller's record unchanged on each failing
    // path.
    GameRecord r;
    f.Number("savedAt", 0, 1e12, r.savedAt);
    f.Number("played", 0, kMaxPlayed, r.played);
    f.Int("edition", 0, 5, r.edition);
    f.Int("players", 0, 6, r.players);
    // The range above has to admit 0 for no choice, so 1 is taken out here, leaving 0 and 2 to 6.
    if (f.Ok() && r.players == 1) return f.Fail("players is out of range");
    if (f.Ok()) ReadTokens(f, r.players, r.tokens);
    // An absent member keeps the default of false, but one that is present must be a boolean.
    if (f.Ok() && root.Member("paused")) f.Bool("paused", r.paused);
    // If the section is missing, Get records "record economy is missing" and passes null on; the
    // section's reader then fails at once without replacing that reason. The sections after it
    // work the same way.
    if (f.Ok()) ReadEconomy(f.Get("economy", JsonValue::Type::Object), r.economy, why);
    if (f.Ok()) ReadXCards(f.Get("xcards", JsonValue::Type::Object), r.xcards, why);
    if (f.Ok()) ReadCalculator(f.Get("calculator", JsonValue::Type::Object), r, why);
    if (f.Ok()) ReadEndGame(f.Get("endGame", JsonValue::Type::Object), r.endGame, why);
    if (f.Ok()) ReadHistory(f, r.played, r.history);
    if (!f.Ok()) return false;
    out = std::move(r);
    return true;
}
