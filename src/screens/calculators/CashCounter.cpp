/*
 * Counts a pile of bank notes and shows each row's count and the total. Taps change only `pile`;
 * its `changed` signal then leads to ShowPile, which writes the texts. The screen's backdrop is
 * borrowed while the counter is enabled.
 */
#include "CashCounter.h"

#include <cstdlib>
#include <string>

#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Text.h"
#include "../kit/AudioManager.h"
#include "../kit/Bilingual.h"
#include "../kit/TemplateKit.h"
#include "../prefs/PrefsManager.h"
#include "../shell/SceneLoader.h"

using kt::Element;

void CashCounter::Awake() { engine().Fill(audioManager, prefsManager); }

void CashCounter::OnEnable() {
    if (title) ShowText(title->element, TextId::CashCounterTitle);
    if (totalLabel) ShowText(totalLabel->element, TextId::CashCounterTotal);
    if (exitLabel) ShowText(exitLabel->element, TextId::CashCounterExit);
    WriteTotal();
    // Saved before SetBackdrop replaces it, for OnDisable to put back.
    screenBackdrop = engine().BackdropPicture();
    screenBackdropColor = engine().BackdropColor();
    engine().SetBackdrop("", palette::night);
}

void CashCounter::OnDisable() { engine().SetBackdrop(screenBackdrop, screenBackdropColor); }

void CashCounter::WriteTotal() {
    if (totalText) totalText->Set("RM" + std::to_string(totalCash));
}

void CashCounter::ChangeCash(int value) {
    audioManager->NextPreviousPressed();
    // The sign gives the direction and the size names the row: -50 takes one note from the row of
    // 50.
    const int note = std::abs(value);
    // No one holds fewer than no notes.
    if (pile.Add(pile.RowOf(note), value < 0 ? -1 : 1)) engine().Log(std::to_string(note));
}

void CashCounter::ShowPile(const PileChanged& change) {
    const auto& counts = pile.Counts();
    // A negative `change.row` rewrites all the rows, otherwise just the one that changed.
    for (size_t i = 0; i < countTexts.size() && i < counts.size(); ++i)
        if (countTexts[i] && (change.row < 0 || change.row == static_cast<int>(i)))
            countTexts[i]->Set(std::to_string(counts[i]));
    WriteTotal();
}

void CashCounter::ExitPressed() {
    audioManager->NextPreviousPressed();
    // Logged before Clear, because totalCash refers to the pile's live total.
    engine().Log("Total Cash: " + std::to_string(totalCash));
    sceneLoader->endGame = false;
    pile.Clear();
    element->SetActive(false);
    sceneLoader->ResetCircle();
}
