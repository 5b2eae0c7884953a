/*
 * Guards the table of texts behind TextOf, TextCount and Filled. One test walks through the ids to
 * find gaps in either language, one pins chosen entries together with the size of their lists, and
 * one checks how a value is put into a text. Entries are picked by number elsewhere, so a lost or
 * moved line would show the wrong text without any error.
 */
#include "game/Texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every id has its text in both languages, with as many entries in each, and
// none of them empty.
TEST(Texts, EveryIdHasBothLanguages) {
    // TextId::Count is the end marker and has no text, so an id added before it is covered without
    // touching this test.
    for (int i = 0; i < static_cast<int>(TextId::Count); ++i) {
        const TextId id = static_cast<TextId>(i);
        const size_t count = TextCount(id);
        ASSERT_GT(count, 0u) << "id " << i << " has no text";
        for (size_t k = 0; k < count; ++k)
            for (Language language : {Language::Eng, Language::BM})
                EXPECT_FALSE(TextOf(id, language, k).empty()) << "id " << i << " entry " << k;
        // `count` is one past the last entry, and TextOf answers such an index with an empty text.
        // Together with the loop above this shows that both languages have equally many entries.
        EXPECT_TRUE(TextOf(id, Language::BM, count).empty()) << "id " << i << " has more entries in Bahasa Malaysia";
    }
}

TEST(Texts, LongTextsKeepTheirEntriesInOrder) {
    struct Case {
        TextId id;
        size_t count;
        size_t index;
        Language language;
        const char* text;
    };
    // Indexes start at 0, so FAQ entry 2 is the question numbered 3. Many rows take the last
    // entry, which moves if a line is added or lost before it. Line breaks, tabs, trailing spaces
    // and size markup are part of the expected text.
    const Case cases[] = {
        {TextId::RulesParagraph, 29, 28, Language::BM,
         "\n\n2. Apabila 'Kad X' muncul sebelum giliran pemain semasa melemparkan dadu, pemain perlu membukanya dan "
         "mengikuti arahan (Pemain terlepas satu giliran jika arahan adalah 'Langsung ke Penjara')."},
        {TextId::FaqQuestion, 13, 2, Language::Eng, "3. How does the game end?"},
        {TextId::TutorialStep, 13, 8, Language::BM, "Bayaran sewa kepada\npemegang Surat Hakmilik "},
        {TextId::CalcGuide, 5, 3, Language::BM, "Untuk menggadai/jual hartanah lain, tekan butang 'SETERUS'."},
        {TextId::CalcPanel, 8, 7, Language::Eng, "Total = <size=25>RM</size> 0"},
        {TextId::ExitQuestion, 4, 2, Language::Eng, "EXIT TUTORIAL?"},
        {TextId::WelcomeTitle, 6, 5, Language::BM, "SEDIA UNTUK BERMAIN?"},
        {TextId::RulesSection, 10, 9, Language::Eng, "X cards"},
        {TextId::NewsHeadline, 13, 8, Language::BM, "TANAH BERDEKATAN DIWARTAKAN SEBAGAI TANAH PERKUBURAN"},
        {TextId::NewsVerdict, 3, 2, Language::Eng, "YOU PAY LESS"},
        {TextId::ConditionName, 7, 5, Language::Eng, "Neigbouring land gazetted as cemetery"},
        {TextId::DeedStand, 4, 3, Language::BM, "(RM)  SEWA"},
        {TextId::DeedHeader, 6, 4, Language::Eng, "TRANSPORT HUB VALUE"},
        {TextId::DeedTownNames, 6, 5, Language::BM,
         "\u2022\tFeri\t\t\t\t\t\u2022\tLapangan Terbang\n\u2022\tJambatan\t\t\u2022\tPelabuhan"},
        {TextId::DeedLoan, 2, 1, Language::BM, "FAEDAH"},
        {TextId::DeedSubtitle, 4, 3, Language::Eng, "GATEWAY"},
        {TextId::ColourWord, 7, 6, Language::BM, "OREN"},
        {TextId::TokenSpoken, 6, 5, Language::BM, "Token kuning"},
        {TextId::XCardAction, 18, 17, Language::BM, "Tiada apa-apa berlaku. Bergurau saja!"},
        {TextId::XCardReminder, 2, 1, Language::Eng,
         "When an 'X CARD' pops up before the current player rolls the dice, player needs to first open it and follow "
         "its instruction (player misses ONE turn if the instruction is \"Go to jail\")"},
    };
    for (const Case& c : cases) {
        // The count catches an entry added or removed after the one checked, which the text
        // comparison alone would miss.
        EXPECT_EQ(TextCount(c.id), c.count);
        EXPECT_EQ(TextOf(c.id, c.language, c.index), c.text);
    }
}

// The place for the value is in the text itself, because word order differs: it comes last in the
// English line and after the first word in the Malay one. A text without a place comes back
// unchanged and the value is dropped.
TEST(Texts, FilledPutsTheValueWhereTheTextSays) {
    EXPECT_EQ(Filled(TextOf(TextId::HistoryStartUp, Language::Eng), "RM1500"), "START up to RM1500");
    EXPECT_EQ(Filled(TextOf(TextId::SelectToken, Language::BM), "3"), "PEMAIN 3 SILA\nPILIH\nTOKEN ANDA");
    EXPECT_EQ(Filled("no place", "x"), "no place");
}

}  // namespace
