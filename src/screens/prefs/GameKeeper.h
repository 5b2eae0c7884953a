#pragma once
// Keeps the game in progress through a closed app: the Game screen's state and
// the game's history, written whole as one record under one store key on
// every change that matters and when the app goes to the background, and
// cleared when the game ends. At the next launch within 12 hours the logo
// screen offers to continue it; "Yes" opens the Game screen as it was, its
// clocks running on from the times they had left.
//
//   keeper->GameOpened({&economy, &cards, &calculation}, view);  // hears the screen's models
//   keeper->Note(HistoryEvent::Kind::Pause, 0);                  // an event of the game, kept at once
//   keeper->KeepGame();                                          // a change without an event
//
// The models' events reach the history and the record by themselves: a
// condition or START change, an X card drawn, opened or closed, a
// calculation's entry added or removed and its end.
//
// One exists for the app's run. A game played with the first-run tutorial is
// not kept.
#include <string>
#include <vector>

#include "../../base/Signal.h"
#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Object.h"
#include "../../game/GameRecord.h"
#include "KeptGameHost.h"
#include "KeptGameView.h"

namespace kt {
class Engine;
}

class Calculation;
class Economy;
class PrefsManager;
class XCardScheduler;

// The Game screen's models, alive while the screen is.
struct GameModels {
    Economy* economy = nullptr;
    XCardScheduler* cards = nullptr;
    Calculation* calculation = nullptr;
};

class GameKeeper : public kt::Component {
public:
    static constexpr bool kFindable = true;
    static constexpr const char* kStoreKey = "GameInProgress";
    static constexpr double kKeepFor = 12 * 3600;
    // Held by the window that offers or plays the kept game.
    static constexpr const char* kHoldName = "game";

    PrefsManager* prefsManager = nullptr;
    // The app around the keeper: the offer's panel, the screen changes.
    KeptGameHost* host = nullptr;

    // The stored game found at launch, on offer until continued or discarded.
    bool hasOffer = false;
    // The game on offer is open in another window: it is shown, not offered.
    bool openElsewhere = false;
    GameRecord offer;
    // From "Yes" until the Game screen has put the game back.
    bool resuming = false;
    // A game is on the Game screen and is being kept.
    bool inGame = false;
    std::vector<HistoryEvent> history;  // oldest first, at most GameRecord::kMaxHistory
    double playedBefore = 0;  // seconds of play before this visit of the Game screen
    double openedAt = 0;      // the app's time when the Game screen opened
    kt::Ref<kt::Element> continuePanel;
    // How many times the record was written in this run.
    int writes = 0;

    void Awake() override;
    void OnPageHidden() override;

    // Takes the stored record as the offer if it reads whole and is at most
    // 12 hours old; a damaged one is dropped with one warning, an old one
    // silently.
    void ReadStoredGame();
    // The continue offer under `parent`, with the edition, players and START value.
    void OfferContinue(kt::Element* parent);
    void ContinueGame();
    void DiscardGame();
    // Goes on to the editions and leaves the game to the window that has it.
    void LeaveGameElsewhere();

    // The Game screen's start, once all its parts have started, and its end.
    void GameOpened(const GameModels& models, KeptGameView* view);
    void GameClosed();
    // The parts of a continued game that come back a frame later (the
    // end-game sheets) are back: from now on the game is kept again.
    void Restored();
    void KeepGame();
    void Note(HistoryEvent::Kind kind, int value, int previous = 0);
    double GameTime() const;
    GameRecord Capture() const;

private:
    void Restore(const GameRecord& record);
    void RestoreParts(const GameRecord& record);
    bool unwritable = false;
    bool restoring = false;  // nothing is written until the continued game is whole
    // Each model's changes: an event of the game goes into the history, any other change into the record.
    void Hear(const GameModels& models);
    GameModels models_;
    KeptGameView* view_ = nullptr;  // the rest of the Game screen's state
    std::vector<kt::Connection> heard_;
    void CloseContinuePanel();
};

// The same through the engine, for the parts of the game that report to the keeper.
void KeepGameIn(kt::Engine& engine);
void NoteInHistory(kt::Engine& engine, HistoryEvent::Kind kind, int value, int previous = 0);
