#include "TokenChoice.h"

#include <algorithm>

#include "../../engine/Button.h"
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/Text.h"
#include "../kit/AudioManager.h"
#include "../kit/Bilingual.h"
#include "../kit/PrefabManager.h"
#include "../prefs/PrefsManager.h"
#include "TokenColors.h"

void TokenChoice::Awake() { engine().Fill(prefsManager, prefabManager, audioManager); }

void TokenChoice::Open() {
    const int count = prefsManager->playerNum;
    playerCount = count >= 2 && count <= 6 ? count : 0;
    const auto& pictures = prefabManager->classicTokens;
    offered_.assign(tokens.size(), std::string());
    for (size_t i = 0; i < tokens.size(); ++i) {
        const bool used = i < pictures.size();
        tokens[i]->SetActive(used);
        if (!used) continue;
        offered_[i] = pictures[i];
        tokens[i]->SetName(pictures[i]);
        if (auto* image = tokens[i]->Get<kt::Image>()) image->SetPicture(pictures[i]);
        if (const int k = TokenColourIndex(pictures[i]); k >= 0)
            SetSpokenName(tokens[i], TextId::TokenSpoken, static_cast<size_t>(k));
    }
    if (doneButton) {
        doneButton->element->SetActive(playerCount == 0);
        doneButton->SetInteractable(false);
    }
    WriteHeader();
    element->SetActive(true);
}

std::vector<std::string>& TokenChoice::Tokens() { return inPlay ? *inPlay : noTokens_; }

void TokenChoice::WriteHeader() {
    if (!header) return;
    ShowFilled(header->element, TextId::TokenChoiceHeader, std::to_string(Tokens().size() + 1));
}

void TokenChoice::TokenPressed() {
    audioManager->NextPreviousPressed();
    kt::Element* token = engine().currentSelection.get();
    const auto tapped = std::find(tokens.begin(), tokens.end(), token);
    const size_t i = static_cast<size_t>(tapped - tokens.begin());
    if (!token || i >= offered_.size() || offered_[i].empty()) return;
    Tokens().push_back(offered_[i]);
    engine().Log("Added " + offered_[i]);
    token->SetActive(false);
    const int chosen = static_cast<int>(Tokens().size());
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
    chosen.Emit({});
}
