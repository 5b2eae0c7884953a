/*
 * Shows the action card and keeps one timed call in step with the scheduler in `clock`, which
 * holds the times and the card's state. Operations such as PauseClock change the clock and then
 * call Reschedule, which sets the call for the next step; when it fires, RunDue advances the clock
 * and schedules again. The view follows the clock's events: Listen connects them to the Show
 * methods, which build, shrink, open and close the card. Awake has to run first, since it makes
 * the clock.
 */
#include "ActionCard.h"

#include "../../engine/Animator.h"
#include "../../engine/Engine.h"
#include "../../base/FloatFormat.h"
#include "../../engine/SoundSource.h"
#include "../prefs/PrefsManager.h"
#include "../kit/AudioManager.h"
#include "../kit/BackCloses.h"
#include "../kit/Bilingual.h"
#include "../kit/PrefabManager.h"
#include "../shell/SceneLoader.h"
#include "../kit/Popups.h"

using namespace kt;

namespace {

// The time between the "Close" trigger and the card's destruction, which leaves its animation room
// to play.
constexpr float kDestroyAfterClose = 0.7f;

// The timed call is named for the operation whose step it runs.
const char* StepName(XCardScheduler::Step step) {
    switch (step) {
        case XCardScheduler::Step::FirstWait: return "StartCountdown";
        case XCardScheduler::Step::Card: return "ActivateActionCard";
        case XCardScheduler::Step::Shrink: return "MinimizeActionCard";
        case XCardScheduler::Step::Reminder: return "OpenReminder";
        case XCardScheduler::Step::None: break;
    }
    return "";
}

}  // namespace

ActionCard::ActionCard() = default;

ActionCard::~ActionCard() = default;

void ActionCard::Awake() {
    engine().Fill(audioManager, prefabManager, prefsManager, popups);
    clock = std::make_unique<XCardScheduler>(engine().Random());
    Listen();
}

void ActionCard::Listen() {
    XCardScheduler& c = *clock;
    heard.push_back(c.countdownStarted.Connect([this](const XCardScheduler::CountdownStarted& e) {
        engine().Log("Invoked at StartCountdown with " + ShortestFloat(e.gap));
    }));
    heard.push_back(c.cardDue.Connect([this](const XCardScheduler::CardDue&) { engine().Log("AC activated"); }));
    heard.push_back(c.cardDrawn.Connect([this](const XCardScheduler::CardDrawn& e) { ShowDrawn(e.index); }));
    heard.push_back(c.cardShrunk.Connect([this](const XCardScheduler::CardShrunk&) { ShowSmall(); }));
    heard.push_back(c.reminderDue.Connect([this](const XCardScheduler::ReminderDue&) { OpenReminder(); }));
    heard.push_back(c.cardOpened.Connect([this](const XCardScheduler::CardOpened& e) { ShowOpen(e.large); }));
    heard.push_back(c.cardClosed.Connect([this](const XCardScheduler::CardClosed&) { ShowClosed(); }));
    heard.push_back(
        c.cardResumed.Connect([this](const XCardScheduler::CardResumed& e) { ShowResumed(e.index, e.open); }));
    // The one timed call stands still with the clock, so that it reads the times left.
    heard.push_back(c.pauseChanged.Connect([this](const XCardScheduler::PauseChanged& e) {
        if (e.paused)
            HoldInvokes();
        else
            ReleaseInvokes();
    }));
}

void ActionCard::Start() {
    // The player count goes in before Begin, so that the clock has it when the first countdown
    // starts. During the tutorial or while viewing the clock is not begun.
    DetermineGap();
    if (!prefsManager->wizard && !viewing) clock->Begin(engine().Time());
    Reschedule();
}

void ActionCard::DetermineGap() { clock->SetPlayers(prefsManager->playerNum); }

XCardScheduler::Screen ActionCard::ScreenNow() const {
    // With no `newsOnShow` callback set, this counts as no news on show.
    return {newsOnShow && newsOnShow(), static_cast<bool>(actionCard), restarted};
}

// Takes the flag back from the screen that was handed to the clock, so that a restart is
// remembered until StartCountdown or CloseActionCard uses it up.
void ActionCard::TakeRestart(const XCardScheduler::Screen& screen) { restarted = screen.restart; }

// Must follow every change to the clock, because the members copied here and the timed call would
// otherwise be out of date. The old call is cancelled before the new one is set, so two never wait
// at once. The delay is the time left, not the full wait: with 12 left of a longer gap, the new
// call comes after 12.
void ActionCard::Reschedule() {
    xCardGap = clock->Gap();
    actionCardActive = clock->Active();
    cardMaximized = clock->Maximized();
    clockStopped = clock->WasStopped();
    CancelInvoke();
    const XCardScheduler::Step step = clock->NextStep();
    if (step == XCardScheduler::Step::None) return;
    Invoke(StepName(step), static_cast<float>(clock->TimeLeft(engine().Time())), [this] { RunDue(); });
}

void ActionCard::RunDue() {
    XCardScheduler::Screen screen = ScreenNow();
    // The clock gets the time rather than a step and works out itself what is due. Its events
    // change the view, and Reschedule then reads the state they leave.
    clock->AdvanceTo(engine().Time(), screen);
    TakeRestart(screen);
    Reschedule();
}

void ActionCard::StopClock() {
    clock->StopClock();
    Reschedule();
}

void ActionCard::CancelTimedCalls() {
    clock->CancelAll();
    Reschedule();
}

void ActionCard::PauseClock() {
    clock->Pause(engine().Time());
    Reschedule();
}

void ActionCard::ResumeClock() {
    clock->Unpause(engine().Time());
    Reschedule();
}

void ActionCard::RemoveCard() {
    if (!clock->Active()) return;
    // Destroyed at once here, without the "Close" trigger and the delay that ShowClosed uses.
    if (actionCard) engine().Destroy(actionCard.get());
    // The card is gone for good; nothing may wait for it to close.
    clock->Discard();
    Reschedule();
}

void ActionCard::StartCountdown() {
    // The flag is cleared before the clock is called, so one request restarts once and a value set
    // during the call is not wiped.
    const bool restart = restarted;
    restarted = false;
    clock->StartCountdown(engine().Time(), restart);
    Reschedule();
}

void ActionCard::ActivateActionCard() {
    XCardScheduler::Screen screen = ScreenNow();
    clock->Activate(engine().Time(), screen);
    TakeRestart(screen);
    Reschedule();
}

// The sound, the vibration and the lowered volume come even if the card itself cannot be made.
void ActionCard::ShowDrawn(int idx) {
    actionCardActive = true;
    cardMaximized = true;
    audioManager->actionCard->Play();
    engine().Device().Vibrate();
    audioManager->LowerSoundVolume(true);
    if (!MakeCardView()) return;
    AttachTexts(idx);
}

bool ActionCard::MakeCardView() {
    Element* card = engine().Instantiate(prefabManager->actionCard, cardLayer.get());
    if (!card) return false;  // Instantiate has said what is missing
    actionCard = card;
    popups->actionCard = card;
    FindCardParts(card);
    // The handlers act only while their own card is the one on show.
    kt::Ref<Element> shown = card;
    mainButton->AddListener([this, shown] {
        if (shown && shown == actionCard) MaximizeActionCard();
    });
    return true;
}

// An index outside the deck, such as -1 or kDeckSize, gives the text of card 0.
const std::string& ActionCard::CardText(int idx, Language language) {
    return TextOf(TextId::XCardAction, language, idx >= 0 && idx < kDeckSize ? static_cast<size_t>(idx) : 0);
}

GameRecord::XCards ActionCard::Capture() const { return clock->Capture(engine().Time()); }

void ActionCard::Resume(const GameRecord::XCards& saved) {
    clock->Restore(saved, engine().Time());
    Reschedule();
}

// Puts a saved card back without the sound and vibration of a newly drawn one. An open card goes
// through "Maximize" rather than "Turn", and a small one through ShowSmall, which may ask for the
// reminder again.
void ActionCard::ShowResumed(int idx, bool open) {
    if (!MakeCardView()) return;
    actionCardActive = true;
    AttachTexts(idx);
    if (open)
        ShowOpen(false);
    else
        ShowSmall();
}

// Tied to the template's layout: child 1 is the information panel and child 2 the body, which
// holds the front image, the face and the button in that order. The names and indexes looked up
// here must exist in the template, so change both together.
void ActionCard::FindCardParts(Element* card) {
    Element* info = card->Child(1);
    infoParent = info;
    infoTitle = info->Child(0)->Get<Text>();
    reminderTextA = info->FindDeep("A")->Get<Text>();
    reminderTextB = info->FindDeep("B")->Get<Text>();
    orText = info->FindDeep("OR")->Get<Text>();
    closeInfo = info->FindDeep("LeftArwPar")->Child(1)->Get<Text>();
    openCard = info->FindDeep("RightArwPar")->Child(1)->Get<Text>();

    Element* body = card->Child(2);
    frontCardImg = body->Child(0)->Get<Image>();
    Element* face = body->Child(1);
    titleText = face->FindDeep("TopBar")->GetInChildren<Text>();
    currentActionText = face->FindDeep("CurrentAction")->Get<Text>();
    mainButton = body->Child(2)->Get<Button>();
}

void ActionCard::RandomizeAction() { AttachTexts(clock->Deck().Draw(clock->Random())); }

void ActionCard::AddToList(int32_t idx) { clock->Deck().Remember(idx); }

std::string ActionCard::DebugList() const { return clock->Deck().DebugList(); }

// Needs the parts that FindCardParts has looked up, so a card view must have been made first.
void ActionCard::AttachTexts(int32_t idx) {
    engine().Log(LanguageInForce(engine()) == Language::Eng ? "Attaching all English" : "Attaching all BM");
    ShowText(currentActionText->element, TextId::XCardAction, static_cast<size_t>(idx));
    ShowText(titleText->element, TextId::XCardTitle);
    ShowText(reminderTextA->element, TextId::XCardReminder, 0);
    ShowText(reminderTextB->element, TextId::XCardReminder, 1);
    ShowText(orText->element, TextId::XCardOr);
    ShowText(infoTitle->element, TextId::XCardInfoTitle);
    ShowText(closeInfo->element, TextId::XCardCloseInfo);
    ShowText(openCard->element, TextId::XCardOpenCard);
}

void ActionCard::MinimizeActionCard() {
    clock->Shrink(engine().Time());
    Reschedule();
}

void ActionCard::ShowSmall() {
    FireTrigger("Minimize");
    cardMaximized = false;
    // Until the reminder has been closed once, shrinking also asks the clock for it. The
    // Reschedule that follows picks up that step, and it ends in OpenReminder.
    if (prefsManager->firstTimeActionCard) clock->ExplainAfter(engine().Time());
}

void ActionCard::OpenReminder() {
    // A card closed while the panel was still due takes its panel with it.
    if (!clock->Active() || !infoParent) return;
    infoParent->FindDeep("Button")->Get<Button>()->AddListener([this] { CloseReminder(); });
    infoParent->SetActive(true);
}

void ActionCard::CloseReminder() {
    // Cleared even if the panel is not on show: ShowClosed comes through here too, so closing the
    // card also ends the first-time explanation.
    prefsManager->firstTimeActionCard = false;
    if (infoParent) infoParent->SetActive(false);
}

void ActionCard::MaximizeActionCard() {
    if (!clock->Active() || !mainButton) return;
    // Only the clock is told here; the card turns in ShowOpen, when the clock reports it opened.
    clock->Open(engine().Time());
    Reschedule();
}

// A card opened as it pops up turns over where it stands and stays open
// until it is closed: it no longer shrinks to the side unread.
void ActionCard::ShowOpen(bool large) {
    cardMaximized = true;
    FireTrigger(large ? "Turn" : "Maximize");
    if (!mainButton) return;
    // The button has opened the card until now. Without this the next tap would ask to open it
    // again as well as close it.
    mainButton->RemoveAllListeners();
    kt::Ref<Element> shown = actionCard;
    mainButton->AddListener([this, shown] {
        if (shown && shown == actionCard) CloseActionCard();
    });
    // The back key closes the open card as its tap would, unless the card is switched off.
    CloseOnBack(actionCard.get(), [this, shown] {
        if (shown && shown == actionCard && mainButton && mainButton->enabled) CloseActionCard();
    });
}

void ActionCard::CloseActionCard() {
    if (!clock->Active() || !mainButton) return;
    const bool restart = restarted;
    restarted = false;
    clock->Close(engine().Time(), restart);
    Reschedule();
}

void ActionCard::ShowClosed() {
    actionCardActive = false;
    cardMaximized = false;
    // The card stays for a moment while it closes, so its button is switched off first and a
    // second tap does nothing. Until it is destroyed, ScreenNow still reports a card on show.
    if (mainButton) mainButton->SetInteractable(false);
    if (prefsManager->firstTimeActionCard) CloseReminder();
    FireTrigger("Close");
    Closing(actionCard.get());
    engine().Destroy(actionCard.get(), kDestroyAfterClose);
}

void ActionCard::FireTrigger(const std::string& trigger) {
    // Does nothing if the card is gone or has no Animator, so callers need not check.
    if (!actionCard) return;
    if (auto* animator = actionCard->Get<Animator>()) animator->SetTrigger(trigger);
}
