/*
 * Lays out the cash counting screen and wires it to a CashCounter component on the same element.
 * Each note value gets a row whose minus and plus buttons call ChangeCash with that value,
 * negative or positive. The rows' count texts, the total, the title and the exit caption are
 * handed to the component, which is how it reaches what it has to update.
 */
#include "CashCounter.h"

#include <vector>

#include "../../../engine/Button.h"
#include "../../../engine/Element.h"
#include "../../../engine/Engine.h"
#include "../../../engine/Image.h"
#include "../../../engine/Text.h"
#include "../../kit/TemplateKit.h"
#include "../BankNotes.h"
#include "../CashCounter.h"
#include "NoteRow.h"

using kt::Element;
using kt::RectLayout;

namespace {

constexpr float kRowH = 150, kRowGap = 12;
constexpr float kCoinR = 252;  // a little more than the white circle it covers
constexpr int kRowsAbove = 4;

}  // namespace

void BuildCashCounter(Element* screen, SceneLoader* scene) {
    Bleeding(screen->Add<kt::Image>("", palette::night));
    auto* counter = screen->Add<CashCounter>();
    counter->sceneLoader = scene;
    counter->pile.SetValues(BankNoteValues(screen->engine));

    // The rows sit above and below the middle of the screen, where the coin is.
    Element* notes = AddGroup(screen, "Notes", RectLayout::Fill());
    const float middle = kt::Engine::kStageHeight / 2;
    for (size_t i = 0; i < counter->cashValueList.size(); ++i) {
        const int k = static_cast<int>(i);
        // Rows fill outwards from the coin, 14 units clear of it. Row 3 is centred at middle - 252
        // - 14 - 162 + 12 + 75, that is middle - 341, and row 4 at middle + 341, so the two halves
        // mirror each other.
        const float cy = k < kRowsAbove ? middle - kCoinR - 14 - (kRowsAbove - k) * (kRowH + kRowGap) + kRowGap + kRowH / 2
                                        : middle + kCoinR + 14 + (k - kRowsAbove) * (kRowH + kRowGap) + kRowH / 2;
        const int value = counter->cashValueList[i];
        NoteRow row = AddNoteRow(notes, RectLayout::At(621, cy, 1134, kRowH), value, k, "0");
        // Pushed in list order, so a text's index here is the index of its note in cashValueList.
        counter->countTexts.push_back(row.count);
        row.minus->Bind([counter, value] { counter->ChangeCash(-value); });
        row.plus->Bind([counter, value] { counter->ChangeCash(value); });
    }

    Element* coin = AddDecor(screen, "TotalCoin", RectLayout::At(621, middle, 2 * kCoinR, 2 * kCoinR), "total_coin")->element;
    counter->totalLabel = AddLabel(coin, "TotalLabel", RectLayout::At(kCoinR, kCoinR - 80, 380, 70), "", 50, palette::navy, true);
    counter->totalText = AddLabel(coin, "totalText", RectLayout::At(kCoinR, kCoinR + 30, 420, 120), "RM0", 88, palette::navy, true);
    counter->title = AddLabel(screen, "Title", RectLayout::At(621, 115, 1100, 110), "", 72, palette::gold, true);
    kt::Button* exit = AddTextButton(screen, "ExitPressed", RectLayout::At(621, 2080, 600, 160), "", palette::red,
                                     palette::white, [counter] { counter->ExitPressed(); });
    counter->exitLabel = exit->element->FindChild("Label")->Get<kt::Text>();
}
