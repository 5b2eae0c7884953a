#include "ColorWheel.h"

#include <algorithm>

#include "Texts.h"

const std::array<const char*, 8> ColorWheel::panelNames = {"TwoLand",    "ThreeLand", "Utility",      "Plantations",
                                                           "Industries", "Parks",     "TransportHub", "EntryPoint"};

namespace {

const std::vector<int> kGroups[ColorWheel::kGroupCount] = {
    {0, 1},   {2, 3, 4},    {5, 6, 7}, {8, 9, 10}, {11, 12, 13}, {14, 15, 16}, {17, 18, 19},
    {20, 21}, {22, 23}, {24, 25, 26, 27},
};

// The special lands of each edition: plantations, industries, plantations, parks, transport hubs, gateways.
constexpr ColorWheel::Panel kSpecial[6] = {ColorWheel::Panel::Plantations, ColorWheel::Panel::Industries,
                                           ColorWheel::Panel::Plantations, ColorWheel::Panel::Parks,
                                           ColorWheel::Panel::TransportHub, ColorWheel::Panel::EntryPoint};

// A segment's room for its sign, in letters: one line, or each of two.
constexpr float kOneLine = 9, kTwoLines = 8;

// How wide `text` is drawn, in letters of the sign's condensed capitals.
float Width(const std::string& text) {
    float w = 0;
    for (char c : text) w += c == '.' || c == ' ' ? 0.5f : 1;
    return w;
}

// Lines of `words` filled greedily up to `width` (a word wider than that has
// a line of its own).
std::vector<std::string> Wrapped(const std::vector<std::string>& words, float width) {
    std::vector<std::string> lines;
    for (const std::string& word : words) {
        if (!lines.empty() && Width(lines.back() + " " + word) <= width)
            lines.back() += " " + word;
        else
            lines.push_back(word);
    }
    return lines;
}

// The words as the sign shows them, if they fit on one line or two.
bool Laid(const std::vector<std::string>& words, std::vector<std::string>& lines) {
    lines = Wrapped(words, kOneLine);
    if (lines.size() == 1 && Width(lines[0]) <= kOneLine) return true;
    lines = Wrapped(words, kTwoLines);
    if (lines.size() > 2) return false;
    // A word alone on its line may take the width of one line.
    for (const std::string& line : lines)
        if (Width(line) > (line.find(' ') == std::string::npos ? kOneLine : kTwoLines)) return false;
    return true;
}

std::string Joined(const std::vector<std::string>& parts, const char* between) {
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : between) + part;
    return out;
}

// The utilities' and special lands' kind: 0 utilities, 1 plantations .. 5 gateways.
size_t KindOf(int group, int edition) {
    return static_cast<size_t>(ColorWheel::PanelOf(group, edition)) - static_cast<size_t>(ColorWheel::Panel::Utility);
}

// A text of the deed panel's list of lands ("\u2022\tFerry\t\t\u2022\tAirport\n...")
// read as a sentence: its items joined by commas.
std::string Listed(const std::string& list) {
    const std::string bullet = "\u2022", blanks = " \t\n";
    std::vector<std::string> items;
    for (size_t from = 0; from <= list.size();) {
        const size_t to = std::min(list.find(bullet, from), list.size());
        const std::string piece = list.substr(from, to - from);
        const size_t first = piece.find_first_not_of(blanks);
        if (first != std::string::npos) items.push_back(piece.substr(first, piece.find_last_not_of(blanks) - first + 1));
        from = to + bullet.size();
    }
    return Joined(items, ", ");
}

}  // namespace

const std::vector<int>& ColorWheel::Slots(int group) {
    static const std::vector<int> none;
    return group >= 0 && group < kGroupCount ? kGroups[group] : none;
}

ColorWheel::Panel ColorWheel::PanelOf(int group, int edition) {
    if (group == kGroupCount - 1) return kSpecial[edition >= 0 && edition < 6 ? edition : 0];
    if (group == kGroupCount - 2) return Panel::Utility;
    return Slots(group).size() == 3 ? Panel::ThreeLand : Panel::TwoLand;
}

std::string ColorWheel::Abbreviated(const std::string& name) {
    std::vector<std::string> words;
    for (size_t at = 0; at < name.size();) {
        const size_t end = std::min(name.find(' ', at), name.size());
        if (end > at) words.push_back(name.substr(at, end - at));
        at = end + 1;
    }
    if (words.empty()) return "";
    std::vector<std::string> lines;
    for (size_t next = 0; !Laid(words, lines) && next + 1 < words.size(); ++next)
        words[next] = words[next].substr(0, 1) + ".";
    if (Laid(words, lines)) return Joined(lines, "\n");
    // The last word alone is too long: cut to what the lines hold.
    std::string& last = words.back();
    last = last.substr(0, static_cast<size_t>(words.size() == 1 ? kOneLine : kTwoLines) - 1) + ".";
    Laid(words, lines);
    return Joined(lines, "\n");
}

std::string ColorWheel::Sign(int group, int edition, const std::vector<TitleDeedLands>& deeds, Language language) {
    if (group >= kGroupCount - 2) return TextOf(TextId::WheelGroupSign, language, KindOf(group, edition));
    const std::vector<int>& slots = Slots(group);
    if (slots.empty() || slots.front() >= static_cast<int>(deeds.size())) return "";
    return Abbreviated(deeds[slots.front()].townName);
}

std::string ColorWheel::SpokenName(int group, int edition, const std::vector<TitleDeedLands>& deeds,
                                   Language language) {
    if (group >= kGroupCount - 2) {
        const size_t kind = KindOf(group, edition);
        const std::string lands = Listed(TextOf(TextId::DeedTownNames, language, kind));
        // The utilities' and plantations' list starts with their kind; the others' has it above.
        return kind < 2 ? lands : TextOf(TextId::DeedSubtitle, language, kind - 2) + " - " + lands;
    }
    std::vector<std::string> names;
    for (int slot : Slots(group))
        if (slot < static_cast<int>(deeds.size())) names.push_back(deeds[slot].townName);
    return Joined(names, ", ");
}
