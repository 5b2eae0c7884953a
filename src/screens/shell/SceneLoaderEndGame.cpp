// The end of the game's side of the screen controller: the cash counter.
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../calculators/GameEnd.h"
#include "../kit/AudioManager.h"
#include "SceneLoader.h"

void SceneLoader::ShowCashCounter() {
    audioManager->PlayPressed();
    GameEnd* end = gameEnd.get();
    if (!end) return;
    end->Begin(false);
    MoveCircle();
    if (end->endGameParent) end->endGameParent->SetActive(true);
}
