// The end of the game's side of the screen controller: the cash counter.
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../economy/EconManager.h"
#include "../kit/AudioManager.h"
#include "SceneLoader.h"

void SceneLoader::ShowCashCounter() {
    audioManager->PlayPressed();
    if (EconManager* econ = engine().Find<EconManager>()) econ->StopCountdown();
    endGame = true;
    MoveCircle();
    if (endGameParent) endGameParent->SetActive(true);
}
