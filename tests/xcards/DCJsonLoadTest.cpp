/*
 * Checks how the deck of decision cards is read from text, one JSON object per line, and sorted
 * into good and bad cards. Each test builds a reader component in a headless engine and looks at
 * its lists and at the recorded log and warnings. The text is the packed deck or one made by
 * changing lines of it. A deck is taken as a whole: one bad line or a wrong number of lines leaves
 * both sorted lists empty.
 */
#include "screens/xcards/DCJsonLoad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/headless/HeadlessServices.h"
#include "xcards/DeckLines.h"

namespace {

// Reduces cards to their indexes, so one comparison covers which cards are in a list and in what
// order.
std::vector<int> Indexes(const std::vector<LoadDC>& cards) {
    std::vector<int> out;
    for (const LoadDC& c : cards) out.push_back(c.cardIndex);
    return out;
}

// A reader made over `text` instead of the packed file.
DCJsonLoad* ReaderOf(kt::Engine& engine, const std::string& text) {
    kt::Element* e = engine.Build(engine.PersistentRoot(), "DCJsonLoad", [text](kt::Element* root) {
        // The text is put in while the element is being built. The reader has loaded it by the
        // time Build returns, so the tests can look at the lists at once.
        root->Add<DCJsonLoad>()->decisionCard = {text};
    });
    return e->Get<DCJsonLoad>();
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    // Line feeds go between the lines only. One after the last line would make the reader count a
    // further, empty line.
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    return text;
}

}  // namespace

TEST(DCJsonLoadTest, ThePackedDeckReadsIntoGoodAndBadCards) {
    kt::Engine engine{kt::HeadlessServices()};
    kt::Element* e = engine.Build(engine.PersistentRoot(), "DCJsonLoad", [](kt::Element* root) { root->Add<DCJsonLoad>(); });
    DCJsonLoad* reader = e->Get<DCJsonLoad>();
    EXPECT_EQ(kt::RecorderOf(engine).Texts("LOG"), std::vector<std::string>{"LoadFromJson is running"});
    // Both lists keep the order of the file, and together they hold all cards: 15 good and 12 bad
    // make 27.
    EXPECT_EQ(Indexes(reader->GoodCards), (std::vector<int>{1, 2, 7, 8, 9, 10, 15, 16, 17, 18, 23, 24, 25, 26, 27}));
    EXPECT_EQ(Indexes(reader->BadCards), (std::vector<int>{3, 4, 5, 6, 11, 12, 13, 14, 19, 20, 21, 22}));
    ASSERT_EQ(reader->LoadList.size(), 27u);
    EXPECT_EQ(reader->content, kDeckLines);
    const LoadDC& last = reader->GoodCards.back();
    EXPECT_EQ(last.engLang, "Pay RM200 for medical fees");
    EXPECT_EQ(last.bmLang, "Bayar RM200 untuk pembiayaan perubatan");
    const LoadDC& jail = reader->BadCards[4];
    EXPECT_EQ(jail.cardIndex, 11);
    EXPECT_EQ(jail.engLang, "Go straight to jail");
    EXPECT_EQ(jail.bmLang, "Langsung masuk penjara");
    EXPECT_TRUE(kt::RecorderOf(engine).Texts("WARN").empty());
}

TEST(DCJsonLoadTest, KeysComeInAnyOrderAndMissingOrOtherKeysChangeNothingElse) {
    std::vector<std::string> lines = kDeckLines;
    // Has the keys out of order and one the reader does not know, with an object and an array
    // inside, which must be skipped whole.
    lines[0] = R"({"goodCard":false,"note":{"x":[1,2]},"bmLang":"B","engLang":"E","cardIndex":5})";
    lines[1] = R"({"cardIndex":2,"engLang":"Only English"})";
    // An empty object is valid. It gives a card with index 0 that counts as bad, because goodCard
    // is false when it is not given.
    lines[2] = "{}";
    kt::Engine engine{kt::HeadlessServices()};
    DCJsonLoad* reader = ReaderOf(engine, Joined(lines));
    const LoadDC& first = reader->LoadList[0];
    EXPECT_EQ(first.cardIndex, 5);
    EXPECT_EQ(first.engLang, "E");
    EXPECT_EQ(first.bmLang, "B");
    EXPECT_FALSE(first.goodCard);
    const LoadDC& second = reader->LoadList[1];
    EXPECT_EQ(second.engLang, "Only English");
    EXPECT_EQ(second.bmLang, "");
    EXPECT_FALSE(second.goodCard);
    EXPECT_EQ(reader->LoadList[2].cardIndex, 0);
    // Cards 1 and 2 now read as bad ones, ahead of the empty line and card 4.
    const std::vector<int> bad = Indexes(reader->BadCards);
    ASSERT_EQ(bad.size(), 14u);
    EXPECT_EQ(std::vector<int>(bad.begin(), bad.begin() + 4), (std::vector<int>{5, 2, 0, 4}));
    // Two cards moved over from the good list, so 15 - 2 = 13 remain there and the bad list grows
    // from 12 to 14.
    EXPECT_EQ(reader->GoodCards.size(), 13u);
    EXPECT_TRUE(kt::RecorderOf(engine).Texts("WARN").empty());
}

TEST(DCJsonLoadTest, ATextThatIsNotTheDeckIsReportedAndSortsNothing) {
    std::vector<std::string> extra = kDeckLines, brokenLine = kDeckLines, wrongType = kDeckLines;
    extra.push_back(kDeckLines[0]);
    brokenLine[4] = R"({"cardIndex":5,"engLang":"Pay)";
    wrongType[9] = R"({"cardIndex":"10","goodCard":true})";
    const std::vector<std::string> fewer(kDeckLines.begin(), kDeckLines.end() - 1);
    // The warning holds only the start of the message. For the cut line the details after the
    // colon are left open.
    struct Case {
        const char* what;
        std::string text;
        std::string warning;
    };
    const Case cases[] = {
        {"28 lines", Joined(extra), "Something wrong in DecisionCards.json: 28 lines where 27 are expected"},
        {"a line feed after the last line", DeckText() + "\n",
         "Something wrong in DecisionCards.json: 28 lines where 27 are expected (a line feed after the last line)"},
        {"26 lines", Joined(fewer), "Something wrong in DecisionCards.json: 26 lines where 27 are expected"},
        {"an empty text", "", "Something wrong in DecisionCards.json: 1 line where 27 are expected"},
        {"a cut line", Joined(brokenLine), "Something wrong in DecisionCards.json at line 5: "},
        {"a number as text", Joined(wrongType),
         "Something wrong in DecisionCards.json at line 10: \"cardIndex\" is not a 32-bit integer"},
    };
    for (const Case& c : cases) {
        kt::Engine engine{kt::HeadlessServices()};
        DCJsonLoad* reader = ReaderOf(engine, c.text);
        const std::vector<std::string> warnings = kt::RecorderOf(engine).Texts("WARN");
        ASSERT_EQ(warnings.size(), 1u) << c.what;
        EXPECT_EQ(warnings[0].substr(0, c.warning.size()), c.warning) << c.what;
        EXPECT_TRUE(reader->GoodCards.empty()) << c.what;
        EXPECT_TRUE(reader->BadCards.empty()) << c.what;
        // The list keeps its 27 slots, all still at index 0. That includes the lines ahead of the
        // faulty one, which could be read, so no half-loaded deck is left behind.
        ASSERT_EQ(reader->LoadList.size(), 27u) << c.what;
        for (const LoadDC& slot : reader->LoadList) EXPECT_EQ(slot.cardIndex, 0) << c.what;
    }
}
