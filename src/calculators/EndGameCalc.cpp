#include "EndGameCalc.h"

#include <algorithm>
#include <cctype>

#include "../economy/EconManager.h"
#include "../platform/Button.h"
#include "../platform/Element.h"
#include "../platform/Engine.h"
#include "../platform/Image.h"
#include "../platform/Text.h"
#include "../prefs/PrefsManager.h"
#include "../shell/AudioManager.h"
#include "../shell/SceneLoader.h"
#include "../shell/TemplateKit.h"
#include "../shell/UIManager.h"
#include "../xcards/ActionCard.h"
#include "PCalc.h"
#include "SC2.h"
#include "TokenChoice.h"
#include "TokenColors.h"
#include "templates/EndGameArt.h"

using kt::Element;

namespace {

struct KnownColor {
    const char* name;
    int index;
    const char* log;
};
constexpr KnownColor kKnownColors[] = {
    {"green", 2, "Green"}, {"yellow", 5, "Yellow"}, {"red", 3, "Red"},     {"orange", 0, "Orange, switched to black"},
    {"black", 0, "Black"}, {"blue", 1, "Blue"},     {"white", 4, "White"},
};

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

EndGameCalc::EndGameCalc() {
    for (int i = 0; i < 12; ++i) {
        cashHeader[i] = SheetTabSvg(i % 6, i < 6, SheetTab::Cash);
        propertyHeader[i] = SheetTabSvg(i % 6, i < 6, SheetTab::TitleDeeds);
    }
    playerTotals.reserve(6);
}

void EndGameCalc::Awake() { engine().Fill(sceneLoader, uiManager, prefsManager, audioManager); }

void EndGameCalc::Activate() {
    audioManager->PlayPressed();
    if (EconManager* econ = engine().Find<EconManager>()) econ->StopCountdown();
    if (ActionCard* card = engine().Find<ActionCard>()) card->CancelInvoke();
    sceneLoader->endGame = true;
    if (sceneLoader->colorButtons) sceneLoader->colorButtons->SetActive(false);
    // After a normal play no tokens were chosen: the players pick them first.
    if (uiManager->tokenColors.empty() && tokenChoice)
        tokenChoice->Open();
    else
        SpawnPlayerPrefabs();
    if (menuBtn) {
        menuBtn->RemoveAllListeners();
        menuBtn->AddListener([this] {
            audioManager->NextPreviousPressed();
            uiManager->SetupExitPanel();
        });
    }
    if (header) header->SetPicture(prefsManager->english ? engHeader : bmHeader);
    if (hint)
        hint->Set(prefsManager->english ? "Tap your card to count your cash and title deeds"
                                        : "Tekan kad anda untuk mengira wang dan hakmilik anda");
    CheckActionCard();
    // The calculator stays till the screen goes: the bands around the stage take its colour.
    engine().SetBackdrop("", palette::night);
    element->SetActive(true);
}

void EndGameCalc::SpawnPlayerPrefabs() {
    const int lang = prefsManager->english ? 1 : 2;
    for (const std::string& token : uiManager->tokenColors) {
        Element* card = engine().Instantiate(playerCalcPrefab, parentHolder);
        if (!card) continue;
        card->SetName(Lower(token.size() > 3 ? token.substr(3) : ""));
        int index = -1;
        for (const KnownColor& known : kKnownColors)
            if (card->name == known.name) {
                index = known.index;
                engine().Log(known.log);
                break;
            }
        if (index < 0) {
            engine().Warn("Unknown Color " + card->name);
            continue;
        }
        if (PCalc* player = card->Get<PCalc>()) player->SetUp(index, lang);
    }
}

void EndGameCalc::CheckActionCard() {
    ActionCard* card = engine().Find<ActionCard>();
    if (!card || !card->actionCardActive) return;
    if (card->actionCard) engine().Destroy(card->actionCard.get());
    // The card is gone for good; nothing may wait for it to close.
    card->actionCardActive = false;
    card->cardMaximized = false;
}

void EndGameCalc::AdjustValues(int topBar, Element* playerInstance) {
    const bool flags[] = {prefsManager->kotaranPocket,  prefsManager->kotaranClassic, prefsManager->kotaranGrand,
                          prefsManager->kotaranSeaside, prefsManager->kotaranMetro,   prefsManager->kotaranIsle};
    int edition = -1;
    for (int i = 0; i < 6 && edition < 0; ++i)
        if (flags[i]) edition = i;
    if (edition < 0) return;
    if (playerInstance) {
        playerInstance->SetActive(true);
        return;
    }
    PCalc* card = nullptr;
    for (Element* e = engine().currentSelection.get(); e && !card; e = e->Parent()) card = e->Get<PCalc>();
    if (!card || topBar < 0 || topBar >= static_cast<int>(cashHeader.size())) return;
    Element* sheet = engine().Instantiate(playerSC2Prefabs[edition], element);
    if (!sheet) return;
    sheet->SetName(card->element->name);
    if (SC2* assets = sheet->Get<SC2>()) assets->SettingUp(cashHeader[topBar], propertyHeader[topBar], card);
}

void EndGameCalc::Owned(bool add, const std::string& _title, const std::string& _own, int _index) {
    if (add) {
        takenTitles.push_back({_title, _own, _index});
        return;
    }
    auto it = std::find_if(takenTitles.begin(), takenTitles.end(),
                           [&_title](const TakenTitle& t) { return t.titleName == _title; });
    if (it != takenTitles.end()) takenTitles.erase(it);
}

int EndGameCalc::SortByScore(const PlayerTotal& p1, const PlayerTotal& p2) {
    return p1.finalTotal < p2.finalTotal ? -1 : p1.finalTotal > p2.finalTotal ? 1 : 0;
}

void EndGameCalc::SortPlayers() {
    engine().Log("Sorting players");
    playerTotals.clear();
    for (int i = 0; parentHolder && i < parentHolder->ChildCount(); ++i) {
        Element* card = parentHolder->Child(i);
        PCalc* player = card->Get<PCalc>();
        if (!player) continue;
        PlayerTotal total{player->totalValue, card->name, i};
        engine().Log("Adding: " + total.name + ", " + std::to_string(total.finalTotal) + ", " + std::to_string(i));
        playerTotals.push_back(total);
    }
    // A player with nothing left has no rank, even if an earlier finish gave them one.
    auto rankOf = [this](const PlayerTotal& t, const std::string& rank) {
        if (Element* card = parentHolder->Child(t.index))
            if (PCalc* player = card->Get<PCalc>()) player->ShowRank(t.finalTotal > 0 ? rank : "");
    };
    if (playerTotals.size() > 1) {
        engine().Log("Count: " + std::to_string(playerTotals.size()));
        std::stable_sort(playerTotals.begin(), playerTotals.end(),
                         [](const PlayerTotal& a, const PlayerTotal& b) { return SortByScore(a, b) < 0; });
        int rank = 1;
        for (auto it = playerTotals.rbegin(); it != playerTotals.rend(); ++it) {
            rankOf(*it, std::to_string(rank));
            if (it->finalTotal > 0) ++rank;
        }
    } else if (playerTotals.size() == 1) {
        rankOf(playerTotals[0], "1");
    }
}

const std::string& EndGameCalc::TokenMarkerOf(const std::string& owner) const {
    const std::array<const std::string*, tokens::kColorCount> markers = {&blackToken, &blueToken,  &greenToken,
                                                                          &redToken,   &whiteToken, &yellowToken};
    for (int i = 0; i < tokens::kColorCount; ++i)
        if (owner == tokens::kNames[i]) return *markers[i];
    return blackToken;  // orange plays with the black pieces
}

bool EndGameCalc::IsTokenMarker(const Element* e) const {
    const std::string& t = e->templateName;
    return !t.empty() && (t == blackToken || t == blueToken || t == greenToken || t == redToken || t == whiteToken ||
                          t == yellowToken);
}
