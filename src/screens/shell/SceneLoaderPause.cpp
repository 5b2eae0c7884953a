// The pause's side of the screen controller.
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../economy/EconManager.h"
#include "../prefs/GameKeeper.h"
#include "../xcards/ActionCard.h"
#include "AudioManager.h"
#include "SceneLoader.h"

void SceneLoader::TogglePause() {
    audioManager->NextPreviousPressed();
    if (paused)
        ResumeClocks();
    else
        PauseClocks();
    NoteInHistory(engine(), paused ? HistoryEvent::Kind::Pause : HistoryEvent::Kind::Resume, 0);
}

void SceneLoader::PauseClocks() {
    if (paused) return;
    paused = true;
    if (EconManager* econ = engine().Find<EconManager>()) econ->PauseClocks();
    if (ActionCard* card = engine().Find<ActionCard>()) card->PauseClock();
    if (pausedBadge) pausedBadge->SetActive(true);
    if (pauseIcon) pauseIcon->SetPicture("icon_play");
}

void SceneLoader::ResumeClocks() {
    if (!paused) return;
    paused = false;
    if (EconManager* econ = engine().Find<EconManager>()) econ->ResumeClocks();
    if (ActionCard* card = engine().Find<ActionCard>()) card->ResumeClock();
    if (pausedBadge) pausedBadge->SetActive(false);
    if (pauseIcon) pauseIcon->SetPicture("icon_pause");
}
