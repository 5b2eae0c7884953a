/*
 * Reports a visit's start and end to the keeper; without a `models` function it passes empty
 * models.
 */
#include "GameSession.h"

#include "../../engine/Engine.h"
#include "GameKeeper.h"

void GameSession::Awake() { engine().Fill(gameKeeper); }

void GameSession::Start() {
    if (gameKeeper) gameKeeper->GameOpened(models ? models() : GameModels{}, view);
}

void GameSession::OnDestroy() {
    if (gameKeeper) gameKeeper->GameClosed();
}
