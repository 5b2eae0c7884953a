/*
 * Deals the X cards: it waits a random gap, pops up a card not drawn recently and starts the next
 * gap when that card is closed. Timing runs on named invokes, StartCountdown leading to
 * ActivateActionCard, and on MinimizeActionCard and OpenReminder while a card is up. A card
 * shrinks after a second unless it is tapped, a tap opens it and another closes it. The flags
 * actionCardActive and cardMaximized, with the last entry of actionCardList, describe the card on
 * show; Capture and Resume carry that state, or the time left, across a saved game.
 */
#include "ActionCard.h"

#include <algorithm>

#include "../engine/Animator.h"
#include "../engine/Engine.h"
#include "../base/FloatFormat.h"
#include "../engine/SoundSource.h"
#include "../prefs/GameKeeper.h"
#include "../prefs/PrefsManager.h"
#include "../shell/AudioManager.h"
#include "../shell/BackCloses.h"
#include "../shell/PrefabManager.h"
#include "../shell/SceneLoader.h"
#include "../shell/UIManager.h"

using namespace kt;

namespace {

// Times are in seconds. The first wait comes before the first random gap, not in place of it.
constexpr float kFirstWait = 300;
constexpr float kRestartGapMin = 90;
constexpr float kRestartGapMax = 180;
constexpr float kRetryWhileNews = 10;
constexpr float kMinimizeAfter = 1;
constexpr float kReminderAfter = 1.2f;
// The closed card stays this long so that its closing animation can be seen before it is
// destroyed.
constexpr float kDestroyAfterClose = 0.7f;

}  // namespace

ActionCard::ActionCard() {
    titleBM = "\u2022   KAD X   \u2022";
    titleEng = "\u2022   X CARD   \u2022";
    reminderEngA =
        "When an 'X CARD' pops up, the current player opens it and follow its instructions only AFTER player "
        "completes any current transaction";
    reminderEngB =
        "When an 'X CARD' pops up before the current player rolls the dice, player needs to first open it and "
        "follow its instruction (player misses ONE turn if the instruction is \"Go to jail\")";
    reminderBMA =
        "Apabila 'Kad X' muncul pada giliran pemain semasa, pemain tersebut perlu membukanya dan mengikuti arahan "
        "SELEPAS dia menyelesaikan segala transaksi";
    reminderBMB =
        "Apabila 'Kad X' muncul sebelum giliran pemain semasa melemparkan dadu, pemain perlu membukanya dan "
        "mengikuti arahan (Pemain terlepas SATU giliran jika arahan adalah \"Langsung ke penjara\").";
    // A card is known by its index alone, in the draw history and in saved games. Both decks must
    // keep the same order and have kDeckSize entries; moving a card would change what an older
    // record shows.
    actionCardEng = {
        "You went exploring. Go forward to the nearest unowned land.",
        "Big Bully! Choose a victim. The victim surrenders either a title deed card without houses/hotel OR a house.",
        "Teleportation zone! Exchange your token position with any player (except the player in jail).",
        "It is your birthday! Every player gives RM100 to you.",
        "Oh no! Your properties are hit by a landslide. Remove any 2 houses and give back to the bank.",
        "You inherited 2 family houses. Take 2 houses from the bank and place on any of your land.",
        "You got into an accident, receive an insurance claim of RM800 from the bank.",
        "Lucky Draw! With your eyes closed, pick one piece of money note from any player.",
        "Money comes! Every player place RM200 in the middle of the board and whoever stopover first exactly on "
        "\u2018START\u2019 space will take all.",
        "Your properties are under renovation. No rental fees are to be collected until your next turn.",
        "You organised an Open House. Give RM100 to each player as a door gift.",
        "You are caught speeding. Fine RM200.",
        "You have been hospitalized, you miss your turn.",
        "You control the game! Throw the dice for the next player.",
        "Pick a player to exchange a \"Title Deed\" with. Both players make their own choice.",
        "Aha! You\u2019re caught bribing, go to jail.",
        "This is crazy! Give your next rental collection to the next player.",
        "Nothing happened. Just kidding!",
    };
    actionCardBM = {
        "Anda sedang mengembara, gerak ke hadapan ke tanah yang belum dimiliki.",
        "Pembuli! Pilih seorang mangsa. Mangsa perlu menyerahkan sama ada kad SURAT HAKMILIK tanpa rumah/hotel ATAU "
        "sebuah rumah.",
        "Zon teleportasi! Tukar kedudukan token anda dengan mana-mana pemain kecuali pemain yang berada di dalam "
        "penjara.",
        "Hari jadi anda! Setiap pemain memberi anda RM100.",
        "Oh tidak! Hartanah anda dilanda tanah runtuh. Alihkan mana-mana 2 buah rumah anda dan serahkan kepada bank.",
        "Anda mewarisi 2 buah rumah pusaka. Ambil 2 buah rumah dari bank dan letak dimana-mana tanah yang anda "
        "miliki.",
        "Menerima tuntutan insurans sebanyak RM800 daripada Bank kerana kemalangan",
        "Cabutan bertuah! Dengan mata tertutup, pilih sehelai nota wang dari mana-mana pemain.",
        "Rezeki! Setiap pemain meletakkan RM200 di atas papan permainan dan sesiapa mendarat di petak \u2018MULA\u2019 "
        "akan mendapat keseluruhan wang.",
        "Hartanah anda sedang diubah suai. Tiada sebarang kutipan sewa sehingga giliran anda yang seterusnya.",
        "Anda menganjurkan Rumah Terbuka, beri RM100 kepada setiap pemain sebagai cenderahati.",
        "Denda RM200 kerana memandu melebihi had laju.",
        "Anda telah dimasukkan ke hospital, anda terlepas giliran anda.",
        "Anda sedang mengawal permainan! Lemparkan dadu untuk pemain seterusnya.",
        "Pilih seorang pemain untuk bertukar \"Surat Hakmilik\" dengannya. Kedua-dua pemain boleh membuat pilihan "
        "masing-masing.",
        "Aha! Anda ditangkap kerana memberi rasuah, langsung ke penjara.",
        "Ini gila! Beri kutipan sewa anda seterusnya kepada pemain seterusnya.",
        "Tiada apa-apa berlaku. Bergurau saja!",
    };
}

void ActionCard::Awake() {
    engine().Fill(sceneLoader, audioManager, prefabManager, prefsManager, uiManager);
}

// With the tutorial on, no clock is started here. Otherwise the first wait is followed by a full
// random gap, so with up to four players the first card comes 300 + 180 to 300 + 300 seconds in,
// unless the restarted flag shortens the gap.
void ActionCard::Start() {
    DetermineGap();
    if (!prefsManager->wizard) {
        xCardGap = kFirstWait;
        Invoke("StartCountdown", kFirstWait, [this] { StartCountdown(); });
    }
}

// Fewer players get longer gaps. This has to run before StartCountdown, which draws from these
// limits.
void ActionCard::DetermineGap() {
    if (prefsManager->playerNum < 5) {
        minGap = 180;
        maxGap = 300;
    } else {
        minGap = 120;
        maxGap = 240;
    }
}

void ActionCard::StopClock() {
    // The pending waits must be checked before they are cancelled. clockStopped is set only if a
    // countdown was really running, and StartCountdown clears it. The cancel also drops a pending
    // shrink or reminder.
    if (IsInvoking("StartCountdown") || IsInvoking("ActivateActionCard")) clockStopped = true;
    CancelInvoke();
}

void ActionCard::StartCountdown() {
    clockStopped = false;
    // Dropping both waits first leaves a single countdown running, however this was reached: from
    // the first wait, after a closed card or by a direct call.
    CancelInvoke("StartCountdown");
    CancelInvoke("ActivateActionCard");
    float gap;
    // The restart flag is used up here, so only the first gap after a restart is the shorter 90 to
    // 180 seconds.
    if (sceneLoader->restarted) {
        gap = engine().Random().Range(kRestartGapMin, kRestartGapMax);
        sceneLoader->restarted = false;
    } else {
        gap = engine().Random().Range(minGap, maxGap);
    }
    xCardGap = gap;
    engine().Log("Invoked at StartCountdown with " + ShortestFloat(gap));
    Invoke("ActivateActionCard", gap, [this] { ActivateActionCard(); });
}

void ActionCard::ActivateActionCard() {
    // The card on show (or closing) has started, or will start, the next gap.
    if (actionCard) return;
    engine().Log("AC activated");
    // While a news animation runs the card is put off, not dropped. If the news ends 12 seconds
    // after the first try, the tries at 0 and 10 seconds fail and the card appears at 20.
    if (sceneLoader->situationAnimActive) {
        Invoke("ActivateActionCard", kRetryWhileNews, [this] { ActivateActionCard(); });
        return;
    }
    audioManager->actionCard->Play();
    engine().Device().Vibrate();
    actionCardActive = true;
    cardMaximized = true;
    audioManager->LowerSoundVolume();

    if (!MakeCardView()) return;
    // Drawing needs the text parts that MakeCardView has just found, and the history note below
    // needs the drawn index at the end of the list, so these steps keep their order.
    RandomizeAction();
    Invoke("MinimizeActionCard", kMinimizeAfter, [this] { MinimizeActionCard(); });
    NoteInHistory(engine(), HistoryEvent::Kind::XCard, actionCardList.back());
}

// Creates the card and connects its parts, but neither draws an action nor sets the flags, so a
// new card and a restored one can share it. On failure it returns before changing any member.
bool ActionCard::MakeCardView() {
    Element* card = engine().Instantiate(prefabManager->actionCard, sceneLoader->multiOverlay.get());
    if (!card) return false;  // Instantiate has said what is missing
    actionCard = card;
    uiManager->actionCard = card;
    // Must come before the listener is added, since this is what sets mainButton.
    FindCardParts(card);
    // The handlers act only while their own card is the one on show.
    kt::Ref<Element> shown = card;
    mainButton->AddListener([this, shown] {
        if (shown && shown == actionCard) MaximizeActionCard();
    });
    return true;
}

// An index outside the deck falls back to card 0, so CardText(-1, true) gives the first English
// text instead of reading out of bounds.
const std::string& ActionCard::CardText(int idx, bool english) const {
    const int i = idx >= 0 && idx < kDeckSize ? idx : 0;
    return english ? actionCardEng[i] : actionCardBM[i];
}

GameRecord::XCards ActionCard::Capture() const {
    GameRecord::XCards x;
    x.xCardGap = xCardGap;
    x.recent.assign(actionCardList.begin(), actionCardList.end());
    // A card on show and a running clock exclude each other, because the next gap starts only on
    // closing. A card in its closing animation is no longer active, so the new gap is recorded in
    // its place.
    if (actionCardActive && !actionCardList.empty()) {
        x.shown = actionCardList.back();
        // A card in its first second is about to shrink; it comes back small.
        x.opened = cardMaximized && !IsInvoking("MinimizeActionCard");
        return x;
    }
    // Only one of the two waits can be pending. If neither is, clock and left keep their defaults
    // and Resume starts nothing.
    if (IsInvoking("StartCountdown")) {
        x.clock = GameRecord::XCards::Clock::FirstWait;
        x.left = TimeToInvoke("StartCountdown");
    } else if (IsInvoking("ActivateActionCard")) {
        x.clock = GameRecord::XCards::Clock::Gap;
        x.left = TimeToInvoke("ActivateActionCard");
    }
    return x;
}

void ActionCard::Resume(const GameRecord::XCards& saved) {
    // Clears waits that Start may have begun; otherwise they would run beside the restored ones.
    CancelInvoke();
    xCardGap = saved.xCardGap;
    actionCardList.assign(saved.recent.begin(), saved.recent.end());
    if (saved.shown >= 0) {
        if (!MakeCardView()) return;
        // Must be set before the card is opened below, as MaximizeActionCard returns at once for
        // an inactive card.
        actionCardActive = true;
        AttachTexts(saved.shown);
        if (saved.opened)
            MaximizeActionCard();
        else
            MinimizeActionCard();
        return;
    }
    // The wait goes on with the time that was left, not a fresh gap: a card due in 40 seconds at
    // the time of saving is due 40 seconds after resuming.
    const float left = static_cast<float>(saved.left);
    if (saved.clock == GameRecord::XCards::Clock::FirstWait)
        Invoke("StartCountdown", left, [this] { StartCountdown(); });
    else if (saved.clock == GameRecord::XCards::Clock::Gap)
        Invoke("ActivateActionCard", left, [this] { ActivateActionCard(); });
}

// Relies on the template's child order: child 1 is the information panel and child 2 the card
// body, which holds the front picture, the face and the button in that order. The results are used
// without checks, so a change to the template must be matched here.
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

void ActionCard::RandomizeAction() {
    int32_t idx = engine().Random().Range(0, kDeckSize);
    // Draws again until the index is not among the recent ones. This can end only while
    // kRecentDraws is smaller than kDeckSize; otherwise a full history could rule out the whole
    // deck.
    while (std::find(actionCardList.begin(), actionCardList.end(), idx) != actionCardList.end())
        idx = engine().Random().Range(0, kDeckSize);
    AddToList(idx);
    AttachTexts(idx);
}

// The list runs from oldest to newest. At the limit the oldest entry is dropped, which makes that
// card drawable again, and the newest at the back is the card on show.
void ActionCard::AddToList(int32_t idx) {
    if (actionCardList.size() >= kRecentDraws) actionCardList.erase(actionCardList.begin());
    actionCardList.push_back(idx);
}

// Each index has a space before it, so a list of 3 and 7 gives " 3 7" and an empty one gives an
// empty string.
std::string ActionCard::DebugList() const {
    std::string out;
    for (int32_t idx : actionCardList) {
        out += ' ';
        out += std::to_string(idx);
    }
    return out;
}

// Texts are written once, in the language in force at that moment. The index must lie within the
// deck, as it is used directly, without the fallback of CardText.
void ActionCard::AttachTexts(int32_t idx) {
    const bool english = prefsManager->english;
    engine().Log(english ? "Attaching all English" : "Attaching all BM");
    currentActionText->Set(english ? actionCardEng[idx] : actionCardBM[idx]);
    titleText->Set(english ? titleEng : titleBM);
    reminderTextA->Set(english ? reminderEngA : reminderBMA);
    reminderTextB->Set(english ? reminderEngB : reminderBMB);
    orText->Set(english ? "OR" : "ATAU");
    infoTitle->Set(english ? " X CARD" : "KAD X");
    closeInfo->Set(english ? "CLOSE INFO" : "TUTUP INFO");
    openCard->Set(english ? "OPEN X CARD" : "BUKA KAD X");
}

// Clearing cardMaximized makes the next tap play "Maximize" instead of "Turn". The reminder
// follows a little later, once the card has had time to shrink, and is asked for again with later
// cards until CloseReminder clears the first-time flag.
void ActionCard::MinimizeActionCard() {
    FireTrigger("Minimize");
    cardMaximized = false;
    if (prefsManager->firstTimeActionCard) Invoke("OpenReminder", kReminderAfter, [this] { OpenReminder(); });
}

void ActionCard::OpenReminder() {
    // A card closed while the panel was still due takes its panel with it.
    if (!actionCardActive || !infoParent) return;
    infoParent->FindDeep("Button")->Get<Button>()->AddListener([this] { CloseReminder(); });
    infoParent->SetActive(true);
}

// Clearing the flag ends the reminders for later cards too. CloseActionCard also comes through
// here, so finishing a first card counts as having seen the panel.
void ActionCard::CloseReminder() {
    prefsManager->firstTimeActionCard = false;
    if (infoParent) infoParent->SetActive(false);
}

void ActionCard::MaximizeActionCard() {
    if (!actionCardActive || !mainButton) return;
    // A card opened as it pops up turns over where it stands and stays open
    // until it is closed: it no longer shrinks to the side unread.
    const bool large = cardMaximized;
    CancelInvoke("MinimizeActionCard");
    cardMaximized = true;
    FireTrigger(large ? "Turn" : "Maximize");
    // The button changes its job from opening to closing. With the old listener left in place, one
    // tap would run both.
    mainButton->RemoveAllListeners();
    kt::Ref<Element> shown = actionCard;
    mainButton->AddListener([this, shown] {
        if (shown && shown == actionCard) CloseActionCard();
    });
    // The back key closes the open card as its tap would, unless the card is switched off.
    CloseOnBack(actionCard.get(), [this, shown] {
        if (shown && shown == actionCard && mainButton && mainButton->enabled) CloseActionCard();
    });
    KeepGameIn(engine());
}

void ActionCard::CloseActionCard() {
    if (!actionCardActive || !mainButton) return;
    // The button and the flags are switched off first, so a second tap or a back key press during
    // the closing animation finds nothing to close.
    mainButton->SetInteractable(false);
    actionCardActive = false;
    cardMaximized = false;
    if (prefsManager->firstTimeActionCard) CloseReminder();
    FireTrigger("Close");
    Closing(actionCard.get());
    engine().Destroy(actionCard.get(), kDestroyAfterClose);
    // The next gap counts from the tap, not from the moment the card is gone. Even the shortest
    // gap is far longer than the 0.7 seconds before removal, so the old card is out of the way
    // when the next is due.
    StartCountdown();
    KeepGameIn(engine());
}

// Does nothing without a card or an animator, so callers need not check for either; their state
// changes go ahead without the animation.
void ActionCard::FireTrigger(const std::string& trigger) {
    if (!actionCard) return;
    if (auto* animator = actionCard->Get<Animator>()) animator->SetTrigger(trigger);
}
