/*
 * Lets the players pick tokens one after another, then hands over to the end-game cards. Open fits
 * the token buttons to the classic pictures, TokenPressed adds the tapped picture to the UI
 * manager's tokenColors, and Finish runs once enough are chosen or Done is pressed. The length of
 * that shared list serves as both the count so far and the turn, so it has to be empty when Open
 * runs.
 */
#include "TokenChoice.h"

#include "../../engine/Button.h"
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/Text.h"
#include "../kit/AudioManager.h"
#include "../kit/Bilingual.h"
#include "../kit/PrefabManager.h"
#include "../prefs/GameKeeper.h"
#include "../prefs/PrefsManager.h"
#include "../shell/UIManager.h"
#include "EndGameCalc.h"
#include "TokenColors.h"

void TokenChoice::Awake() { engine().Fill(endGameCalc, uiManager, prefsManager, prefabManager, audioManager); }

void TokenChoice::Open() {
    const int count = prefsManager->playerNum;
    // A stored count outside 2 to 6 is treated as unknown, which brings up the Done button below.
    playerCount = count >= 2 && count <= 6 ? count : 0;
    const auto& pictures = prefabManager->classicTokens;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const bool used = i < pictures.size();
        tokens[i]->SetActive(used);
        if (!used) continue;
        tokens[i]->SetName(pictures[i]);
        if (auto* image = tokens[i]->Get<kt::Image>()) image->SetPicture(pictures[i]);
        // "ClsBlack": a set's prefix, then the colour.
        const std::string colour = pictures[i].size() > 3 ? pictures[i].substr(3) : pictures[i];
        for (size_t k = 0; k < tokens::kCapitalNames.size(); ++k)
            if (colour == tokens::kCapitalNames[k]) SetSpokenName(tokens[i], TextId::TokenSpoken, k);
    }
    if (doneButton) {
        doneButton->element->SetActive(playerCount == 0);
        doneButton->SetInteractable(false);
    }
    WriteHeader();
    element->SetActive(true);
}

void TokenChoice::WriteHeader() {
    if (!header) return;
    // The number is that of the player whose turn it is: with two tokens chosen, it is 3.
    ShowFilled(header->element, TextId::TokenChoiceHeader, std::to_string(uiManager->tokenColors.size() + 1));
}

void TokenChoice::TokenPressed() {
    audioManager->NextPreviousPressed();
    kt::Element* token = engine().currentSelection.get();
    auto* image = token ? token->Get<kt::Image>() : nullptr;
    if (!image) return;
    uiManager->tokenColors.push_back(image->Picture());
    engine().Log("Added " + image->Picture());
    // A taken token is hidden so that no other player can pick it.
    token->SetActive(false);
    const int chosen = static_cast<int>(uiManager->tokenColors.size());
    // An unknown count is 0, which chosen cannot equal after the push, so such a game ends with
    // the last token or with Done.
    if (chosen == playerCount || chosen == static_cast<int>(tokens.size())) {
        Finish();
        return;
    }
    if (doneButton) doneButton->SetInteractable(chosen >= 2);
    WriteHeader();
}

void TokenChoice::DonePressed() {
    audioManager->NextPreviousPressed();
    Finish();
}

void TokenChoice::Finish() {
    element->SetActive(false);
    endGameCalc->SpawnPlayerPrefabs();
    KeepGameIn(engine());
}
