// The pause's side of the screen controller.
#include <vector>

#include "../economy/EconManager.h"
#include "../engine/Element.h"
#include "../engine/Engine.h"
#include "../engine/Image.h"
#include "../prefs/GameKeeper.h"
#include "../xcards/ActionCard.h"
#include "AudioManager.h"
#include "SceneLoader.h"

namespace {

// The X cards' clock; the economy pauses its own.
std::vector<kt::Component*> GameClocks(kt::Engine& engine) {
    // The list is empty when no ActionCard exists, so callers can loop over it without a check.
    std::vector<kt::Component*> clocks;
    if (ActionCard* card = engine.Find<ActionCard>()) clocks.push_back(card);
    return clocks;
}

}  // namespace

// The history entry is made after the switch, so it reads the new value of the flag: pausing a
// running game notes Pause.
void SceneLoader::TogglePause() {
    audioManager->NextPreviousPressed();
    if (paused)
        ResumeClocks();
    else
        PauseClocks();
    NoteInHistory(engine(), paused ? HistoryEvent::Kind::Pause : HistoryEvent::Kind::Resume, 0);
}

// The early return keeps a second call from holding the same clocks twice. Waits are held, not
// cancelled, so the X card's pending calls survive the pause.
void SceneLoader::PauseClocks() {
    if (paused) return;
    paused = true;
    if (EconManager* econ = engine().Find<EconManager>()) econ->PauseClocks();
    for (kt::Component* clock : GameClocks(engine())) clock->HoldInvokes();
    if (pausedBadge) pausedBadge->SetActive(true);
    if (pauseIcon) pauseIcon->SetPicture("icon_play");
}

// Mirrors PauseClocks and undoes each of its steps; anything added to one needs its counterpart in
// the other.
void SceneLoader::ResumeClocks() {
    if (!paused) return;
    paused = false;
    if (EconManager* econ = engine().Find<EconManager>()) econ->ResumeClocks();
    for (kt::Component* clock : GameClocks(engine())) clock->ReleaseInvokes();
    if (pausedBadge) pausedBadge->SetActive(false);
    if (pauseIcon) pauseIcon->SetPicture("icon_pause");
}
