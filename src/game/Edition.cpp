/*
 * Turns an edition's text, one JSON object to a line, into its deeds and the list of their
 * distinct colours. Read hands the text to Parse, which splits it, checks the number of lines and
 * fills one deed from each through a DeedReader. The deeds are replaced only once every line has
 * passed, so a failed read leaves the earlier deeds and colours standing. The colours are derived
 * from the deeds, so whatever changes a deed has to call RebuildColors, as Read and SetDeed do.
 */
#include "Edition.h"

#include <cstdint>
#include <utility>

#include "../base/Json.h"

// Kept in the order in which ColorWheel::PanelOf numbers the editions, so an entry moved here
// would no longer match its special lands there.
const std::array<const char*, 6> Edition::files = {
    "editions/Classic.jsonl", "editions/Grand.jsonl", "editions/Pocket.jsonl",
    "editions/Seaside.jsonl", "editions/Metro.jsonl", "editions/Isle.jsonl",
};

namespace {

// Reads one line's members into `deed`; on a wrong type says which key.
class DeedReader {
public:
    DeedReader(const kt::JsonValue& object, TitleDeedLands& deed) : line(object), out(deed) {}

    // The chain stops at the first key that fails, so `error` names that one. Fields read before
    // it are already written, which is why the caller passes a deed it can throw away.
    bool Read(std::string& error) {
        bool ok = String("townName", out.townName) && String("streetName", out.streetName) &&
                  Int("purchase", out.purchase) && Int("buildHouse", out.buildHouse) &&
                  Int("buildHotel", out.buildHotel) && Int("oneLandRent", out.oneLandRent) &&
                  Int("twoLandRent", out.twoLandRent) && Int("threeLandRent", out.threeLandRent) &&
                  Int("fourLandRent", out.fourLandRent) && Int("oneHouseRent", out.oneHouseRent) &&
                  Int("twoHouseRent", out.twoHouseRent) && Int("threeHouseRent", out.threeHouseRent) &&
                  Int("fourHouseRent", out.fourHouseRent) && Int("hotelRent", out.hotelRent) &&
                  Int("mortgage", out.mortgage) && Int("interest", out.interest) &&
                  Int("cardIndex", out.cardIndex) && ByteColor("tdColor", out.tdColor) &&
                  FloatColor("textColor", out.textColor);
        if (!ok) error = problem;
        return ok;
    }

private:
    // Returns false so that a reader can record the problem and fail in one statement.
    bool Fail(const std::string& key, const std::string& what) {
        problem = "\"" + key + "\" " + what;
        return false;
    }
    bool String(const char* key, std::string& field) {
        const kt::JsonValue* v = line.Member(key);
        // A key left out is no error: the field keeps the value it had. The other readers do the
        // same.
        if (!v) return true;
        if (v->type != kt::JsonValue::Type::String) return Fail(key, "is not a string");
        field = v->string;
        return true;
    }
    static bool IsInt(const kt::JsonValue& v, double min, double max) {
        return v.type == kt::JsonValue::Type::Number && v.integral && v.number >= min && v.number <= max;
    }
    bool Int(const char* key, int& field) {
        const kt::JsonValue* v = line.Member(key);
        if (!v) return true;
        // The range is checked while the number is still a double, since casting one that an int
        // cannot hold is undefined.
        if (!IsInt(*v, INT32_MIN, INT32_MAX)) return Fail(key, "is not a 32-bit integer");
        field = static_cast<int>(v->number);
        return true;
    }
    bool ByteColor(const char* key, kt::Color32& field) {
        const kt::JsonValue* v = line.Member(key);
        if (!v) return true;
        if (!v->IsObject()) return Fail(key, "is not an object");
        // `parts` and `names` run in step, so both must keep the same order. A channel left out
        // keeps its value, and a wrong one is reported with its path, such as "tdColor.g".
        uint8_t* parts[] = {&field.r, &field.g, &field.b, &field.a};
        const char* names[] = {"r", "g", "b", "a"};
        for (int k = 0; k < 4; ++k) {
            const kt::JsonValue* m = v->Member(names[k]);
            if (!m) continue;
            if (!IsInt(*m, 0, 255)) return Fail(std::string(key) + "." + names[k], "is not an integer from 0 to 255");
            *parts[k] = static_cast<uint8_t>(m->number);
        }
        return true;
    }
    bool FloatColor(const char* key, kt::Color& field) {
        const kt::JsonValue* v = line.Member(key);
        if (!v) return true;
        if (!v->IsObject()) return Fail(key, "is not an object");
        float* parts[] = {&field.r, &field.g, &field.b, &field.a};
        const char* names[] = {"r", "g", "b", "a"};
        for (int k = 0; k < 4; ++k) {
            const kt::JsonValue* m = v->Member(names[k]);
            if (!m) continue;
            if (m->type != kt::JsonValue::Type::Number) return Fail(std::string(key) + "." + names[k], "is not a number");
            *parts[k] = static_cast<float>(m->number);
        }
        return true;
    }

    // Both references are only borrowed, so the JSON value and the deed must outlive the reader;
    // Parse uses it within a single statement.
    const kt::JsonValue& line;
    TitleDeedLands& out;
    std::string problem;
};

}  // namespace

// Sized from the start, so that SetDeed can index any slot it accepts even before a text is read.
Edition::Edition() : deeds(kDeedCount) {}

bool Edition::Parse(const std::string& text, std::vector<std::string>& lines, std::vector<TitleDeedLands>& deeds,
                    std::string& problem) {
    lines.clear();
    size_t from = 0;
    for (;;) {
        size_t end = text.find('\n', from);
        // The piece after the last line feed counts as a line too: "a\n" gives "a" and an empty
        // line, and an empty text gives one empty line.
        lines.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos) break;
        from = end + 1;
    }
    auto fail = [&problem](size_t line, const std::string& what) {
        problem = "at line " + std::to_string(line) + ": " + what;
        return false;
    };
    if (lines.size() > static_cast<size_t>(kDeedCount)) {
        const bool trailingFeed = lines.size() == kDeedCount + 1 && lines.back().empty();
        return fail(kDeedCount + 1, trailingFeed ? "line feed after the last line" : "more than 28 lines");
    }
    if (lines.size() < static_cast<size_t>(kDeedCount))
        return fail(lines.size() + 1, "missing; the file has " + std::to_string(lines.size()) + " of 28 lines");

    // Starting from new deeds means a key left out falls back to the deed's default, not to the
    // value of the edition read before.
    std::vector<TitleDeedLands> read(kDeedCount);
    for (size_t i = 0; i < lines.size(); ++i) {
        kt::JsonValue value;
        std::string error;
        if (!kt::JsonValue::Parse(lines[i], value, error)) return fail(i + 1, error);
        if (!value.IsObject()) return fail(i + 1, "not a JSON object");
        if (!DeedReader(value, read[i]).Read(error)) return fail(i + 1, error);
    }
    deeds = std::move(read);
    return true;
}

// Unlike the deeds, `lines` is overwritten even when the text is refused.
bool Edition::Read(const std::string& text, std::vector<std::string>& lines, std::string& problem) {
    if (!Parse(text, lines, deeds, problem)) return false;
    RebuildColors();
    return true;
}

void Edition::SetDeed(int slot, const TitleDeedLands& deed) {
    if (slot < 0 || slot >= kDeedCount) return;
    deeds[slot] = deed;
    // Rebuilt as a whole, because the deed replaced may have been the last of its colour.
    RebuildColors();
}

void Edition::RebuildColors() {
    colors.clear();
    for (const TitleDeedLands& deed : deeds) {
        bool known = false;
        // Colours stand in the order of their first slot: deeds of red, red, blue, red give red,
        // blue.
        for (const kt::Color32& c : colors) known = known || c == deed.tdColor;
        if (!known) colors.push_back(deed.tdColor);
    }
}
