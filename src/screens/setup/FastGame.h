#pragma once
// The quick-play deal of the mode selection: as soon as the player count is
// chosen it deals each player a few title deeds of the edition and works out
// the cash that brings every hand to the same total; each player sees their
// hand when they pick a token, and after the last one the summary opens.
// The order of token choice is the order of the hands.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Object.h"
#include "../../engine/Text.h"

class AudioManager;
class EditionCatalog;
class ModeSelect;
class PrefabManager;
class PrefsManager;
class SceneLoader;

class FastGame : public kt::Component {
public:
    // One panel at a time: its summary finds it.
    static constexpr bool kFindable = true;
    static constexpr int kMaxPlayers = 6;
    static constexpr int kMaxCards = 4;
    // Only the ordinary lands, slots 0 to 21, are dealt.
    static constexpr int kDealtDeeds = 22;

    EditionCatalog* jsonLoad = nullptr;
    PrefsManager* prefsManager = nullptr;
    SceneLoader* sceneLoader = nullptr;
    PrefabManager* prefabManager = nullptr;
    AudioManager* audioManager = nullptr;
    ModeSelect* modeSelect = nullptr;
    kt::Text* cashBalance = nullptr;
    kt::Ref<kt::Element> showCardsParent;

private:
    std::vector<int> newHoldingTD;

public:
    std::array<std::array<int, kMaxCards>, kMaxPlayers> finalCardList{};
    std::vector<std::string> finalCashBalance;
    int eachPlayerCard = 0;
    int cardsOpened = 0;

    void Awake() override;

    void NewRandomize();
    void TokenPressed();
    void OpenFinalCheck();
    int MaxCards();
    // The cash line: "+ RM 12,345", or "- RM 1,234" for a negative balance.
    static std::string CashLine(int64_t balance);

private:
    void NewRandomizeTD(int n);
    void DelegateCards();
    void SpawnCards();
    void CashBalance(int p);
    int PlayerCount() const;
};
