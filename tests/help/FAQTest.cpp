/*
 * Drives the questions screen through the running app, in English and in Malay, and checks its
 * rows against a table of expected texts and heights. FaqOpen brings the app to the open screen
 * and finds, reads and taps rows; Tall turns a height from the table into the height a row should
 * have for the text it shows. A tap switches a row between question alone and question with
 * answer, and the row's tag tells which state it is in. The remaining tests cover scrolling, an
 * unknown tag, the Back key, taps on the wheel and reopening.
 */
#include "screens/help/FAQ.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Reflow.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/TextMetrics.h"
#include "screens/shell/SceneLoader.h"
#include "screens/shell/UIManager.h"
#include "support/AppHarness.h"

namespace {

// The questions and answers as the printed rules give them, with the row
// heights of each: folded (question) and the answer's share when unfolded.
struct Entry {
    // An unfolded row is the sum of two heights: the fourth question in Malay is 60 folded and 60
    // + 240 = 300 unfolded. The heights come to 60 for each line as broken in the text, except the
    // eleventh English answer, whose three lines have 120.
    float questionEng, answerEng, questionBM, answerBM;
    const char* qEng;
    // Starts with a line break because it is appended to the question in the same label. The
    // markup is part of the text that the tests compare.
    const char* aEng;
    const char* qBM;
    const char* aBM;
};
// Indexed like the rows, from 0, so the question printed as 4 is entry 3. The texts keep their
// hand-made line breaks; the tests pass them through kt::Reflow before comparing them with a
// label.
const Entry kEntries[13] = {
    {60, 60, 60, 120,
     "1. When can I buy houses/hotels for the lands that I own?",
     "\n    <size=35><color=black><i>You may buy houses/hotels before rolling the dice on your turn.</i></color></size>",
     "1. Bilakah saya boleh membeli rumah/hotel?",
     "\n    <size=35><color=black><i>Anda boleh membeli rumah/hotel sebelum melemparkan\n    dadu pada giliran anda.</i></color></size>"},
    {120, 60, 180, 120,
     "2. I rolled a double and stopover on another player’s\n    property, do I pay the penalty before my next roll dice? ",
     "\n    <size=35><color=black><i>Yes, you will get privileges or penalties on any double roll.</i></color></size>",
     "2. Saya mendapat angka kembar dan berhenti di tanah\n    pemain lain, adakah saya perlu membayar penalti sebelum\n    melempar dadu kali kedua?",
     "\n    <size=35><color=black><i>Ya, anda akan dikenakan faedah atau penalti pada mana-mana\n    angka berkembar.</i></color></size>"},
    {60, 60, 60, 60,
     "3. How does the game end?",
     "\n    <size=35><color=black><i>Game ends when a player is declared bankrupt.</i></color></size>",
     "3. Bagaimanakah permainan ini berakhir?",
     "\n    <size=35><color=black><i>Permainan berakhir apabila seorang pemain diisytiharkan muflis</i></color></size>"},
    {60, 180, 60, 240,
     "4. Who is the winner?",
     "\n    <size=35><color=black><i>The winner is the player with the highest NET WORTH. (NET\n    WORTH is equivalent to total ‘cash in hand’ and ‘property values’\n    based on printed values on the board/card or Title Deed Card).</i></color></size>",
     "4. Siapakah pemenang bagi permainnan ini?",
     "\n    <size=35><color=black><i>Pemenang adalah pemain yang mempunyai jumlah hartanah\n     yang tertinggi. (Jumlah hartanah termasuk ‘wang tunai ditangan’\n    dan ‘nilai harta’ berdasarkan nilai dicetak pada papan\n    permainan/kad ‘SURAT HAKMILIK’).</i></color></size>"},
    {60, 120, 120, 120,
     "5. How many houses/hotels can I buy in one turn?",
     "\n    <size=35><color=black><i>You can buy any number of houses, but each land is limited\n     to 4 houses or 1 hotel.</i></color></size>",
     "5. Berapakah jumlah rumah/hotel yang boleh saya beli dalam\n    satu giliran?",
     "\n    <size=35><color=black><i>Anda boleh membeli sebarang jumlah buah rumah tetapi setiap\n    tanah dihadkan kepada 4 buah rumah atau 1 buah hotel.</i></color></size>"},
    {60, 60, 60, 60,
     "6. How can I buy a hotel?",
     "\n    <size=35><color=black><i>A total of 5 houses is equivalent to 1 hotel.</i></color></size>",
     "6. Bagaimanakah cara untuk saya membeli sebuah hotel?",
     "\n    <size=35><color=black><i>5 buah rumah adalah bersamaan 1 buah hotel.</i></color></size>"},
    {60, 60, 120, 120,
     "7. Must I buy 2 houses before starting the game?",
     "\n    <size=35><color=black><i>No, you can buy 1 or 2 or none at all.</i></color></size>",
     "7. Adakah saya diwajibkan untuk membeli 2 buah rumah\n    sebelum memulakan permainan?",
     "\n    <size=35><color=black><i>Tidak, anda boleh membeli sebuah rumah atau 2 buah rumah\n     atau tidak membeli langsung.</i></color></size>"},
    {120, 60, 120, 60,
     "8. What happens if one of the players stopover at a\n    mortgaged property?",
     "\n    <size=35><color=black><i>Nothing happens.</i></color></size>",
     "8. Apa yang berlaku sekiranya salah seorang dari pemain\n    berhenti di tanah yang telah digadaikan?",
     "\n    <size=35><color=black><i>Tiada apa yang berlaku.</i></color></size>"},
    {120, 60, 120, 60,
     "9. If I stopover at the property where the owner is there,\n    do I have to pay rent?",
     "\n    <size=35><color=black><i>No, it is considered as visiting.</i></color></size>",
     "9. Adakah saya perlu membayar sewa sekiranya pemilik\n    tanah berada ditanahnya?",
     "\n    <size=35><color=black><i>Tidak perlu, ianya dianggap sebagai satu lawatan.</i></color></size>"},
    {180, 120, 240, 180,
     "10. I passed the 'START' space from Immunity Stage and\n      stopover on another player's land but the player is still\n      in the Immunity Stage. Do I pay rent?",
     "\n      <size=35><color=black><i>Yes, you have to pay rent. Any privileges and penalties will\n       apply to you once you have passed the ‘START’ space.</i></color></size>",
     "10. Saya telah melepasi Pusingan Immuniti dan berhenti\n      di tanah pemain lain tetapi pemain tersebut masih\n      tidak melepasi Pusingan Immuniti, adakah saya perlu\n      membayar sewa?",
     "\n      <size=35><color=black><i>Ya, anda perlu membayar sewa kepadanya. Sebarang faedah\n       dan penalti akan dikenakan sebaik sahaja anda melewati\n       petak ‘MULA’.</i></color></size>"},
    {60, 120, 120, 180,
     "11. What happens if 'X CARD' pops up before I roll the dice?",
     "\n      <size=35><color=black><i>You have to open it and follow its instruction. If the\n       instruction is “Go to Jail”, you go directly to jail and it is\n       the next player’s turn.</i></color></size>",
     "11. Apakah yang berlaku jika ‘KAD X’ muncul sebelum saya\n      melemparkan dadu?",
     "\n      <size=35><color=black><i>Anda perlu membukanya dan mengikuti arahannya. Sekiranya\n      arahan “Langsung ke penjara”, anda terus ke penjara dan\n      giliran pemain seterusnya.</i></color></size>"},
    {120, 120, 120, 120,
     "12. What happens if 'X CARD' pops up while I'm paying rent\n      or buying houses/hotels?",
     "\n      <size=35><color=black><i>You have to complete any current transaction before you\n       open the ‘X CARD’.</i></color></size>",
     "12. Apakah yang berlaku jika ‘KAD X’ muncul semasa saya\n      sedang membayar sewa atau membeli rumah/hotel?",
     "\n      <size=35><color=black><i>Anda perlu menyelesaikan segala transaksi sebelum\n      membuka ‘KAD X’.</i></color></size>"},
    {120, 120, 120, 120,
     "13. What happens if 'X CARD' comes on during my turn, but\n      I am still in immunity round?",
     "\n      <size=35><color=black><i>Just open and close the card but ignore the action stated\n      in it.</i></color></size>",
     "13. Apa akan terjadi sekiranya 'Kad X' muncul pada giliran\n      saya tetapi saya masih berada di Pusingan Imuniti?",
     "\n      <size=35><color=black><i>Sila buka dan tutup kad tersebut, serta abaikan tindakan\n       yang dipaparkan.</i></color></size>"},
};

// The Game screen with OPTIONS open and the questions opened from it.
struct FaqOpen : AppHarness {
    // Takes the way a player takes, through OPTIONS, and lets the app run after each step before
    // the next one. The check is an EXPECT because a constructor cannot hold GoogleTest's fatal
    // ones.
    explicit FaqOpen(bool english = true) : AppHarness(OnGame(0, english)) {
        Scene()->OpenInfo();
        Advance(0.6);
        EXPECT_TRUE(Tap("OpenFAQ"));
        Advance(0.1);
    }
    // Looks the row up anew on each call, so no pointer is held across a closing and reopening.
    // The screen must be open.
    kt::Element* Row(int i) const { return Ui()->FAQ->FindDeep("buttonListContent")->Child(i); }
    // Question and answer share one label, so an unfolded row returns both in one string.
    std::string Label(int i) const { return Row(i)->GetInChildren<kt::Text>()->Get(); }
    float Height(int i) const { return Row(i)->Layout().size.y; }
    // Scrolls the row into view first, as a player would.
    bool TapRow(int i) {
        auto* view = Ui()->FAQ->FindDeep("Viewport")->Get<kt::ScrollView>();
        // The last tap may have changed the height of a row above, so positions are brought up to
        // date before they are read.
        engine.UpdateLayout();
        const kt::Rect shown = view->element->WorldRect(), row = Row(i)->WorldRect();
        // A row that is partly out of view counts as hidden. The scroll brings its top to the top
        // of the view: with the view at 300 and the row at 900 it moves by 600, and a row above
        // the view gives a negative step.
        if (row.y < shown.y || row.y + row.h > shown.y + shown.h) view->ScrollBy(row.y - shown.y);
        return Tap(Row(i));
    }
};

// A row is as tall as its table says, at least a finger's tap, and taller
// where the drawn text needs it: the rows' heights as the phone lays them out.
float Tall(float table, const kt::Text* label) {
    // The text is measured at the width left after the inset, and half the inset is added to its
    // height. The label must already show the text in question, so call this after the tap that
    // changes it. The table's value is a lower bound: a row may be taller, never shorter.
    return std::max({table, kt::Engine::kMinTapSize, kt::TextHeight(*label, FAQ::kRowWidth - FAQ::kTextInset) + FAQ::kTextInset / 2});
}

}  // namespace

TEST(FAQTest, OpensFoldedWithTheQuestionsOfTheLanguageAtTheirHeights) {
    for (bool english : {true, false}) {
        FaqOpen app(english);
        ASSERT_TRUE(app.Ui()->FAQ) << english;
        kt::Element* list = app.Ui()->FAQ->FindDeep("buttonListContent");
        ASSERT_EQ(list->ChildCount(), 13);
        for (int i = 0; i < 13; ++i) {
            const Entry& e = kEntries[i];
            EXPECT_EQ(app.Row(i)->name, std::to_string(i));
            EXPECT_EQ(app.Row(i)->tag, "Question");
            EXPECT_EQ(app.Label(i), kt::Reflow(english ? e.qEng : e.qBM)) << i;
            EXPECT_EQ(app.Row(i)->Layout().size.x, 1134);
            // The expected height is worked out from the row's own label, whose text has just been
            // checked. With a wrong text the height could agree and mean nothing.
            EXPECT_EQ(app.Height(i), Tall(english ? e.questionEng : e.questionBM, app.Row(i)->GetInChildren<kt::Text>())) << i;
            EXPECT_GE(app.Height(i), kt::Engine::kMinTapSize) << i;
        }
        // The tenth question is the longest, three lines in English and four in Malay. Text that
        // needs more room may make the row taller, hence no exact value.
        EXPECT_GE(app.Height(9), english ? 180 : 240);
    }
}

TEST(FAQTest, ATapUnfoldsTheAnswerUnderItsQuestionAndASecondFoldsItBack) {
    for (bool english : {true, false}) {
        FaqOpen app(english);
        for (int i = 0; i < 13; ++i) {
            const Entry& e = kEntries[i];
            const std::string question = kt::Reflow(english ? e.qEng : e.qBM);
            const float folded = english ? e.questionEng : e.questionBM;
            const float grows = english ? e.answerEng : e.answerBM;
            // Each row is folded back before the next is tapped, so one row at a time is unfolded
            // and its height owes nothing to the others. A tap that misses ends the test, as the
            // checks after it would describe the wrong state.
            ASSERT_TRUE(app.TapRow(i)) << i;
            EXPECT_EQ(app.Texts("SOUND").back(), "FAQRulesPressed");
            EXPECT_EQ(app.Label(i), question + kt::Reflow(english ? e.aEng : e.aBM)) << i;
            // The label now holds question and answer, so Tall measures both together against the
            // sum of the table's two heights.
            EXPECT_EQ(app.Height(i), Tall(folded + grows, app.Row(i)->GetInChildren<kt::Text>())) << i;
            const float unfolded = app.Height(i);
            EXPECT_EQ(app.Row(i)->tag, "Answer");
            ASSERT_TRUE(app.TapRow(i)) << i;
            EXPECT_EQ(app.Label(i), question) << i;
            EXPECT_EQ(app.Height(i), Tall(folded, app.Row(i)->GetInChildren<kt::Text>())) << i;
            // Equal heights are allowed, since the smallest tap size could hold both states at the
            // same value.
            EXPECT_LE(app.Height(i), unfolded) << i;
            EXPECT_EQ(app.Row(i)->tag, "Question");
        }
        // A warning is logged for a row whose tag is neither Question nor Answer, so none may
        // appear in normal use.
        EXPECT_TRUE(app.Texts("WARN").empty());
    }
}

TEST(FAQTest, RowsUnfoldIndependentlyAndTheListScrollsToTheLast) {
    FaqOpen app(false);
    // Three rows stay unfolded together here. Folding the first of them must leave the other two
    // as they are, which shows that each row keeps its own state.
    for (int i : {3, 9, 10}) ASSERT_TRUE(app.TapRow(i));
    EXPECT_GE(app.Height(3), 60 + 240);
    EXPECT_GE(app.Height(10), 120 + 180);
    ASSERT_TRUE(app.TapRow(3));
    EXPECT_EQ(app.Row(3)->tag, "Question");
    EXPECT_EQ(app.Row(9)->tag, "Answer");
    EXPECT_EQ(app.Row(10)->tag, "Answer");

    // The list is as tall as its rows: scrolled to its end, the last row is in view.
    auto* view = app.Ui()->FAQ->FindDeep("Viewport")->Get<kt::ScrollView>();
    // Without anything to scroll, the checks on the last row would pass without testing the list's
    // length.
    ASSERT_GT(view->MaxOffset(), 0);
    view->ScrollTo(view->MaxOffset());
    // The scroll moves the rows, so the layout is brought up to date before their places are read.
    app.engine.UpdateLayout();
    const kt::Rect shown = view->element->WorldRect(), last = app.Row(12)->WorldRect();
    EXPECT_GE(last.y, shown.y);
    EXPECT_LE(last.y + last.h, shown.y + shown.h);
    // Tapped directly and not through TapRow, which would scroll to a hidden row and so cover up a
    // list that ends too early.
    EXPECT_TRUE(app.Tap(app.Row(12)));
    // Folding rows back shortens the list and keeps the view within it.
    for (int i : {9, 10}) ASSERT_TRUE(app.TapRow(i));
    // The unfolded rows made the list longer; once they fold, the greatest offset shrinks, and an
    // offset beyond it would show empty space below the last row.
    EXPECT_LE(view->Offset(), view->MaxOffset());
}

TEST(FAQTest, ARowWithAnotherTagWarnsAndCollapses) {
    for (bool english : {true, false}) {
        FaqOpen app(english);
        // The tag decides what a tap does, so a value that is neither of the two known ones
        // reaches the branch that warns.
        app.Row(4)->tag = "Other";
        ASSERT_TRUE(app.TapRow(4));
        // Compared to the letter: the texts for the two languages differ in more than their first
        // word.
        EXPECT_EQ(app.Texts("WARN"), std::vector<std::string>{english ? "true: Switch(tag)" : "false: Switch(tag"});
        // The row collapses fully. The smallest tap size, which Tall applies to ordinary rows,
        // does not hold here.
        EXPECT_EQ(app.Height(4), 0);
        EXPECT_EQ(app.Row(4)->tag, "Other");
    }
}

TEST(FAQTest, WhileOpenTheWheelIgnoresTapsAndBackClosesIt) {
    FaqOpen app;
    app.Ui()->CloseInfoPanel();  // as if OPTIONS had closed under the questions
    app.Advance(1.2);
    // OPTIONS must be gone, so that the questions alone can be the reason the wheel does not
    // respond.
    ASSERT_FALSE(app.Ui()->infoPanel);
    // The count is taken before the click, so that a sound made by the wheel would show even
    // though earlier taps have logged theirs.
    const size_t sounds = app.Texts("SOUND").size();
    // Clicks the button itself and does not tap the screen, so the click reaches it even if the
    // questions cover it. The refusal must then come from the app's state.
    app.WheelButton(0)->Get<kt::Button>()->Click();
    app.Advance(1);
    EXPECT_FALSE(app.Ui()->titledeed);
    EXPECT_EQ(app.Texts("SOUND").size(), sounds);
    app.Back();
    app.Advance(0.5);
    // Back is used up by the questions and must not open the exit panel as well.
    EXPECT_FALSE(app.Ui()->exitPanel);
    EXPECT_FALSE(app.Ui()->FAQ) << "as its close button does";
}

TEST(FAQTest, CloseLeavesNothingAndTheNextOpeningStartsFolded) {
    FaqOpen app;
    // Leaves a row unfolded on purpose: if the state outlived the screen, the row would still show
    // its answer after reopening.
    ASSERT_TRUE(app.TapRow(3));
    ASSERT_TRUE(app.Tap("CloseFAQ"));
    EXPECT_EQ(app.Texts("SOUND").back(), "nextPreviousPressed");
    app.Advance(0.1);
    EXPECT_FALSE(app.Ui()->FAQ);
    // Both the pointer held by the UI manager and the object in the engine must be gone; a cleared
    // pointer alone would not show that the screen was destroyed.
    EXPECT_EQ(app.engine.FindObject<FAQ>(), nullptr);
    // OPTIONS is still open behind the questions, so its button can be tapped again straight away.
    ASSERT_TRUE(app.Tap("OpenFAQ"));
    app.Advance(0.1);
    EXPECT_EQ(app.Row(3)->tag, "Question");
    // 60 is the folded English height of the fourth question in the table.
    EXPECT_EQ(app.Height(3), Tall(60, app.Row(3)->GetInChildren<kt::Text>()));
}
