/*
 * Saves the running game to the store and brings it back at a later launch. Awake reads the stored
 * record and may turn it into an offer; ContinueGame opens the Game screen, and GameOpened then
 * puts the record back or starts a fresh history. From there the models' events lead to Note or
 * straight to KeepGame, which captures the whole state anew and writes it over the old record. The
 * flags `hasOffer`, `resuming`, `inGame` and `restoring` decide what is allowed at each stage, so
 * the order in which they change matters.
 */
#include "GameKeeper.h"

#include <algorithm>
#include <cmath>

#include "../../engine/Animator.h"
#include "../../engine/Button.h"
#include "../../engine/Engine.h"
#include "../../game/Calculation.h"
#include "../../game/Economy.h"
#include "../../game/XCardScheduler.h"
#include "HistoryPanel.h"
#include "PrefsManager.h"

using kt::Element;

void KeepGameIn(kt::Engine& engine) {
    if (GameKeeper* keeper = engine.Find<GameKeeper>()) keeper->KeepGame();
}

void NoteInHistory(kt::Engine& engine, HistoryEvent::Kind kind, int value, int previous) {
    if (GameKeeper* keeper = engine.Find<GameKeeper>()) keeper->Note(kind, value, previous);
}

void GameKeeper::Awake() {
    engine().Fill(prefsManager);
    ReadStoredGame();
}

void GameKeeper::OnPageHidden() { KeepGame(); }

void GameKeeper::ReadStoredGame() {
    kt::KeyValueStore& store = engine().Store();
    if (!store.Has(kStoreKey)) return;
    GameRecord record;
    std::string why;
    if (!GameRecord::Read(store.GetString(kStoreKey), record, why)) {
        engine().Warn("Something wrong with the game in progress: " + why + ", starting afresh");
        store.Delete(kStoreKey);
        return;
    }
    // Either way round: a phone whose clock was set back is not a reason to keep a game for ever.
    if (std::fabs(engine().Device().WallClock() - record.savedAt) > kKeepFor) {
        store.Delete(kStoreKey);
        return;
    }
    offer = std::move(record);
    hasOffer = true;
    // The hold is taken at the offer already, not only in play, so a second window started
    // meanwhile finds the game held. DiscardGame or GameClosed lets it go.
    openElsewhere = engine().Device().HeldElsewhere(kHoldName);
    if (!openElsewhere) engine().Device().Hold(kHoldName, true);
}

void GameKeeper::OfferContinue(Element* parent) {
    if (!hasOffer || continuePanel) return;
    Element* panel = host ? host->MakeOffer(parent, openElsewhere) : nullptr;
    if (!panel) return;
    continuePanel = panel;
    // For a game held by another window the panel only informs: Yes and No get no listeners here,
    // and their methods refuse as well.
    if (openElsewhere) return;
    if (Element* yes = panel->FindDeep("Yes"))
        if (auto* button = yes->Get<kt::Button>()) button->AddListener([this] { ContinueGame(); });
    if (Element* no = panel->FindDeep("No"))
        if (auto* button = no->Get<kt::Button>()) button->AddListener([this] { DiscardGame(); });
}

void GameKeeper::CloseContinuePanel() {
    if (!continuePanel) return;
    if (auto* anim = continuePanel->Get<kt::Animator>()) anim->SetTrigger("FadeOut");
    if (Element* body = continuePanel->Child(0))
        for (auto* button : {body->FindDeep("Yes"), body->FindDeep("No"), body->FindDeep("LeaveGameElsewhere")})
            if (button) button->Get<kt::Button>()->SetInteractable(false);
    engine().Destroy(continuePanel.get(), 0.5f);
}

// The Selection screen is passed by: the edition and the players are taken
// as it and the mode selection would have set them.
void GameKeeper::ContinueGame() {
    if (!hasOffer || resuming || openElsewhere || !host) return;
    host->PlayPress();
    host->LoadEdition(offer.edition);
    prefsManager->VersionSwitcher(-1);
    prefsManager->VersionSwitcher(offer.edition);
    prefsManager->playerNum = offer.players;
    host->SetTokens(offer.tokens);
    // Must be set before the Game screen opens: GameOpened restores only if `resuming` and
    // `hasOffer` are both true, which is why the offer is left standing here.
    resuming = true;
    CloseContinuePanel();
    host->OpenScreen("Game");
}

void GameKeeper::DiscardGame() {
    if (!hasOffer || resuming || openElsewhere || !host) return;
    host->PlayPress();
    hasOffer = false;
    engine().Store().Delete(kStoreKey);
    engine().Device().Hold(kHoldName, false);
    CloseContinuePanel();
    host->OpenScreen("Selection");
}

// Neither the stored record nor the hold is touched, because both belong to the window that is
// playing the game.
void GameKeeper::LeaveGameElsewhere() {
    if (!hasOffer || !openElsewhere || !host) return;
    host->PlayPress();
    hasOffer = false;
    CloseContinuePanel();
    host->OpenScreen("Selection");
}

void GameKeeper::GameOpened(const GameModels& models, KeptGameView* view) {
    openedAt = engine().Time();
    view_ = view;
    // The models are connected before the restore, but `inGame` is raised only after it. Events
    // that the restore itself sets off therefore add nothing to the history.
    Hear(models);
    restoring = false;
    if (resuming && hasOffer) {
        Restore(offer);
    } else {
        history.clear();
        playedBefore = 0;
    }
    resuming = false;
    hasOffer = false;
    inGame = !prefsManager->wizard;
    if (inGame) engine().Device().Hold(kHoldName, true);
    // Writes the first record at once, without waiting for an event. If end-game sheets are still
    // to come back, `restoring` holds this back and Restored does it.
    KeepGame();
}

// Joined after the screen's own views, so the screen shows a change before it is kept.
void GameKeeper::Hear(const GameModels& models) {
    heard_.clear();
    models_ = models;
    if (Economy* economy = models.economy) {
        heard_.push_back(economy->conditionChanged.Connect(
            [this](const ConditionChanged& e) { Note(HistoryEvent::Kind::Condition, e.condition); }));
        heard_.push_back(economy->startChanged.Connect(
            [this](const StartChanged& e) { Note(HistoryEvent::Kind::Start, e.value, e.before); }));
    }
    if (XCardScheduler* cards = models.cards) {
        heard_.push_back(cards->cardDrawn.Connect(
            [this](const XCardScheduler::CardDrawn& e) { Note(HistoryEvent::Kind::XCard, e.index); }));
        heard_.push_back(cards->cardOpened.Connect([this](const XCardScheduler::CardOpened&) { KeepGame(); }));
        heard_.push_back(cards->cardClosed.Connect([this](const XCardScheduler::CardClosed&) { KeepGame(); }));
    }
    if (Calculation* calculation = models.calculation) {
        heard_.push_back(calculation->entryAdded.Connect([this](const CalculationEntryAdded&) { KeepGame(); }));
        heard_.push_back(calculation->entryRemoved.Connect([this](const CalculationEntryRemoved&) { KeepGame(); }));
        heard_.push_back(calculation->calculationEnded.Connect([this](const CalculationEnded& e) {
            // A calculation that ended with no entry is no event of the game, but the record is
            // still renewed.
            if (e.anyEntry)
                Note(HistoryEvent::Kind::Calculation, e.total);
            else
                KeepGame();
        }));
    }
}

void GameKeeper::GameClosed() {
    restoring = false;  // a screen gone before its parts came back takes them along
    heard_.clear();
    models_ = {};
    view_ = nullptr;
    // A game that was not being kept, such as one with the tutorial, stops here and leaves the
    // store and the hold alone.
    if (!inGame) return;
    inGame = false;
    engine().Device().Hold(kHoldName, false);
    history.clear();
    engine().Store().Delete(kStoreKey);
}

void GameKeeper::Restore(const GameRecord& record) {
    // A game put back makes no sound of its own.
    const bool muted = engine().Audio().muted;
    engine().Audio().muted = true;
    RestoreParts(record);
    engine().Audio().muted = muted;
}

void GameKeeper::RestoreParts(const GameRecord& record) {
    history = record.history;
    playedBefore = record.played;
    // The end-game calculator says when its sheets are back, from a frame later.
    restoring = record.endGame.on;
    if (!view_ || !view_->Restore(record)) restoring = false;
}

void GameKeeper::Restored() {
    restoring = false;
    KeepGame();
}

// A game that cannot be written keeps the record of its last good state.
void GameKeeper::KeepGame() {
    if (!inGame || restoring) return;
    const std::string text = Capture().Write();
    if (text.empty()) {
        // The flag is never lowered, so a run warns once however often writing fails.
        if (!unwritable) engine().Warn("Something wrong with the game in progress: it cannot be written");
        unwritable = true;
        return;
    }
    engine().Store().SetString(kStoreKey, text);
    ++writes;
}

void GameKeeper::Note(HistoryEvent::Kind kind, int value, int previous) {
    if (!inGame) return;
    history.push_back({GameTime(), kind, value, previous});
    // Drops the oldest events down to the limit; with one event too many, exactly one goes from
    // the front.
    if (history.size() > GameRecord::kMaxHistory)
        history.erase(history.begin(), history.begin() + (history.size() - GameRecord::kMaxHistory));
    KeepGame();
    if (HistoryPanel* panel = engine().Find<HistoryPanel>()) panel->Refresh();
}

// With 600 s played before, a screen opened at 12 and the time now 42, this gives 600 + 30 = 630.
// Events are stamped with it, so their times run on across a continued game.
double GameKeeper::GameTime() const { return playedBefore + std::max(0.0, engine().Time() - openedAt); }

GameRecord GameKeeper::Capture() const {
    GameRecord r;
    r.savedAt = engine().Device().WallClock();
    r.played = GameTime();
    const int edition = prefsManager->kotaranVersion;
    // An edition outside 0 to 5 is recorded as 0, so the record always names one in range.
    r.edition = edition >= 0 && edition <= 5 ? edition : 0;
    r.players = prefsManager->playerNum;
    if (host) r.tokens = host->Tokens();
    if (models_.economy) r.economy = models_.economy->Capture(engine().Time());
    if (models_.cards) r.xcards = models_.cards->Capture(engine().Time());
    if (models_.calculation) {
        r.calculationTotal = models_.calculation->Total();
        r.calcTrack = models_.calculation->Entries();
    }
    // The view adds its share to the same record; a host, model or view that is absent leaves its
    // fields at their defaults.
    if (view_) view_->Capture(r);
    r.history = history;
    return r;
}
