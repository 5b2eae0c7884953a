/*
 * Changes a note count by flow and hands the sheet the change in value, not the new total: 3 notes
 * of 50 pass on 150.
 */
#include "CashFlow.h"

#include <string>

#include "../engine/Button.h"
#include "../engine/Engine.h"
#include "../engine/Text.h"
#include "../prefs/GameKeeper.h"
#include "AssetSheet.h"

void CashFlow::AdjustCash(int flow) {
    noteAmount += flow;
    if (AssetSheet* onShow = sheet.get()) onShow->CashFlowChange(flow * noteValue);
    if (noteAmountText) noteAmountText->Set(std::to_string(noteAmount));
    if (minusBtn) minusBtn->SetInteractable(noteAmount != 0);
    KeepGameIn(engine());
}
