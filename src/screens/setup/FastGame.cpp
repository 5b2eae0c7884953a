/*
 * Deals different deeds to the players and evens out the hands with cash. NewRandomize does the
 * whole deal at once: it draws the slots, splits them into finalCardList and builds the cards on
 * screen. Each TokenPressed then opens the next hand in order and works out its cash, and the last
 * one turns the next button into the way to the summary. The hand's index ties the card table, the
 * cash lines and the children of showCardsParent together.
 */
#include "FastGame.h"

#include <algorithm>

#include "../../engine/Button.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../kit/AudioManager.h"
#include "../kit/EditionCatalog.h"
#include "../kit/MoneyText.h"
#include "../kit/PrefabManager.h"
#include "../prefs/PrefsManager.h"
#include "../shell/SceneLoader.h"
#include "../shell/UIManager.h"
#include "ModeSelect.h"
#include "templates/DeedCards.h"

using kt::Element;

void FastGame::Awake() {
    engine().Fill(jsonLoad, prefsManager, sceneLoader, prefabManager, audioManager);
}

// The count comes from the panel's buttons (2 to 6); the hands never outgrow
// the table of hands whatever the count says.
int FastGame::PlayerCount() const { return std::clamp(sceneLoader->playerNum, 0, kMaxPlayers); }

int FastGame::MaxCards() {
    // Also sets the hand size that the dealing, drawing and cash steps read, so it has to run
    // before them. Four players get 16 cards, five get 15 and six get 18.
    eachPlayerCard = PlayerCount() < 5 ? 4 : 3;
    return PlayerCount() * eachPlayerCard;
}

void FastGame::NewRandomize() {
    // Comes first, because SpawnCards paints from the loaded deeds.
    jsonLoad->LoadFromJson(prefsManager->kotaranVersion);
    NewRandomizeTD(MaxCards());
    DelegateCards();
    SpawnCards();
}

void FastGame::NewRandomizeTD(int n) {
    for (int i = 0; i < n; ++i) {
        int b;
        do {
            // Draws again until the slot is new. This ends because the largest deal, 18 cards, is
            // below the 22 slots and DelegateCards empties the list after each deal.
            b = engine().Random().Range(0, kDealtDeeds);
        } while (std::find(newHoldingTD.begin(), newHoldingTD.end(), b) != newHoldingTD.end());
        newHoldingTD.push_back(b);
    }
}

void FastGame::DelegateCards() {
    const int k = eachPlayerCard;
    for (int p = 0; p < PlayerCount(); ++p) {
        // Takes the first k slots, which are then erased, so the next player's cards move to the
        // front.
        for (int j = 0; j < k; ++j) finalCardList[p][j] = newHoldingTD[j];
        newHoldingTD.erase(newHoldingTD.begin(), newHoldingTD.begin() + k);
    }
}

void FastGame::SpawnCards() {
    if (!showCardsParent) return;
    const auto& layouts = PlayerCount() >= 5 ? prefabManager->threeCards : prefabManager->fourCards;
    for (int p = 0; p < PlayerCount(); ++p) {
        const int which = engine().Random().Range(0, static_cast<int>(layouts.size()));
        Element* holder = showCardsParent->Child(p);
        Element* layout = holder && !layouts.empty() ? engine().Instantiate(layouts[which], holder) : nullptr;
        if (!layout) continue;
        for (int j = 0; j < eachPlayerCard; ++j)
            if (Element* card = layout->Child(j)) PaintDeedCard(card, jsonLoad->LoadList[finalCardList[p][j]]);
    }
}

void FastGame::TokenPressed() {
    audioManager->NextPreviousPressed();
    cardsOpened += 1;
    kt::Button* next = modeSelect->nextPlayerButton ? modeSelect->nextPlayerButton->Get<kt::Button>() : nullptr;
    // At the last player's press the button drops its old action, opens the summary instead and
    // takes over the picture of nextButton.
    if (cardsOpened == PlayerCount() && next) {
        next->RemoveAllListeners();
        next->AddListener([this] { OpenFinalCheck(); });
        kt::Image* from = modeSelect->nextButton ? modeSelect->nextButton->GetInChildren<kt::Image>() : nullptr;
        if (auto* to = next->element->Get<kt::Image>(); from && to) to->SetPicture(from->Picture());
    }

    Element* token = engine().currentSelection.get();
    kt::Image* picture = token ? token->Get<kt::Image>() : nullptr;
    const std::string name = picture ? picture->Picture() : "";
    if (UIManager* ui = sceneLoader->uiManager) ui->tokenColors.push_back(name);
    engine().Log("Added " + name);

    // cardsOpened counts from 1 and hands from 0, so the third press opens hand 2.
    const int p = cardsOpened - 1;
    if (Element* hand = showCardsParent ? showCardsParent->Child(p) : nullptr) {
        // The hand keeps the token's picture name, and FinalCheck reads it back from there.
        if (auto* image = hand->Get<kt::Image>()) image->SetPicture(name);
        hand->SetActive(true);
    }
    CashBalance(p);

    if (modeSelect->reminderParent) modeSelect->reminderParent->SetActive(false);
    // A token that is taken disappears, so the next player can't press it.
    if (token) token->SetActive(false);
    if (showCardsParent) showCardsParent->SetActive(true);
}

std::string FastGame::CashLine(int64_t balance) {
    return balance < 0 ? "- RM " + GroupThousands(-balance) : "+ RM " + GroupThousands(balance);
}

void FastGame::CashBalance(int p) {
    if (p < 0 || p >= PlayerCount()) return;
    int64_t sum = 0;
    for (int j = 0; j < eachPlayerCard; ++j) sum += jsonLoad->LoadList[finalCardList[p][j]].purchase;
    // Cash and deeds together come to 15000 with fewer than five players, otherwise to 10000. Five
    // players and deeds worth 3600 give 6400, shown as "+ RM 6,400"; deeds above the total give a
    // negative balance.
    const int64_t balance = (PlayerCount() < 5 ? 15000 : 10000) - sum;
    const std::string line = CashLine(balance);
    if (cashBalance) cashBalance->Set(line);
    // Added in the order of the presses, so entry p belongs to hand p.
    finalCashBalance.push_back(line);
}

void FastGame::OpenFinalCheck() {
    audioManager->NextPreviousPressed();
    modeSelect->OpenCover();
    sceneLoader->OpenNext(3, 4, 0);
    // The summaries start at two players: two use entry 0, six use entry 4.
    const int entry = PlayerCount() - 2;
    const auto& summaries = prefabManager->finalCheck;
    if (entry >= 0 && entry < static_cast<int>(summaries.size()) && modeSelect->finalCheckParent)
        engine().Instantiate(summaries[entry], modeSelect->finalCheckParent.get());
}
