/*
 * Passes a change to the sheet's note pile and, only if the pile takes it, shows the new count,
 * stops minus at zero and keeps the game.
 */
#include "CashFlow.h"

#include <string>

#include "../../engine/Button.h"
#include "../../engine/Engine.h"
#include "../../engine/Text.h"
#include "../prefs/GameKeeper.h"
#include "AssetSheet.h"

void CashFlow::AdjustCash(int flow) {
    AssetSheet* onShow = sheet.get();
    if (!onShow || !onShow->notes.Add(row, flow)) return;
    noteAmount = onShow->notes.Counts()[row];
    if (noteAmountText) noteAmountText->Set(std::to_string(noteAmount));
    if (minusBtn) minusBtn->SetInteractable(noteAmount != 0);
    KeepGameIn(engine());
}
