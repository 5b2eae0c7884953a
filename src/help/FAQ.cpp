/*
 * Shows the questions as a scrolling list of rows whose answers unfold under them on a tap.
 * BuildFAQ makes the rows empty, each named by its index into the text and height tables;
 * Initialize then writes the questions in the chosen language. A tap calls SwitchText, which finds
 * the row through the engine's current selection, flips it between question and answer by its tag,
 * and has SetRowHeight refit the row and the list. Awake has to come first, as the language and
 * the sounds are reached through the managers it fills in.
 */
#include "FAQ.h"

#include <algorithm>

#include "../engine/Button.h"
#include "../engine/Engine.h"
#include "../engine/GridLayout.h"
#include "../engine/Image.h"
#include "../engine/ScrollView.h"
#include "../engine/Text.h"
#include "../engine/TextMetrics.h"
#include "../prefs/PrefsManager.h"
#include "../shell/AudioManager.h"
#include "../shell/Bilingual.h"
#include "../shell/BackCloses.h"
#include "../shell/TemplateKit.h"
#include "NameNumber.h"

// Each answer starts with a line break, so that it shows under its question;
// the blanks after the line breaks indent the lines that follow.
const std::array<std::string, 13> FAQ::questionsEng = {
    "1. When can I buy houses/hotels for the lands that I own?",
    "2. I rolled a double and stopover on another player’s\n    property, do I pay the penalty before my next roll dice? ",
    "3. How does the game end?",
    "4. Who is the winner?",
    "5. How many houses/hotels can I buy in one turn?",
    "6. How can I buy a hotel?",
    "7. Must I buy 2 houses before starting the game?",
    "8. What happens if one of the players stopover at a\n    mortgaged property?",
    "9. If I stopover at the property where the owner is there,\n    do I have to pay rent?",
    "10. I passed the 'START' space from Immunity Stage and\n      stopover on another player's land but the player is still\n      in the Immunity Stage. Do I pay rent?",
    "11. What happens if 'X CARD' pops up before I roll the dice?",
    "12. What happens if 'X CARD' pops up while I'm paying rent\n      or buying houses/hotels?",
    "13. What happens if 'X CARD' comes on during my turn, but\n      I am still in immunity round?",
};

// Entry i belongs to question i: SwitchText puts it straight after the question's text in the same
// label, so the size, colour and italic tags here are what set the answer apart from the question.
const std::array<std::string, 13> FAQ::answersEng = {
    "\n    <size=35><color=black><i>You may buy houses/hotels before rolling the dice on your turn.</i></color></size>",
    "\n    <size=35><color=black><i>Yes, you will get privileges or penalties on any double roll.</i></color></size>",
    "\n    <size=35><color=black><i>Game ends when a player is declared bankrupt.</i></color></size>",
    "\n    <size=35><color=black><i>The winner is the player with the highest NET WORTH. (NET\n    WORTH is equivalent to total ‘cash in hand’ and ‘property values’\n    based on printed values on the board/card or Title Deed Card).</i></color></size>",
    "\n    <size=35><color=black><i>You can buy any number of houses, but each land is limited\n     to 4 houses or 1 hotel.</i></color></size>",
    "\n    <size=35><color=black><i>A total of 5 houses is equivalent to 1 hotel.</i></color></size>",
    "\n    <size=35><color=black><i>No, you can buy 1 or 2 or none at all.</i></color></size>",
    "\n    <size=35><color=black><i>Nothing happens.</i></color></size>",
    "\n    <size=35><color=black><i>No, it is considered as visiting.</i></color></size>",
    "\n      <size=35><color=black><i>Yes, you have to pay rent. Any privileges and penalties will\n       apply to you once you have passed the ‘START’ space.</i></color></size>",
    "\n      <size=35><color=black><i>You have to open it and follow its instruction. If the\n       instruction is “Go to Jail”, you go directly to jail and it is\n       the next player’s turn.</i></color></size>",
    "\n      <size=35><color=black><i>You have to complete any current transaction before you\n       open the ‘X CARD’.</i></color></size>",
    "\n      <size=35><color=black><i>Just open and close the card but ignore the action stated\n      in it.</i></color></size>",
};

// Same order as the English table. The row's index picks from all the text and height tables, so a
// question added to one needs an entry in each, and the 13 in IndexOf and BuildFAQ has to grow
// with them.
const std::array<std::string, 13> FAQ::questionsBM = {
    "1. Bilakah saya boleh membeli rumah/hotel?",
    "2. Saya mendapat angka kembar dan berhenti di tanah\n    pemain lain, adakah saya perlu membayar penalti sebelum\n    melempar dadu kali kedua?",
    "3. Bagaimanakah permainan ini berakhir?",
    "4. Siapakah pemenang bagi permainnan ini?",
    "5. Berapakah jumlah rumah/hotel yang boleh saya beli dalam\n    satu giliran?",
    "6. Bagaimanakah cara untuk saya membeli sebuah hotel?",
    "7. Adakah saya diwajibkan untuk membeli 2 buah rumah\n    sebelum memulakan permainan?",
    "8. Apa yang berlaku sekiranya salah seorang dari pemain\n    berhenti di tanah yang telah digadaikan?",
    "9. Adakah saya perlu membayar sewa sekiranya pemilik\n    tanah berada ditanahnya?",
    "10. Saya telah melepasi Pusingan Immuniti dan berhenti\n      di tanah pemain lain tetapi pemain tersebut masih\n      tidak melepasi Pusingan Immuniti, adakah saya perlu\n      membayar sewa?",
    "11. Apakah yang berlaku jika ‘KAD X’ muncul sebelum saya\n      melemparkan dadu?",
    "12. Apakah yang berlaku jika ‘KAD X’ muncul semasa saya\n      sedang membayar sewa atau membeli rumah/hotel?",
    "13. Apa akan terjadi sekiranya 'Kad X' muncul pada giliran\n      saya tetapi saya masih berada di Pusingan Imuniti?",
};

const std::array<std::string, 13> FAQ::answersBM = {
    "\n    <size=35><color=black><i>Anda boleh membeli rumah/hotel sebelum melemparkan\n    dadu pada giliran anda.</i></color></size>",
    "\n    <size=35><color=black><i>Ya, anda akan dikenakan faedah atau penalti pada mana-mana\n    angka berkembar.</i></color></size>",
    "\n    <size=35><color=black><i>Permainan berakhir apabila seorang pemain diisytiharkan muflis</i></color></size>",
    "\n    <size=35><color=black><i>Pemenang adalah pemain yang mempunyai jumlah hartanah\n     yang tertinggi. (Jumlah hartanah termasuk ‘wang tunai ditangan’\n    dan ‘nilai harta’ berdasarkan nilai dicetak pada papan\n    permainan/kad ‘SURAT HAKMILIK’).</i></color></size>",
    "\n    <size=35><color=black><i>Anda boleh membeli sebarang jumlah buah rumah tetapi setiap\n    tanah dihadkan kepada 4 buah rumah atau 1 buah hotel.</i></color></size>",
    "\n    <size=35><color=black><i>5 buah rumah adalah bersamaan 1 buah hotel.</i></color></size>",
    "\n    <size=35><color=black><i>Tidak, anda boleh membeli sebuah rumah atau 2 buah rumah\n     atau tidak membeli langsung.</i></color></size>",
    "\n    <size=35><color=black><i>Tiada apa yang berlaku.</i></color></size>",
    "\n    <size=35><color=black><i>Tidak perlu, ianya dianggap sebagai satu lawatan.</i></color></size>",
    "\n      <size=35><color=black><i>Ya, anda perlu membayar sewa kepadanya. Sebarang faedah\n       dan penalti akan dikenakan sebaik sahaja anda melewati\n       petak ‘MULA’.</i></color></size>",
    "\n      <size=35><color=black><i>Anda perlu membukanya dan mengikuti arahannya. Sekiranya\n      arahan “Langsung ke penjara”, anda terus ke penjara dan\n      giliran pemain seterusnya.</i></color></size>",
    "\n      <size=35><color=black><i>Anda perlu menyelesaikan segala transaksi sebelum\n      membuka ‘KAD X’.</i></color></size>",
    "\n      <size=35><color=black><i>Sila buka dan tutup kad tersebut, serta abaikan tindakan\n       yang dipaparkan.</i></color></size>",
};

// Least heights of the closed rows, at 60 a line: the question at index 9 is broken into three
// lines in English and has 180, while the Malay one takes four lines and has 240.
const std::array<float, 13> FAQ::questionsEngAdj = {60, 120, 60, 60, 60, 60, 60, 120, 120, 180, 60, 120, 120};

// Height added to the question's when the row is open. Index 3 opens to 60 + 180 = 240 in English;
// SetRowHeight makes it more if the text as drawn needs it.
const std::array<float, 13> FAQ::answersEngAdj = {60, 60, 60, 180, 120, 60, 60, 60, 60, 120, 120, 120, 120};

const std::array<float, 13> FAQ::questionsBMAdj = {60, 180, 60, 60, 120, 60, 120, 120, 120, 240, 120, 120, 120};

// Separate from the English heights because the same answer can break into a different number of
// lines: index 0 takes one line in English and two in Malay, hence 60 there and 120 here.
const std::array<float, 13> FAQ::answersBMAdj = {120, 120, 60, 240, 120, 60, 120, 60, 60, 180, 180, 120, 120};

void FAQ::Awake() {
    engine().Fill(audioManager, prefsManager);
}

// The row's name is its index, as given in BuildFAQ. Only the upper end is cut off here; a
// negative number passes through, so the callers test for below zero before they read a table.
int FAQ::IndexOf(const kt::Element* row) {
    const int i = NameNumber(row);
    return i < 13 ? i : -1;
}

// Writes the questions and their closed heights but leaves the tags alone, so it belongs to a
// moment when the rows are closed, as they are after BuildFAQ.
void FAQ::Initialize() {
    const bool english = prefsManager->english;
    if (header) header->Set(english ? "QUESTIONS & ANSWERS" : "SOALAN & JAWAPAN");
    if (hint) hint->Set(english ? "Tap a question to see its answer" : "Tekan soalan untuk melihat jawapannya");
    kt::Element* list = buttonListContent.get();
    if (!list) return;
    for (int k = 0; k < list->ChildCount(); ++k) {
        kt::Element* row = list->Child(k);
        const int i = IndexOf(row);
        kt::Text* label = row->GetInChildren<kt::Text>();
        if (i < 0 || !label) continue;
        // The text goes in first, because SetRowHeight measures the label as it stands.
        label->Set(english ? questionsEng[i] : questionsBM[i]);
        SetRowHeight(row, english ? questionsEngAdj[i] : questionsBMAdj[i]);
    }
}

// Bound to every row alike, without an index: the row is the engine's current selection, taken to
// be the button just tapped. Its tag is the record of whether it is open. A selection that is no
// question row is ignored, without a sound.
void FAQ::SwitchText() {
    kt::Element* row = engine().currentSelection.get();
    const int i = row ? IndexOf(row) : -1;
    kt::Text* label = row ? row->GetInChildren<kt::Text>() : nullptr;
    if (i < 0 || !label) return;
    audioManager->FaqRulesPressed();
    const bool english = prefsManager->english;
    const float question = english ? questionsEngAdj[i] : questionsBMAdj[i];
    float height;
    if (row->tag == "Question") {
        label->Set(label->Get() + (english ? answersEng[i] : answersBM[i]));
        height = (english ? answersEngAdj[i] : answersBMAdj[i]) + question;
        row->tag = "Answer";
    } else if (row->tag == "Answer") {
        label->Set(english ? questionsEng[i] : questionsBM[i]);
        height = question;
        row->tag = "Question";
    } else {
        engine().Warn(english ? "true: Switch(tag)" : "false: Switch(tag");
        // Zero skips the minimum heights in SetRowHeight, so a row with an unknown tag collapses.
        height = 0;
    }
    SetRowHeight(row, height);
}

// The element is the root that BuildFAQ filled, so the whole screen goes, and this component with
// it. Both the close button and the back handler end here.
void FAQ::CloseFAQ() {
    audioManager->NextPreviousPressed();
    engine().Destroy(element);
}

// The list is as tall as its rows, so that it scrolls to the last one; a
// shorter list scrolls back to keep within its end.
void FAQ::SetRowHeight(kt::Element* row, float height) {
    // A row is a finger's tap high, however short its lines, and holds its
    // lines as drawn, however the phone's sizes wrap them; a row with no
    // height is folded away.
    if (height > 0) {
        height = std::max(height, kt::Engine::kMinTapSize);
        // Measured at the label's own width in BuildFAQ, the row less kTextInset, so that the
        // lines are counted where they really wrap. Half the inset is added as room above and
        // below them.
        if (const kt::Text* label = row->GetInChildren<kt::Text>())
            height = std::max(height, kt::TextHeight(*label, kRowWidth - kTextInset) + kTextInset / 2);
    }
    // Set before the sum below, which reads this row's size back from its layout.
    row->SetSize(kt::Vec2(kRowWidth, height));
    kt::Element* list = row->Parent();
    auto* column = list ? list->Get<kt::VerticalLayout>() : nullptr;
    if (!column) return;
    // Starts with the padding at both ends. With the padding of 8 and the spacing of 16 set in
    // BuildFAQ, three rows of 100 make 16 + 300 + 32 = 348.
    float total = 2 * column->padding.y;
    int shown = 0;
    for (int k = 0; k < list->ChildCount(); ++k)
        if (list->Child(k)->ActiveSelf()) {
            total += list->Child(k)->Layout().size.y;
            ++shown;
        }
    // Gaps lie between rows, so there is one fewer than rows; with none shown the test keeps a
    // negative gap out of the sum.
    if (shown > 1) total += (shown - 1) * column->spacing;
    list->SetSize(kt::Vec2(list->Layout().size.x, total));
    if (kt::Element* viewport = list->Parent())
        if (auto* view = viewport->Get<kt::ScrollView>()) view->ScrollBy(0);
}

namespace {

constexpr float kHeaderHeight = 300;
constexpr float kListTop = kHeaderHeight + 20;

}  // namespace

void BuildFAQ(kt::Element* root) {
    using kt::RectLayout;
    using kt::Vec2;
    root->SetLayout(RectLayout::Fill());
    auto* faq = root->Add<FAQ>();
    Bleeding(AddBox(root, "Background", RectLayout::Fill(), palette::cream));
    CloseOnBack(root, [faq] { faq->CloseFAQ(); });

    kt::Element* bar = Bleeding(AddBox(root, "Header", RectLayout::At(621, kHeaderHeight / 2, 1242, kHeaderHeight),
                                       palette::navy),
                                kt::Image::Left | kt::Image::Top | kt::Image::Right)
                           ->element;
    AddPicture(bar, "Icon", RectLayout::At(110, 120, 110, 110), "icon_faq", palette::gold)->raycastTarget = false;
    // Header and hint stay empty until Initialize knows the language.
    faq->header = AddLabel(bar, "header", RectLayout::At(621, 120, 860, 110), "", 64, palette::white, true);
    faq->hint = AddLabel(bar, "hint", RectLayout::At(621, 232, 1100, 70), "", 42, palette::gold);
    SetSpokenName(AddIconButton(bar, "CloseFAQ", RectLayout::At(1130, 120, 160, 160), "icon_close", palette::red,
                                [faq] { faq->CloseFAQ(); })
                      ->element,
                  TextId::CloseSpoken);

    RectLayout area = RectLayout::Fill();
    // The fill is made 320 shorter, which takes 160 off each end, then moved down by 160: the top
    // edge comes to 320, just below the header, and the bottom edge back to the screen's end.
    area.size = Vec2(0, -kListTop);
    area.position = Vec2(0, kListTop / 2);
    kt::Element* list = AddScrollArea(root, area, "buttonListContent").content;
    auto* column = list->Add<kt::VerticalLayout>();
    column->spacing = 16;
    column->padding = Vec2(0, 8);
    column->expandWidth = false;
    faq->buttonListContent = list;

    for (int i = 0; i < 13; ++i) {
        // The name is what IndexOf reads back. The height of 60 is a start value that SetRowHeight
        // replaces.
        kt::Element* row =
            AddBox(list, std::to_string(i), RectLayout::At(0, 0, FAQ::kRowWidth, 60), palette::white, 20)->element;
        row->tag = "Question";
        RectLayout inside = RectLayout::Fill();
        // Narrower than the row by the inset but as tall as it, so the label follows the row's
        // height as it opens and closes.
        inside.size = Vec2(-FAQ::kTextInset, 0);
        // Sized so that the widest line of either language fits the row
        // unwrapped and every row holds its lines at the table's height.
        AddLabel(row, "Text", inside, "", 38, palette::navy, true, kt::TextAlign::Left);
        row->Add<kt::Button>()->Bind([faq] { faq->SwitchText(); });
    }
}
