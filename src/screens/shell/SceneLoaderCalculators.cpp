// The calculators' side of the screen controller: what calculation mode, the
// calculator selector and the end of the game ask of the rest of the screen
// (the wheel, the X cards, the economy), and its operations that the
// calculators' own controllers carry out.

#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../calculators/CalculationMode.h"
#include "../calculators/EndGameCalc.h"
#include "../calculators/GameEnd.h"
#include "../economy/EconManager.h"
#include "../economy/WheelSide.h"
#include "../kit/AudioManager.h"
#include "../xcards/ActionCard.h"
#include "SceneLoader.h"
#include "../kit/Popups.h"
#include "UIManager.h"

using kt::Element;

void SceneLoader::HearCalculators() {
    calculatorsHeard_.clear();
    if (CalculationMode* mode = calculationMode.get())
        calculatorsHeard_.push_back(mode->left.Connect([this](const CalculatorLeft& e) {
            if (e.ended) {
                ResetCircle();
                RestartActionCard();
            }
            if (Element* news = wheel ? wheel->newsUpdate.get() : nullptr) news->SetSiblingIndex(1);
            ExitTitleDeed();
        }));
    if (GameEnd* end = gameEnd.get()) {
        calculatorsHeard_.push_back(end->begun.Connect([this](const EndGameBegun& e) {
            if (EconManager* econ = engine().Find<EconManager>()) econ->StopCountdown();
            if (!e.calculator) return;
            if (ActionCard* card = engine().Find<ActionCard>()) {
                card->CancelTimedCalls();
                card->RemoveCard();
            }
            if (Element* colours = wheel ? wheel->colorButtonsParent.get() : nullptr) colours->SetActive(false);
        }));
        calculatorsHeard_.push_back(end->counterClosed.Connect([this](const CashCounterClosed&) { ResetCircle(); }));
        calculatorsHeard_.push_back(end->leaveAsked.Connect([this](const LeaveGameAsked&) { uiManager->SetupExitPanel(); }));
    }
}

void SceneLoader::ActivateCalculatorSelection() {
    if (ActionCard* actionCard = engine().Find<ActionCard>()) {
        if (actionCard->actionCardActive)
            ToggleActionCard();
        else
            actionCard->CancelTimedCalls();
    }
    if (calculationMode) calculationMode->OpenSelector();
}

void SceneLoader::ShowEndGameQuestion(bool on) {
    if (calculationMode) calculationMode->ShowEndGameQuestion(on);
}

void SceneLoader::AskEndGame() {
    if (calculationMode) calculationMode->AskEndGame();
}

void SceneLoader::KeepPlaying() {
    audioManager->NextPreviousPressed();
    CloseCalculatorSelection();
}

void SceneLoader::CloseCalculatorSelection() {
    // Undone by the same test the opening made: a card whose closing is still
    // on screen was not switched off, and its clock was stopped.
    ActionCard* actionCard = engine().Find<ActionCard>();
    if (actionCard && actionCard->actionCardActive) {
        ToggleActionCard();
    } else if (actionCard) {
        actionCard->restarted = true;
        actionCard->StartCountdown();
    }
    if (calculationMode) calculationMode->CloseSelector();
}

void SceneLoader::OpenEndGameCalculator() {
    // The calculator stops the X cards for good: the selector's own stop is not undone.
    if (calculationMode) calculationMode->CloseSelector();
    if (EndGameCalc* calc = engine().Find<EndGameCalc>()) calc->Activate();
}

void SceneLoader::OpenCashCounter() {
    CloseCalculatorSelection();
    ShowCashCounter();
}

void SceneLoader::ActivateMortgageCalc() {
    engine().Log("ActivateMortgageCalc");
    audioManager->MortgagePressed();
    CalculationMode* mode = calculationMode.get();
    if (!mode) return;
    mode->CloseSelector();
    if (!mode->calculation) {
        SwitchCalculationOn();
        return;
    }
    ResetCircle();
    RestartActionCard();
    mode->SwitchOff();
}

void SceneLoader::SwitchCalculationOn() {
    CalculationMode* mode = calculationMode.get();
    if (!mode) return;
    ShowCondition();
    if (ActionCard* card = engine().Find<ActionCard>()) card->CancelTimedCalls();
    MoveCircle();
    mode->SwitchOn();
}

void SceneLoader::RestartActionCard() {
    if (uiManager->popups->actionCard) return;
    if (ActionCard* card = engine().Find<ActionCard>()) {
        card->restarted = true;
        card->StartCountdown();
    }
}

void SceneLoader::SetCalcWizLang() {
    if (calculationMode) calculationMode->SetCalcWizLang();
}

void SceneLoader::CalcWizNext() {
    if (calculationMode) calculationMode->CalcWizNext();
}

void SceneLoader::FinishCalcWiz() {
    if (calculationMode) calculationMode->FinishCalcWiz();
}

void SceneLoader::MoveIntoCalcWizard(Element* button, int page) {
    if (calculationMode) calculationMode->MoveIntoCalcWizard(button, page);
}

void SceneLoader::CheckRemoval(int city, int kind) {
    if (calculationMode) calculationMode->CheckRemoval(city, kind);
}

void SceneLoader::SeparateCheckRemoval(int city, int button) {
    if (calculationMode) calculationMode->SeparateCheckRemoval(city, button);
}

void SceneLoader::CreateConfirm(Element* refer) {
    if (calculationMode) calculationMode->CreateConfirm(refer);
}

void SceneLoader::ClearRemovalDialog() {
    if (calculationMode) calculationMode->ClearRemovalDialog();
}

void SceneLoader::CancelRemoval() {
    if (calculationMode) calculationMode->CancelRemoval();
}

void SceneLoader::SeparateRemoveFromCalculation(int city, int button, Element* destroy) {
    if (calculationMode) calculationMode->SeparateRemoveFromCalculation(city, button, destroy);
}
