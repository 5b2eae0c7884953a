#include "CashFlow.h"

#include <string>

#include "../platform/Button.h"
#include "../platform/Text.h"
#include "SC2.h"

void CashFlow::AdjustCash(int flow) {
    noteAmount += flow;
    if (SC2* onShow = sheet.get()) onShow->CashFlowChange(flow * noteValue);
    if (noteAmountText) noteAmountText->Set(std::to_string(noteAmount));
    if (minusBtn) minusBtn->SetInteractable(noteAmount != 0);
}
