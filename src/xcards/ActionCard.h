#pragma once
// The X-card clock and deck of the Game screen: raises an action card at
// random moments, shrinks it to a small card, opens it on a tap and closes it
// on the next one (or the back key). A card tapped as it pops up opens where
// it is and does not shrink. There is one clock and at most one card: StartCountdown()
// replaces whatever activation is pending, and no card is raised while one
// exists (its closing starts the next gap).
//
// Overlays that cover the game stop the clock while they are open:
//
//   card->StopClock();                        // on opening
//   if (card->clockStopped && !card->actionCard) {
//       sceneLoader->restarted = true;        // on closing: the short gap
//       card->StartCountdown();
//   }
//
// so that an overlay restarts only a clock that an overlay stopped.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "../engine/Button.h"
#include "../engine/Component.h"
#include "../engine/Element.h"
#include "../engine/Image.h"
#include "../engine/Object.h"
#include "../engine/Text.h"
#include "../game/GameRecord.h"

class SceneLoader;
class AudioManager;
class PrefabManager;
class PrefsManager;
class UIManager;

class ActionCard : public kt::Component {
public:
    static constexpr bool kFindable = true;
    static constexpr int kDeckSize = 18;
    static constexpr size_t kRecentDraws = 10;

    SceneLoader* sceneLoader = nullptr;
    AudioManager* audioManager = nullptr;
    PrefabManager* prefabManager = nullptr;
    PrefsManager* prefsManager = nullptr;
    UIManager* uiManager = nullptr;

private:
    float minGap = 180;
    float maxGap = 300;

public:
    float xCardGap = 0;
    bool actionCardActive = false;
    bool cardMaximized = false;
    // A running clock was stopped by an overlay and not started since.
    bool clockStopped = false;
    kt::Ref<kt::Element> actionCard;
    kt::Ref<kt::Element> infoParent;

private:
    std::string titleBM;
    std::string titleEng;
    std::string reminderEngA;
    std::string reminderEngB;
    std::string reminderBMA;
    std::string reminderBMB;

public:
    kt::Ref<kt::Text> currentActionText;
    kt::Ref<kt::Text> titleText;
    kt::Ref<kt::Text> reminderTextA;
    kt::Ref<kt::Text> reminderTextB;
    kt::Ref<kt::Text> orText;
    kt::Ref<kt::Text> infoTitle;
    kt::Ref<kt::Text> closeInfo;
    kt::Ref<kt::Text> openCard;

private:
    std::array<std::string, kDeckSize> actionCardEng;
    std::array<std::string, kDeckSize> actionCardBM;
    std::vector<int32_t> actionCardList;

public:
    kt::Ref<kt::Button> mainButton;
    kt::Ref<kt::Image> frontCardImg;

    ActionCard();
    void Awake() override;
    void Start() override;

    void DetermineGap();
    // Cancels every timed call (a card on show stays and keeps working).
    void StopClock();
    void StartCountdown();
    void ActivateActionCard();
    void RandomizeAction();
    void AddToList(int32_t idx);
    std::string DebugList() const;
    void AttachTexts(int32_t idx);
    void MinimizeActionCard();
    void OpenReminder();
    void CloseReminder();
    void MaximizeActionCard();
    void CloseActionCard();

    // The instruction of deck entry `idx` in one language.
    const std::string& CardText(int idx, bool english) const;
    // The clock, the draw memory and the card on show, for a game kept while
    // the app is closed; Resume puts them back without a new sound or buzz.
    // A stopped clock stays stopped: whoever stopped it starts it again.
    GameRecord::XCards Capture() const;
    void Resume(const GameRecord::XCards& saved);

private:
    bool MakeCardView();
    void FindCardParts(kt::Element* card);
    void FireTrigger(const std::string& trigger);
};
