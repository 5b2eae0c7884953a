/*
 * Loads the six board editions from their JSON lines and checks both the data and the loader. One
 * part holds every edition to the same rules on colour groups, prices, rents, legibility and short
 * names. The other swaps an edition's text in memory for an altered one, loads it, and looks at
 * the deeds, the colour list and the recorded warnings. Helpers split and rejoin the text by line,
 * change single members, and compare decks of deeds. A file has 28 lines, one per deed, and slots
 * count from 0 while warnings count lines from 1.
 */
#include "screens/kit/EditionCatalog.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "screens/economy/TitleDeedPanel.h"
#include "engine/Engine.h"
#include "base/Json.h"
#include "engine/headless/HeadlessServices.h"

using kt::Color;
using kt::Color32;

namespace {

// A headless engine with just the catalog in it. The tests that need two independent states create
// two of these.
struct Loader {
    kt::Engine engine{kt::HeadlessServices()};
    EditionCatalog* json = nullptr;
    Loader() {
        // The callback runs during Build, so the pointer is set by the time the constructor ends.
        // The element tree owns the catalog; this pointer is valid as long as the engine.
        engine.Build(engine.PersistentRoot(), "App",
                     [this](kt::Element* root) { json = root->AddChild("JsonLoad")->Add<EditionCatalog>(); });
    }
    // Returns all warnings since the recorder was last cleared, so a test that loads repeatedly
    // has to clear it to judge one load.
    std::vector<std::string> Warnings() { return kt::RecorderOf(engine).Texts("WARN"); }
};

std::vector<std::string> Split(const std::string& text, char at) {
    // Starts with one piece, so the result always has one more piece than there are separators. A
    // separator at the end gives an empty last piece, which the short-form check has to drop.
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == at) out.emplace_back();
        else out.back() += c;
    }
    return out;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    // Puts line feeds only between lines, which makes this the inverse of Split at '\n' and avoids
    // the final line feed that the loader rejects.
    for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
    return out;
}

// The line with member `key` replaced by `value` (JSON text), or removed when `value` is empty.
std::string WithMember(const std::string& line, const std::string& key, const std::string& value) {
    // Works on the parsed object and writes it out again, so the result is valid JSON whatever the
    // member held. As `value` is JSON text, a string must bring its own quotes: "\"1050\"" sets
    // text, "1050.5" a number.
    kt::JsonValue object, replacement;
    std::string error;
    EXPECT_TRUE(kt::JsonValue::Parse(line, object, error)) << error;
    if (!value.empty()) {
        EXPECT_TRUE(kt::JsonValue::Parse(value, replacement, error)) << error;
    }
    auto& members = object.members;
    for (size_t i = 0; i < members.size(); ++i)
        if (members[i].first == key) {
            // Erasing in the middle of the loop is fine because the function returns in the same
            // pass. Only the first member of that name is touched.
            if (value.empty()) members.erase(members.begin() + static_cast<long>(i));
            else members[i].second = replacement;
            std::string text;
            EXPECT_TRUE(object.Write(text, error)) << error;
            return text;
        }
    // A misspelt key would otherwise leave the line intact and let a test pass or fail for the
    // wrong reason.
    ADD_FAILURE() << "no member " << key;
    return line;
}

// Compares field by field and exactly, colours included. A field added to the deed has to be added
// here too, or the tests will not notice a stale value in it.
bool SameDeed(const TitleDeedLands& a, const TitleDeedLands& b) {
    return a.townName == b.townName && a.streetName == b.streetName && a.purchase == b.purchase &&
           a.buildHouse == b.buildHouse && a.buildHotel == b.buildHotel && a.oneLandRent == b.oneLandRent &&
           a.twoLandRent == b.twoLandRent && a.threeLandRent == b.threeLandRent && a.fourLandRent == b.fourLandRent &&
           a.oneHouseRent == b.oneHouseRent && a.twoHouseRent == b.twoHouseRent &&
           a.threeHouseRent == b.threeHouseRent && a.fourHouseRent == b.fourHouseRent && a.hotelRent == b.hotelRent &&
           a.mortgage == b.mortgage && a.interest == b.interest && a.cardIndex == b.cardIndex &&
           a.tdColor == b.tdColor && a.textColor == b.textColor;
}

void ExpectSameDeeds(const std::vector<TitleDeedLands>& a, const std::vector<TitleDeedLands>& b) {
    // On unequal sizes this leaves the helper before the loop can index past the shorter list; the
    // calling test carries on.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(SameDeed(a[i], b[i])) << "slot " << i;
}

// "ABC" appears in order within "AXBYC".
bool InOrder(const std::string& letters, const std::string& word) {
    // The search resumes after each match, so letters must come in order and a repeated letter
    // needs two places in the word: "AA" is not found in "ABC".
    size_t at = 0;
    for (char c : letters) {
        at = word.find(c, at);
        if (at == std::string::npos) return false;
        ++at;
    }
    return true;
}

// A short form fits a name when it has one dotted piece per word, each
// starting with its word's first letter ("J.T.A.R.", "L.CB."), or, undotted,
// starts with the name's first letter and takes the rest in order ("KGR", "GTN").
bool ShortFormFits(const std::string& form, const std::string& name) {
    std::vector<std::string> words = Split(name, ' ');
    if (form.find('.') == std::string::npos) {
        // Undotted forms are matched against the name with its spaces removed, so their letters
        // may come from several words. "KGR" fits "KANGAR" by taking K, G and R in turn.
        std::string compact;
        for (const std::string& w : words) compact += w;
        return !form.empty() && form[0] == compact[0] && InOrder(form, compact);
    }
    std::vector<std::string> pieces = Split(form, '.');
    // "L.CB." splits into "L", "CB" and an empty piece after the last dot; without dropping that
    // one, the count would never match the two words.
    if (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
    if (pieces.size() != words.size()) return false;
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].empty() || pieces[i][0] != words[i][0] || !InOrder(pieces[i], words[i])) return false;
    return true;
}

// Relative luminance as WCAG defines it: each sRGB channel from 0 to 1 is made linear first, then
// weighted by how bright the eye sees it. Alpha is ignored, so the caller checks opacity
// separately.
double Luminance(Color c) {
    auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

// The WCAG contrast ratio, from 1 for equal colours to 21 for black on white (1.05 / 0.05). The
// order of the arguments does not matter.
double Contrast(Color a, Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

TEST(EditionCatalogTest, EveryEditionKeepsTheBoardRules) {
    // Indexed by edition, like the table after it. The first three editions share one table, so
    // their names have to agree with the same short forms slot by slot.
    const std::array<const std::array<const char*, 28>*, 6> shortForms = {
        &TitleDeedPanel::shortFormClsPktGrd, &TitleDeedPanel::shortFormClsPktGrd, &TitleDeedPanel::shortFormClsPktGrd,
        &TitleDeedPanel::shortFormSS,        &TitleDeedPanel::shortFormMetro,     &TitleDeedPanel::shortFormIsle};
    // English short names of the special lands where the edition's table has no short forms for them.
    const std::array<const std::array<const char*, 8>*, 6> specialNames = {
        &TitleDeedPanel::shortNamePlant, &TitleDeedPanel::shortNameIndus, &TitleDeedPanel::shortNamePlant,
        nullptr, nullptr, &TitleDeedPanel::shortNameEntry};
    Loader l;
    // A set, because a name that appears on several boards must count once in the total at the
    // end.
    std::set<std::string> shortenedNames;
    for (int edition = 0; edition < 6; ++edition) {
        SCOPED_TRACE(Edition::files[edition]);
        const std::string& text = l.json->kotaranVersions[edition];
        ASSERT_FALSE(text.empty());
        // The loader takes a final line feed as an error, so the packed text must end with its
        // last record.
        EXPECT_NE(text.back(), '\n');
        l.json->LoadFromJson(edition);
        // The loader object is shared by all six rounds and never cleared, so a warning from an
        // earlier edition fails the later ones too.
        EXPECT_TRUE(l.Warnings().empty());
        const std::vector<TitleDeedLands>& deeds = l.json->LoadList;
        ASSERT_EQ(deeds.size(), 28u);

        // Groups by colour, in order of first appearance.
        std::vector<Color32> colors;
        std::vector<std::vector<int>> groups;
        for (int slot = 0; slot < 28; ++slot) {
            EXPECT_EQ(deeds[slot].cardIndex, slot + 1);
            // A linear search for the slot's colour; running off the end means a colour not seen
            // before, which opens a new group. Two groups with one colour would merge here and
            // break the count of ten.
            size_t g = 0;
            while (g < colors.size() && colors[g] != deeds[slot].tdColor) ++g;
            if (g == colors.size()) {
                colors.push_back(deeds[slot].tdColor);
                groups.emplace_back();
            }
            groups[g].push_back(slot);
        }
        // The catalog derives its colour list in the same way, by first appearance, so the order
        // has to agree as well as the content.
        EXPECT_EQ(l.json->colorList, colors);
        ASSERT_EQ(groups.size(), 10u);
        // The first eight groups are the lands one can build on, in slots 0 to 21. The two after
        // them are fixed: a pair in slots 22 and 23, and four in 24 to 27.
        for (size_t g = 0; g < 8; ++g) {
            EXPECT_GE(groups[g].size(), 2u);
            EXPECT_LE(groups[g].size(), 3u);
            EXPECT_LE(groups[g].back(), 21);
        }
        EXPECT_EQ(groups[8], (std::vector<int>{22, 23}));
        EXPECT_EQ(groups[9], (std::vector<int>{24, 25, 26, 27}));

        int previousPrice = 0;
        for (size_t g = 0; g < groups.size(); ++g) {
            const TitleDeedLands& first = deeds[groups[g].front()];
            const bool land = g < 8;
            if (land) {
                // Land prices rise strictly from group to group. The last two groups are left out,
                // so their price may lie anywhere within the general limits.
                EXPECT_GT(first.purchase, previousPrice) << "group " << g;
                previousPrice = first.purchase;
            }
            for (int slot : groups[g]) {
                const TitleDeedLands& d = deeds[slot];
                SCOPED_TRACE(d.townName);
                EXPECT_EQ(d.purchase, first.purchase);  // the panel shows the first deed's figures for all
                EXPECT_GT(d.purchase, 0);
                EXPECT_LE(d.purchase, 3000);
                // Multiplying instead of halving avoids integer rounding: a price of 1050 needs a
                // mortgage of 525, and an odd price can never pass.
                EXPECT_EQ(2 * d.mortgage, d.purchase);
                EXPECT_GT(d.interest, 0);
                const std::vector<int> landRents = {d.oneLandRent, d.twoLandRent, d.threeLandRent, d.fourLandRent};
                for (size_t k = 0; k < landRents.size(); ++k) {
                    // A group has as many land rents as it has members, each above the one before,
                    // and zeros beyond. In a group of three, the first three rents rise from above
                    // 0 and the fourth is 0.
                    if (k < groups[g].size()) EXPECT_GT(landRents[k], k ? landRents[k - 1] : 0);
                    else EXPECT_EQ(landRents[k], 0);
                }
                if (land) {
                    EXPECT_EQ(d.buildHotel, 5 * d.buildHouse);
                    EXPECT_GT(d.oneHouseRent, d.oneLandRent);
                    EXPECT_GT(d.twoHouseRent, d.oneHouseRent);
                    EXPECT_GT(d.threeHouseRent, d.twoHouseRent);
                    EXPECT_GT(d.fourHouseRent, d.threeHouseRent);
                    EXPECT_GT(d.hotelRent, d.fourHouseRent);
                } else {
                    // The last two groups carry no building figures, so these are expected to be
                    // zero where the lands need rising ones.
                    EXPECT_EQ(d.buildHouse + d.buildHotel + d.oneHouseRent + d.hotelRent, 0);
                }
                // 4.5 is the WCAG AA minimum for normal text. The ratio ignores alpha, hence the
                // check for full opacity after it.
                EXPECT_GE(Contrast(d.textColor, kt::ToColor(d.tdColor)), 4.5);
                EXPECT_EQ(d.textColor.a, 1.0f);
                for (char c : d.townName) EXPECT_FALSE(c >= 'a' && c <= 'z');
                EXPECT_FALSE(d.streetName.empty());
            }
        }

        for (int slot = 0; slot < 22; ++slot) {
            const std::string& name = deeds[slot].townName;
            EXPECT_TRUE(ShortFormFits((*shortForms[edition])[slot], name)) << (*shortForms[edition])[slot] << " " << name;
            // A name without a shortened form comes back unchanged, so only those that differ are
            // collected.
            if (TitleDeedPanel::ShortName(name) != name) shortenedNames.insert(name);
        }
        for (int j = 0; j < 2; ++j)
            EXPECT_NE(deeds[22 + j].townName.find(TitleDeedPanel::shortNameUtil[j]), std::string::npos);
        for (int j = 0; j < 4; ++j) {
            const std::string& name = deeds[24 + j].townName;
            // Where the edition has an extra table, its short name has to occur within the full
            // name. Otherwise the main table's last four entries are checked as abbreviations.
            if (specialNames[edition]) EXPECT_NE(name.find((*specialNames[edition])[j]), std::string::npos) << name;
            else EXPECT_TRUE(ShortFormFits((*shortForms[edition])[24 + j], name)) << name;
        }
    }
    // Every name the calculator shortens is on some board.
    EXPECT_EQ(shortenedNames.size(), 21u);
}

TEST(EditionCatalogTest, BrokenFileLeavesTheLoadedEditionWhole) {
    Loader l;
    // A copy, since the loop below overwrites the catalog's text for this edition in each round.
    const std::string classic = l.json->kotaranVersions[0];
    const std::vector<std::string> lines = Split(classic, '\n');
    ASSERT_EQ(lines.size(), 28u);
    auto withLine5 = [&](const std::string& line) {
        std::vector<std::string> copy = lines;
        copy[5] = line;
        return Join(copy);
    };
    const std::string at = "Something wrong in editions/Classic.jsonl at line ";
    // `warning` is the expected beginning only. For the cut line it stops after the line number,
    // leaving the parser's own wording open.
    const struct {
        const char* name;
        std::string text;
        std::string warning;
    } cases[] = {
        {"29 lines", classic + "\n" + lines[0], at + "29: more than 28 lines"},
        {"final line feed", classic + "\n", at + "29: line feed after the last line"},
        {"27 lines", Join(std::vector<std::string>(lines.begin(), lines.end() - 1)),
         at + "28: missing; the file has 27 of 28 lines"},
        {"empty file", "", at + "2: missing; the file has 1 of 28 lines"},
        {"array line", withLine5("[1, 2, 3]"), at + "6: not a JSON object"},
        {"cut line", withLine5(lines[5].substr(0, 40)), at + "6: "},
        {"string price", withLine5(WithMember(lines[5], "purchase", "\"1050\"")),
         at + "6: \"purchase\" is not a 32-bit integer"},
        {"fractional price", withLine5(WithMember(lines[5], "purchase", "1050.5")),
         at + "6: \"purchase\" is not a 32-bit integer"},
        {"colour byte 300", withLine5(WithMember(lines[5], "tdColor", R"({"r": 300, "g": 0, "b": 0, "a": 255})")),
         at + "6: \"tdColor.r\" is not an integer from 0 to 255"},
        {"text colour as text", withLine5(WithMember(lines[5], "textColor", "\"white\"")),
         at + "6: \"textColor\" is not an object"},
        {"number as name", withLine5(WithMember(lines[5], "townName", "7")), at + "6: \"townName\" is not a string"},
    };

    // A different edition is loaded first, so a failed load that had replaced even some of the
    // deeds or colours would show as a difference from this state.
    l.json->LoadFromJson(3);
    const std::vector<TitleDeedLands> seaside = l.json->LoadList;
    const std::vector<Color32> seasideColors = l.json->colorList;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kt::RecorderOf(l.engine).Clear();
        l.json->kotaranVersions[0] = c.text;
        l.json->LoadFromJson(0);
        const std::vector<std::string> warnings = l.Warnings();
        // A broken file gives a single warning: loading stops at the first problem and does not
        // report what follows.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].substr(0, c.warning.size()), c.warning) << warnings[0];
        ExpectSameDeeds(l.json->LoadList, seaside);
        EXPECT_EQ(l.json->colorList, seasideColors);
    }

    // Valid editions are 0 to 5, so these are the nearest numbers on either side. They must warn
    // and leave the deeds as they were.
    for (int version : {-1, 6}) {
        kt::RecorderOf(l.engine).Clear();
        l.json->LoadFromJson(version);
        EXPECT_EQ(l.Warnings().size(), 1u);
        ExpectSameDeeds(l.json->LoadList, seaside);
    }
}

TEST(EditionCatalogTest, GroupsSharingAColourGiveAShorterColourList) {
    Loader l;
    l.json->LoadFromJson(0);
    const std::vector<Color32> own = l.json->colorList;
    ASSERT_EQ(own.size(), 10u);

    // The third group (slots 5 to 7) takes the colour of the second (slots 2 to 4).
    std::vector<std::string> lines = Split(l.json->kotaranVersions[0], '\n');
    // This refers into the list that the next load replaces, so the colour text is built from it
    // before that load and the reference is not used afterwards.
    const TitleDeedLands& second = l.json->LoadList[2];
    const std::string color = "{\"r\": " + std::to_string(second.tdColor.r) + ", \"g\": " +
                              std::to_string(second.tdColor.g) + ", \"b\": " + std::to_string(second.tdColor.b) +
                              ", \"a\": " + std::to_string(second.tdColor.a) + "}";
    for (int slot : {5, 6, 7}) lines[slot] = WithMember(lines[slot], "tdColor", color);
    l.json->kotaranVersions[0] = Join(lines);
    l.json->LoadFromJson(0);

    std::vector<Color32> expected = own;
    // Index 2 is the third group's colour. With it gone nine colours remain in their old order,
    // and sharing a colour counts as valid data, without a warning.
    expected.erase(expected.begin() + 2);
    EXPECT_EQ(l.json->colorList, expected);
    EXPECT_TRUE(l.Warnings().empty());
}

TEST(EditionCatalogTest, LoadingAnotherEditionReplacesEveryRecordAndColour) {
    // `fresh` only ever loads edition 3, so it shows what `l` must hold after coming to the same
    // edition from another one.
    Loader l, fresh;
    fresh.json->LoadFromJson(3);
    l.json->LoadFromJson(0);
    const std::vector<Color32> classicColors = l.json->colorList;
    l.json->LoadFromJson(3);
    ExpectSameDeeds(l.json->LoadList, fresh.json->LoadList);
    EXPECT_EQ(l.json->colorList, fresh.json->colorList);
    EXPECT_NE(l.json->colorList, classicColors);
    // Still 28 after two loads, not 56: the lines are replaced and not appended.
    EXPECT_EQ(l.json->content.size(), 28u);

    // Loading the same edition again must not change or double anything either.
    l.json->LoadFromJson(3);
    ExpectSameDeeds(l.json->LoadList, fresh.json->LoadList);
}

TEST(EditionCatalogTest, MissingKeysLeaveTheirDefaults) {
    Loader l;
    std::vector<std::string> lines = Split(l.json->kotaranVersions[0], '\n');
    // Three degrees of absence: a record with two keys only, one without its text colour, and one
    // whose colour lacks two of its channels.
    lines[0] = R"({"cardIndex": 1, "townName": "KANGAR"})";
    lines[1] = WithMember(lines[1], "textColor", "");
    lines[2] = WithMember(lines[2], "tdColor", R"({"r": 10, "g": 20})");
    l.json->kotaranVersions[0] = Join(lines);
    l.json->LoadFromJson(0);
    EXPECT_TRUE(l.Warnings().empty());

    const TitleDeedLands& bare = l.json->LoadList[0];
    EXPECT_EQ(bare.townName, "KANGAR");
    EXPECT_EQ(bare.cardIndex, 1);
    EXPECT_EQ(bare.streetName, "");
    EXPECT_EQ(bare.purchase, 0);
    EXPECT_EQ(bare.hotelRent, 0);
    EXPECT_EQ(bare.tdColor, Color32(0, 0, 0, 0));
    EXPECT_EQ(bare.textColor, Color(0, 0, 0, 0));
    EXPECT_EQ(l.json->LoadList[1].textColor, Color(0, 0, 0, 0));  // transparent black text
    EXPECT_GT(l.json->LoadList[1].purchase, 0);
    // The channels given are kept and the absent ones are zero, including alpha, which makes the
    // colour fully transparent.
    EXPECT_EQ(l.json->LoadList[2].tdColor, Color32(10, 20, 0, 0));
    // A deed without a colour still takes its place in the colour list, here as the first entry
    // since it is in slot 0.
    EXPECT_EQ(l.json->colorList.front(), Color32(0, 0, 0, 0));
}
