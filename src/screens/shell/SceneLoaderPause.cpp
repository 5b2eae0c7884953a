// The pause's side of the screen controller, which the Game screen's GamePause owns.
#include "../economy/GamePause.h"
#include "SceneLoader.h"

void SceneLoader::TogglePause() {
    if (pause) pause->TogglePause();
}

void SceneLoader::PauseClocks() {
    if (pause) pause->PauseClocks();
}

void SceneLoader::ResumeClocks() {
    if (pause) pause->ResumeClocks();
}
