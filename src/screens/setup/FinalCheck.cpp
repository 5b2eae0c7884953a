/*
 * Fills the quick game's summary from the FastGame that dealt it. Awake finds that component, and
 * Start copies each hand's token, deeds and cash line to the player icon with the same index.
 */
#include "FinalCheck.h"

#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/Text.h"
#include "../kit/EditionCatalog.h"
#include "../kit/PrefabManager.h"
#include "../prefs/PrefsManager.h"
#include "FastGame.h"
#include "templates/DeedCards.h"

using kt::Element;

namespace {

// The tokens too light for the white "Position" label.
bool NeedsDarkLabel(const std::string& token) {
    // Picture names are compared exactly, so another light token has to be added here to get a
    // black label.
    return token == "ClsWhite" || token == "GrdWhite" || token == "GrdYellow";
}

}  // namespace

void FinalCheck::Awake() {
    engine().Fill(fastGame, prefabManager, prefsManager);
}

void FinalCheck::Start() {
    // Without the deal there is nothing to copy, and the summary stays as it was built.
    if (!fastGame || !fastGame->showCardsParent) return;
    const auto& deeds = fastGame->jsonLoad->LoadList;
    const int players = static_cast<int>(playerIcons.size());
    for (int i = 0; i < players && i < FastGame::kMaxPlayers; ++i) {
        Element* icon = playerIcons[i].get();
        Element* hand = fastGame->showCardsParent->Child(i);
        if (!icon || !hand) continue;
        const std::string token = hand->Get<kt::Image>() ? hand->Get<kt::Image>()->Picture() : "";
        if (auto* image = icon->Get<kt::Image>()) image->SetPicture(token);
        if (NeedsDarkLabel(token))
            if (Element* position = icon->FindChild("Position"))
                if (auto* label = position->Get<kt::Text>()) label->SetColor(kt::Color32(0, 0, 0, 255));
        // An icon's first children are the deed headers and the next one is the cash line: with
        // titledeeds at 4, children 0 to 3 and child 4. The second limit keeps j inside the hand's
        // row of the table.
        for (int j = 0; j < titledeeds && j < FastGame::kMaxCards; ++j)
            if (Element* header = icon->Child(j)) PaintDeedHeader(header, deeds[fastGame->finalCardList[i][j]]);
        if (i < static_cast<int>(fastGame->finalCashBalance.size()))
            if (Element* cash = icon->Child(titledeeds))
                if (auto* label = cash->Get<kt::Text>()) label->Set(fastGame->finalCashBalance[i]);
    }
}
