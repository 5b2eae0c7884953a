/*
 * Runs a list of questions whose rows unfold and fold in place. A row's name gives its index into
 * the texts and height tables, and its tag says which state it is in, so a tap needs no other
 * record: SwitchText reads the tag, changes the text, then resizes the row. Every resize goes
 * through SetRowHeight, which also refits the list around the rows. BuildFAQ makes the rows empty,
 * and Initialize fills them once the managers are there.
 */
#include "FAQ.h"

#include <algorithm>

#include "../../base/Reflow.h"
#include "../../engine/Button.h"
#include "../../engine/Engine.h"
#include "../../engine/GridLayout.h"
#include "../../engine/Image.h"
#include "../../engine/ScrollView.h"
#include "../../engine/Text.h"
#include "../../engine/TextMetrics.h"
#include "../prefs/PrefsManager.h"
#include "../kit/AudioManager.h"
#include "../kit/Bilingual.h"
#include "../kit/BackCloses.h"
#include "../kit/TemplateKit.h"
#include "NameNumber.h"

// The height of each question's and each answer's lines, by Language.
const std::array<std::array<float, 13>, 2> FAQ::questionHeights = {{
    {60, 120, 60, 60, 60, 60, 60, 120, 120, 180, 60, 120, 120},
    {60, 180, 60, 60, 120, 60, 120, 120, 120, 240, 120, 120, 120},
}};

const std::array<std::array<float, 13>, 2> FAQ::answerHeights = {{
    {60, 60, 60, 180, 120, 60, 60, 60, 60, 120, 120, 120, 120},
    {120, 120, 60, 240, 120, 60, 120, 60, 60, 180, 180, 120, 120},
}};

// Has to run before Initialize, which reads prefsManager without checking it.
void FAQ::Awake() {
    engine().Fill(audioManager, prefsManager);
}

// A name that is no whole number is already -1 from NameNumber, and 13 or more becomes -1 here.
// Callers test for a negative result before they index the 13-entry tables.
int FAQ::IndexOf(const kt::Element* row) {
    const int i = NameNumber(row);
    return i < 13 ? i : -1;
}

// Writes the questions in the language in force and gives each row its folded height. Rows without
// a usable index or label are skipped. The tags are left alone, so it expects rows that are still
// tagged "Question".
void FAQ::Initialize() {
    const Language language = prefsManager->LanguageInForce();
    const size_t lang = static_cast<size_t>(language);
    if (header) ShowText(header->element, TextId::QuestionsAnswers);
    if (hint) ShowText(hint->element, TextId::FaqHint);
    kt::Element* list = buttonListContent.get();
    if (!list) return;
    for (int k = 0; k < list->ChildCount(); ++k) {
        kt::Element* row = list->Child(k);
        const int i = IndexOf(row);
        kt::Text* label = row->GetInChildren<kt::Text>();
        if (i < 0 || !label) continue;
        label->Set(kt::Reflow(TextOf(TextId::FaqQuestion, language, i)));
        SetRowHeight(row, questionHeights[lang][i]);
    }
}

// The language is read at each tap. Unfolding appends to the text already shown, while folding
// writes the question anew rather than cutting the answer off.
void FAQ::SwitchText() {
    kt::Element* row = engine().currentSelection.get();
    const int i = row ? IndexOf(row) : -1;
    kt::Text* label = row ? row->GetInChildren<kt::Text>() : nullptr;
    if (i < 0 || !label) return;
    audioManager->FaqRulesPressed();
    const Language language = prefsManager->LanguageInForce();
    const size_t lang = static_cast<size_t>(language);
    const float question = questionHeights[lang][i];
    float height;
    if (row->tag == "Question") {
        label->Set(label->Get() + kt::Reflow(TextOf(TextId::FaqAnswer, language, i)));
        // The answer table holds the answer's lines alone, so the question's height is added:
        // English row 3 gives 180 + 60 = 240. SetRowHeight may still raise this.
        height = answerHeights[lang][i] + question;
        row->tag = "Answer";
    } else if (row->tag == "Answer") {
        label->Set(kt::Reflow(TextOf(TextId::FaqQuestion, language, i)));
        height = question;
        row->tag = "Question";
    } else {
        engine().Warn(language == Language::Eng ? "true: Switch(tag)" : "false: Switch(tag");
        // With an unknown tag the text and tag stay as they are, and height 0 passes by the
        // minimum in SetRowHeight, so the row folds away.
        height = 0;
    }
    SetRowHeight(row, height);
}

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
        // Measures the label's present text, so callers set the text first. The text is wrapped at
        // 1134 - 44 = 1090 units, and half the inset, 22, is added as room above and below.
        if (const kt::Text* label = row->GetInChildren<kt::Text>())
            height = std::max(height, kt::TextHeight(*label, kRowWidth - kTextInset) + kTextInset / 2);
    }
    row->SetSize(kt::Vec2(kRowWidth, height));
    kt::Element* list = row->Parent();
    auto* column = list ? list->Get<kt::VerticalLayout>() : nullptr;
    if (!column) return;
    // Repeats the sum of the column layout: padding at both ends, the heights of the active rows
    // and a gap between neighbours. Thirteen rows of 160 with padding 8 and spacing 16 give 16 +
    // 2080 + 192 = 2288. Hidden rows add neither height nor gap.
    float total = 2 * column->padding.y;
    int shown = 0;
    for (int k = 0; k < list->ChildCount(); ++k)
        if (list->Child(k)->ActiveSelf()) {
            total += list->Child(k)->Layout().size.y;
            ++shown;
        }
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
    faq->header = AddLabel(bar, "header", RectLayout::At(621, 120, 860, 110), "", 64, palette::white, true);
    faq->hint = AddLabel(bar, "hint", RectLayout::At(621, 232, 1100, 70), "", 42, palette::gold);
    SetSpokenName(AddIconButton(bar, "CloseFAQ", RectLayout::At(1130, 120, 160, 160), "icon_close", palette::red,
                                [faq] { faq->CloseFAQ(); })
                      ->element,
                  TextId::CloseSpoken);

    RectLayout area = RectLayout::Fill();
    // Shrinks the filled area by 320 and moves it down by half of that, so its top sits 20 below
    // the header and its bottom stays at the screen's end.
    area.size = Vec2(0, -kListTop);
    area.position = Vec2(0, kListTop / 2);
    kt::Element* list = AddScrollArea(root, area, "buttonListContent").content;
    auto* column = list->Add<kt::VerticalLayout>();
    column->spacing = 16;
    column->padding = Vec2(0, 8);
    // Rows keep the fixed width that SetRowHeight gives them.
    column->expandWidth = false;
    faq->buttonListContent = list;

    // The name is what IndexOf reads back and the tag is what SwitchText branches on, so both are
    // needed for a row to work. The height of 60 is a start value that Initialize replaces.
    for (int i = 0; i < 13; ++i) {
        kt::Element* row =
            AddBox(list, std::to_string(i), RectLayout::At(0, 0, FAQ::kRowWidth, 60), palette::white, 20)->element;
        row->tag = "Question";
        RectLayout inside = RectLayout::Fill();
        // Takes 22 units off each side of the row.
        inside.size = Vec2(-FAQ::kTextInset, 0);
        // Sized so that the widest line of either language fits the row
        // unwrapped and every row holds its lines at the table's height.
        AddLabel(row, "Text", inside, "", 38, palette::navy, true, kt::TextAlign::Left);
        row->Add<kt::Button>()->Bind([faq] { faq->SwitchText(); });
    }
}
