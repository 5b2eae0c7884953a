#pragma once
// The X cards on the Game screen: shows the card that the clock in
// game/XCardScheduler raises, shrinks it to a small card, opens it on a tap
// and closes it on the next one (or the back key). A card tapped as it pops
// up opens where it is and does not shrink. The component owns the clock and
// keeps one timed call, named for the step it runs, to the clock's next
// deadline; there is one clock and at most one card.
//
// Overlays that cover the game stop the clock while they are open:
//
//   card->StopClock();                        // on opening
//   if (card->clockStopped && !card->actionCard) {
//       card->restarted = true;               // on closing: the short gap
//       card->StartCountdown();
//   }
//
// so that an overlay restarts only a clock that an overlay stopped.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../engine/Button.h"
#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Image.h"
#include "../../engine/Object.h"
#include "../../engine/Text.h"
#include "../../base/Signal.h"
#include "../../game/GameRecord.h"
#include "../../game/Language.h"
#include "../../game/XCardScheduler.h"

class AudioManager;
class PrefabManager;
class PrefsManager;
class Popups;

class ActionCard : public kt::Component {
public:
    static constexpr bool kFindable = true;
    static constexpr int kDeckSize = XCardDeck::kSize;
    static constexpr size_t kRecentDraws = XCardDeck::kRecentDraws;

    AudioManager* audioManager = nullptr;
    PrefabManager* prefabManager = nullptr;
    PrefsManager* prefsManager = nullptr;
    Popups* popups = nullptr;

    // The clock's state as others read it, kept in step with the clock.
    float xCardGap = 0;
    bool actionCardActive = false;
    bool cardMaximized = false;
    // A running clock was stopped by an overlay and not started since.
    bool clockStopped = false;
    // The next start of the clock waits only the short gap.
    bool restarted = false;
    kt::Ref<kt::Element> actionCard;
    kt::Ref<kt::Element> infoParent;
    // Given by the screen: the layer the card pops up in, and whether news is playing (a card waits for its end).
    kt::Ref<kt::Element> cardLayer;
    std::function<bool()> newsOnShow;
    // The screen shows another phone's game: the clock never begins.
    bool viewing = false;

    kt::Ref<kt::Text> currentActionText;
    kt::Ref<kt::Text> titleText;
    kt::Ref<kt::Text> reminderTextA;
    kt::Ref<kt::Text> reminderTextB;
    kt::Ref<kt::Text> orText;
    kt::Ref<kt::Text> infoTitle;
    kt::Ref<kt::Text> closeInfo;
    kt::Ref<kt::Text> openCard;

    kt::Ref<kt::Button> mainButton;
    kt::Ref<kt::Image> frontCardImg;

    ActionCard();
    ~ActionCard() override;
    void Awake() override;
    void Start() override;

    XCardScheduler& Model() { return *clock; }
    const XCardScheduler& Model() const { return *clock; }

    void DetermineGap();
    // Cancels everything pending (a card on show stays and keeps working);
    // StopClock also notes that a running clock was stopped.
    void StopClock();
    void CancelTimedCalls();
    // The pause of the game: nothing falls due, the times left stand still.
    void PauseClock();
    void ResumeClock();
    // The end of the game takes the card on show away for good.
    void RemoveCard();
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
    static const std::string& CardText(int idx, Language language);
    // The clock, the draw memory and the card on show, for a game kept while
    // the app is closed; Resume puts them back without a new sound or buzz.
    // A stopped clock stays stopped: whoever stopped it starts it again.
    GameRecord::XCards Capture() const;
    void Resume(const GameRecord::XCards& saved);

private:
    bool MakeCardView();
    void FindCardParts(kt::Element* card);
    void FireTrigger(const std::string& trigger);
    void Listen();
    void ShowDrawn(int idx);
    void ShowSmall();
    void ShowOpen(bool large);
    void ShowClosed();
    void ShowResumed(int idx, bool open);
    // Runs what fell due, then points the one timed call at the next deadline.
    void RunDue();
    void Reschedule();
    XCardScheduler::Screen ScreenNow() const;
    void TakeRestart(const XCardScheduler::Screen& screen);

    std::unique_ptr<XCardScheduler> clock;
    std::vector<kt::Connection> heard;
};
