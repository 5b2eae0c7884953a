/*
 * Checks how the wheel's ten groups map to the 28 title deeds, to the panels they open and to the
 * names shown and spoken. Groups 0 to 7 take their names from the deeds; groups 8 and 9 take
 * theirs from the language, and group 9 from the edition as well. Signs must fit a narrow segment,
 * so the tests cover both the shortening itself and the ready-made signs.
 */
#include "game/ColorWheel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using Panel = ColorWheel::Panel;

TEST(ColorWheel, TheGroupsTakeEverySlotOnceInOrder) {
    std::vector<int> slots;
    for (int group = 0; group < ColorWheel::kGroupCount; ++group)
        for (int slot : ColorWheel::Slots(group)) slots.push_back(slot);
    ASSERT_EQ(slots.size(), 28u);
    // Slots joined in group order must equal their own index, which rules out a gap, an overlap
    // and a wrong order at once.
    for (int i = 0; i < 28; ++i) EXPECT_EQ(slots[i], i);
    EXPECT_EQ(ColorWheel::Slots(8), (std::vector<int>{22, 23}));  // the utilities
    EXPECT_EQ(ColorWheel::Slots(9), (std::vector<int>{24, 25, 26, 27}));
    EXPECT_TRUE(ColorWheel::Slots(-1).empty());
    EXPECT_TRUE(ColorWheel::Slots(ColorWheel::kGroupCount).empty());
}

TEST(ColorWheel, EachGroupOpensItsPanelAndTheSpecialLandsTheEditionsOwn) {
    // Only group 9 changes with the edition; the other nine open the same panel in all six.
    const Panel ordinary[9] = {Panel::TwoLand,   Panel::ThreeLand, Panel::ThreeLand, Panel::ThreeLand, Panel::ThreeLand,
                               Panel::ThreeLand, Panel::ThreeLand, Panel::TwoLand,   Panel::Utility};
    const Panel special[6] = {Panel::Plantations, Panel::Industries,   Panel::Plantations,
                              Panel::Parks,       Panel::TransportHub, Panel::EntryPoint};
    for (int edition = 0; edition < 6; ++edition) {
        for (int group = 0; group < 9; ++group) EXPECT_EQ(ColorWheel::PanelOf(group, edition), ordinary[group]) << group;
        EXPECT_EQ(ColorWheel::PanelOf(9, edition), special[edition]) << edition;
    }
    // The names are looked up by the panel's number, so their order has to stay that of the enum.
    EXPECT_STREQ(ColorWheel::panelNames[static_cast<int>(Panel::EntryPoint)], "EntryPoint");
    EXPECT_STREQ(ColorWheel::panelNames[static_cast<int>(Panel::TwoLand)], "TwoLand");
}

// Names as the wheel's signs show them: whole where they fit one line of
// nine letters or two of eight (a full stop or a blank counts half), else
// leading words shortened first, and a last word too long cut.
TEST(ColorWheel, AbbreviatedNamesFitTheSegmentAndNeverBreakAWord) {
    // Counted in letters, L. SUNGAI is 7 plus two halves, 8, and fits one line. KUALATER. is 8.5,
    // where a ninth letter before the full stop would make 9.5, over the nine allowed.
    struct Case {
        const char* name;
        const char* sign;
    } cases[] = {
        {"KANGAR", "KANGAR"},
        {"CHOWRASTA", "CHOWRASTA"},
        {"L. SUNGAI", "L. SUNGAI"},
        {"GEORGE TOWN", "GEORGE\nTOWN"},
        {"BUKIT MERTAJAM", "BUKIT\nMERTAJAM"},
        {"JALAN WATERFALL", "JALAN\nWATERFALL"},  // a word alone on its line has a whole line
        {"JALAN TUN RAZAK", "J. TUN\nRAZAK"},
        {"JALAN BATU CAVES", "J. BATU\nCAVES"},
        {"LEBUHRAYA SUNGAI BESI", "L. SUNGAI\nBESI"},
        {"PANTAI CINTA BERAHI", "P. CINTA\nBERAHI"},
        {"PERSIARAAN RAJA EDWARD", "P. RAJA\nEDWARD"},
        {"JALAN TUANKU ABDUL RAHMAN", "J. T. A.\nRAHMAN"},
        {"KUALATERENGGANU", "KUALATER."},
        {"JALAN KUALATERENGGANU", "J.\nKUALATE."},
        {"  KLANG  ", "KLANG"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ColorWheel::Abbreviated(c.name), c.sign) << c.name;
}

TEST(ColorWheel, SignsAndSpokenNamesFollowTheEditionAndTheLanguage) {
    std::vector<TitleDeedLands> deeds(28);
    // Slots 2 to 4 are group 1 and slot 17 opens group 6. The sign shows the group's first town,
    // while the spoken name lists them all; neither changes with the language.
    deeds[2].townName = "SIBU";
    deeds[3].townName = "BUTTERWORTH";
    deeds[4].townName = "TAIPING";
    deeds[17].townName = "BUKIT MERTAJAM";
    for (Language language : {Language::Eng, Language::BM}) {
        EXPECT_EQ(ColorWheel::Sign(1, 0, deeds, language), "SIBU");
        EXPECT_EQ(ColorWheel::Sign(6, 0, deeds, language), "BUKIT\nMERTAJAM");
        EXPECT_EQ(ColorWheel::SpokenName(1, 0, deeds, language), "SIBU, BUTTERWORTH, TAIPING");
    }
    struct Case {
        int group, edition;
        Language language;
        const char* sign;
        const char* spoken;
    } cases[] = {
        {8, 0, Language::Eng, "UTILITIES", "UTILITIES - Water Supply, Electricity Supply"},
        {8, 4, Language::BM, "KEMUDAHAN", "KEMUDAHAN - Bekalan Air, Bekalan Elektrik"},
        {9, 0, Language::BM, "LADANG", "LADANG - Getah, Nenas, Kelapa Sawit, Kelapa"},
        {9, 1, Language::Eng, "INDUSTRY", "INDUSTRIES - Automobile, Biotechnology, Pharmaceutical, Telecommunication"},
        {9, 4, Language::BM, "TRANSPORT", "HAB PENGANGKUTAN - TBS, KL Sentral, KLIA, Pudu Sentral"},
        {9, 5, Language::BM, "PINTU\nMASUK", "PINTU MASUK - Feri, Lapangan Terbang, Jambatan, Pelabuhan"},
    };
    // The deeds of slots 22 to 27 have no town set here, so these names cannot come from them. A
    // sign may use a shorter word than the spoken name, as INDUSTRY does for INDUSTRIES.
    for (const Case& c : cases) {
        EXPECT_EQ(ColorWheel::Sign(c.group, c.edition, deeds, c.language), c.sign) << c.group << " " << c.edition;
        EXPECT_EQ(ColorWheel::SpokenName(c.group, c.edition, deeds, c.language), c.spoken) << c.group << " " << c.edition;
    }
    // Every kind's sign keeps to the room of the segment.
    for (int group : {8, 9})
        for (int edition = 0; edition < 6; ++edition)
            for (Language language : {Language::Eng, Language::BM}) {
                const std::string sign = ColorWheel::Sign(group, edition, deeds, language);
                // With its line break turned into a blank, a sign that fits must come back from
                // Abbreviated unchanged: PINTU MASUK counts 10.5, too long for one line, and
                // breaks again at the same place. A sign too long would come back shortened and
                // fail.
                std::string asOneLine = sign;
                std::replace(asOneLine.begin(), asOneLine.end(), '\n', ' ');
                EXPECT_EQ(ColorWheel::Abbreviated(asOneLine), sign);
            }
}
