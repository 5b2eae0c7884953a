/*
 * Runs a cash counter whose state is split: the sum lives in totalCash, the note counts only in
 * the texts of the rows. A tap goes to ChangeCash, which finds its row from the engine's current
 * selection, and ExitPressed clears both parts together so that they still agree at the next
 * opening.
 */
#include "EG1.h"

#include <cstdlib>
#include <string>

#include "../engine/Element.h"
#include "../engine/Engine.h"
#include "../engine/Text.h"
#include "../prefs/PrefsManager.h"
#include "../shell/AudioManager.h"
#include "../shell/SceneLoader.h"
#include "../shell/TemplateKit.h"

using kt::Element;

void EG1::Awake() { engine().Fill(audioManager, prefsManager); }

void EG1::OnEnable() {
    const bool english = prefsManager->english;
    if (title) title->Set(english ? "CASH COUNTER" : "KAUNTER WANG TUNAI");
    if (totalLabel) totalLabel->Set(english ? "TOTAL" : "JUMLAH");
    if (exitLabel) exitLabel->Set(english ? "EXIT" : "KELUAR");
    WriteTotal();
    // Saved before the night colour replaces them, so that OnDisable can put them back.
    screenBackdrop = engine().BackdropPicture();
    screenBackdropColor = engine().BackdropColor();
    engine().SetBackdrop("", palette::night);
}

void EG1::OnDisable() { engine().SetBackdrop(screenBackdrop, screenBackdropColor); }

void EG1::WriteTotal() {
    if (totalText) totalText->Set("RM" + std::to_string(totalCash));
}

void EG1::ChangeCash(int value) {
    audioManager->NextPreviousPressed();
    Element* button = engine().currentSelection.get();
    Element* row = button ? button->Parent() : nullptr;
    kt::Text* count = row ? row->GetInChildren<kt::Text>() : nullptr;
    if (!count) return;
    const int held = count->Get().empty() ? 0 : std::atoi(count->Get().c_str());
    // No one holds fewer than no notes.
    if (value < 0 && held <= 0) return;
    engine().Log(row->name);
    // Only the sign of value moves the count: -50 takes one note off the row and RM50 off the
    // total.
    count->Set(std::to_string(value < 0 ? held - 1 : held + 1));
    totalCash += value;
    WriteTotal();
}

void EG1::ExitPressed() {
    audioManager->NextPreviousPressed();
    engine().Log("Total Cash: " + std::to_string(totalCash));
    sceneLoader->endGame = false;
    totalCash = 0;
    // The rows are expected under the first child, each with its count as the text GetInChildren
    // finds.
    if (Element* notes = element->Child(0))
        for (int i = 0; i < notes->ChildCount(); ++i)
            if (kt::Text* count = notes->Child(i)->GetInChildren<kt::Text>()) count->Set("0");
    WriteTotal();
    element->SetActive(false);
    sceneLoader->ResetCircle();
}
