#include "CashFlow.h"

#include <string>

#include "../../engine/Button.h"
#include "../../engine/Text.h"
#include "../../game/NotePile.h"

void CashFlow::AdjustCash(int flow) {
    if (!notes || !notes->Add(row, flow)) return;
    noteAmount = notes->Counts()[row];
    if (noteAmountText) noteAmountText->Set(std::to_string(noteAmount));
    if (minusBtn) minusBtn->SetInteractable(noteAmount != 0);
}
