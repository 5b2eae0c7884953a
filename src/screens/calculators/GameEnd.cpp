/*
 * Updates endGame, where it changes, before emitting, so listeners see the new state.
 */
#include "GameEnd.h"

void GameEnd::Begin(bool calculator) {
    endGame = true;
    begun.Emit({calculator});
}

void GameEnd::CloseCounter() {
    endGame = false;
    counterClosed.Emit({});
}

void GameEnd::LeaveGame() { leaveAsked.Emit({}); }
