/*
 * Keeps one paused flag and carries each change of it to the economy, the X card, the badge and
 * the icon. TogglePause wraps the two clock methods with the sound and the notice.
 */
#include "GamePause.h"

#include "../../engine/Engine.h"
#include "../kit/AudioManager.h"
#include "../xcards/ActionCard.h"
#include "EconManager.h"

void GamePause::Awake() { engine().Fill(audioManager); }

void GamePause::TogglePause() {
    audioManager->NextPreviousPressed();
    if (paused)
        ResumeClocks();
    else
        PauseClocks();
    // Sent after the switch, so listeners get the new state.
    toggled.Emit({paused});
}

void GamePause::PauseClocks() {
    // A repeated call does not pause the clocks twice.
    if (paused) return;
    paused = true;
    // Looked up at each call; either may be absent.
    if (EconManager* econ = engine().Find<EconManager>()) econ->PauseClocks();
    if (ActionCard* card = engine().Find<ActionCard>()) card->PauseClock();
    if (pausedBadge) pausedBadge->SetActive(true);
    if (pauseIcon) pauseIcon->SetPicture("icon_play");
}

void GamePause::ResumeClocks() {
    if (!paused) return;
    paused = false;
    if (EconManager* econ = engine().Find<EconManager>()) econ->ResumeClocks();
    if (ActionCard* card = engine().Find<ActionCard>()) card->ResumeClock();
    if (pausedBadge) pausedBadge->SetActive(false);
    if (pauseIcon) pauseIcon->SetPicture("icon_pause");
}
