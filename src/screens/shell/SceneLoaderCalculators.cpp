// The calculators' side of the screen controller: calculation mode, the
// calculator selector, the calculator guide and the removal dialog.

#include "../../engine/Button.h"
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/Text.h"
#include "../calculators/EndGameCalc.h"
#include "../calculators/MortgageCalculator.h"
#include "../calculators/templates/CheckButton.h"
#include "../kit/AudioManager.h"
#include "../kit/Bilingual.h"
#include "../prefs/GameKeeper.h"
#include "../prefs/PrefsManager.h"
#include "../xcards/ActionCard.h"
#include "SceneLoader.h"
#include "UIManager.h"

using kt::Element;

namespace {

// Accepts an empty reference, which spares the callers a test for elements their screen was not
// given.
void Show(const kt::Ref<Element>& e, bool on) {
    if (e) e->SetActive(on);
}

// Destroys the children of `parent` that `which` picks (all by default).
void DestroyChildren(Element* parent, const std::function<bool(Element*)>& which = nullptr) {
    if (!parent) return;
    // The children are gathered first and destroyed afterwards, so the index loop never runs over
    // a list that is changing.
    std::vector<Element*> doomed;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (!which || which(parent->Child(i))) doomed.push_back(parent->Child(i));
    for (Element* e : doomed) {
        // Hidden straight away, so the element is off the screen whenever its destruction takes
        // effect.
        e->SetActive(false);
        e->engine.Destroy(e);
    }
}

// The label inside `e` shows the text `id`.
void SetText(Element* e, TextId id, size_t index = 0) {
    if (auto* label = e ? e->GetInChildren<kt::Text>() : nullptr) ShowText(label->element, id, index);
}

}  // namespace

// Opens the selector with its labels in the language in force and holds the X cards meanwhile.
// Whichever way they are held here, CloseCalculatorSelection must undo it.
void SceneLoader::ActivateCalculatorSelection() {
    if (mortgageCalcBtnText) ShowText(mortgageCalcBtnText->element, TextId::ExitToMenu);
    if (endCalcBtnText) ShowText(endCalcBtnText->element, TextId::EndGameCalculator);
    if (cashCounterBtnText) ShowText(cashCounterBtnText->element, TextId::CashCounter);
    if (ActionCard* actionCard = engine().Find<ActionCard>()) {
        // A card on show is switched off; with none on show, the timed calls that would bring one
        // are cancelled.
        if (actionCard->actionCardActive)
            ToggleActionCard();
        else
            actionCard->CancelTimedCalls();
    }
    audioManager->NextPreviousPressed();
    // Puts back the choices, in case the selector was last left with the end-game question on
    // show.
    ShowEndGameQuestion(false);
    Show(calculatorSelector, true);
}

// The question takes the place of the selector's choices and its close button.
void SceneLoader::ShowEndGameQuestion(bool on) {
    if (!calculatorSelector) return;
    Show(endGameQuestion, on);
    for (const char* part : {"Body", "CloseCalculatorSelection"})
        if (Element* e = calculatorSelector->FindChild(part)) e->SetActive(!on);
}

void SceneLoader::AskEndGame() {
    audioManager->NextPreviousPressed();
    ShowEndGameQuestion(true);
}

void SceneLoader::KeepPlaying() {
    audioManager->NextPreviousPressed();
    // Leaves through the ordinary closing so that the X cards are set going again. The question
    // stays switched on until the next opening resets it.
    CloseCalculatorSelection();
}

void SceneLoader::CloseCalculatorSelection() {
    // Undone by the same test the opening made: a card whose closing is still
    // on screen was not switched off, and its clock was stopped.
    ActionCard* actionCard = engine().Find<ActionCard>();
    if (actionCard && actionCard->actionCardActive) {
        ToggleActionCard();
    } else if (actionCard) {
        // Set before StartCountdown, so that the countdown begins with the flag already in place.
        actionCard->restarted = true;
        actionCard->StartCountdown();
    }
    Show(calculatorSelector, false);
}

void SceneLoader::OpenEndGameCalculator() {
    // The calculator stops the X cards for good: the selector's own stop is not undone.
    Show(calculatorSelector, false);
    if (EndGameCalc* calc = engine().Find<EndGameCalc>()) calc->Activate();
}

void SceneLoader::OpenCashCounter() {
    // The closing comes first because it sets the X cards going again; ShowCashCounter then stops
    // the economy's countdown and marks the end of the game.
    CloseCalculatorSelection();
    ShowCashCounter();
}

// Works as a switch: with calculation off it turns the mode on and returns, with calculation on it
// undoes the mode, clears the model and hides the reminder and any open guide.
void SceneLoader::ActivateMortgageCalc() {
    engine().Log("ActivateMortgageCalc");
    audioManager->MortgagePressed();
    Show(calculatorSelector, false);
    if (!calculation) {
        SwitchCalculationOn();
        return;
    }
    ResetCircle();
    RestartActionCard();
    Show(calcReminder, false);
    calculation = false;
    calculationModel.Clear();
    if (calcWizards && calcWizards->ActiveSelf()) calcWizards->SetActive(false);
    // Comes last in both directions, once calculation and the model hold their new values.
    KeepGameIn(engine());
}

void SceneLoader::SwitchCalculationOn() {
    ShowCondition();
    calculation = true;
    if (ActionCard* card = engine().Find<ActionCard>()) card->CancelTimedCalls();
    MoveCircle();
    // The guide appears each time the mode is switched on until FinishCalcWiz clears this flag.
    if (prefsManager->firstTimeMortgage) {
        SetCalcWizLang();
        Show(calcWizards, true);
    }
    Show(calcReminder, true);
    KeepGameIn(engine());
}

void SceneLoader::RestartActionCard() {
    // A card already on screen is left alone; starting the countdown under it would run a second
    // wait.
    if (uiManager->actionCard) return;
    if (ActionCard* card = engine().Find<ActionCard>()) {
        card->restarted = true;
        card->StartCountdown();
    }
}

void SceneLoader::SetCalcWizLang() {
    if (!calcWizards) return;
    const int count = static_cast<int>(TextCount(TextId::CalcGuide));
    // Stops at the shorter of the pages and the texts, so a page without a text keeps the label it
    // has.
    for (int i = 0; i < calcWizards->ChildCount() && i < count; ++i)
        SetText(calcWizards->Child(i)->FindChild("Tuto"), TextId::CalcGuide, i);
}

void SceneLoader::CalcWizNext() {
    Element* pages = calcWizards.get();
    // The last page has no next one: with four pages the indexes run from 0 to 3, and a call at 3
    // returns without hiding it.
    if (!pages || calcWizardCount >= pages->ChildCount() - 1) return;
    pages->Child(calcWizardCount)->SetActive(false);
    ++calcWizardCount;
    // Page 3 carries the calculator's own NEXT button, moved in before the page is shown. With no
    // calculator or button the page still opens, without it.
    if (calcWizardCount == 3)
        if (MortgageCalculator* calc = mortCalc.get())
            if (calc->nextButton) MoveIntoCalcWizard(calc->nextButton->element, 3);
    pages->Child(calcWizardCount)->SetActive(true);
}

void SceneLoader::FinishCalcWiz() {
    Show(calcWizards, false);
    prefsManager->firstTimeMortgage = false;
}

void SceneLoader::MoveIntoCalcWizard(Element* button, int page) {
    Element* target = calcWizards ? calcWizards->Child(page) : nullptr;
    if (!target || !button) return;
    // Clears out a button of the same name left by an earlier panel, but spares the one being
    // moved, which may already be on this page.
    DestroyChildren(target, [button](Element* e) { return e != button && e->name == button->name; });
    button->SetParent(target);
}

// Shared by both kinds of check: shows a copy of the check in the dialog and makes YES run onYes.
void SceneLoader::OpenRemovalDialog(Element* check, std::function<void()> onYes) {
    audioManager->NextPreviousPressed();
    CreateConfirm(check);
    if (!yesButton) return;
    // Drops the answer set for an earlier check; otherwise one YES would remove that one too.
    yesButton->RemoveAllListeners();
    SetText(yesButton->element, TextId::Yes);
    if (yesNoParent) SetText(yesNoParent->FindChild("CancelRemoval"), TextId::No);
    Show(yesNoParent, true);
    yesButton->AddListener(std::move(onYes));
}

void SceneLoader::CheckRemoval(int city, int kind) {
    // Taken while the dialog opens, not when YES is tapped, so the answer applies to the check
    // that was copied into it.
    kt::Ref<Element> check = engine().currentSelection;
    kt::Ref<MortgageCalculator> calc = mortCalc;
    OpenRemovalDialog(check.get(), [calc, check, city, kind] {
        if (MortgageCalculator* c = calc.get()) c->RemoveFromCalculation(city, kind, check.get());
    });
}

void SceneLoader::SeparateCheckRemoval(int city, int button) {
    kt::Ref<Element> check = engine().currentSelection;
    OpenRemovalDialog(check.get(),
                      [this, check, city, button] { SeparateRemoveFromCalculation(city, button, check.get()); });
}

void SceneLoader::CreateConfirm(Element* refer) {
    Element* holder = yesNoParent ? yesNoParent->FindChild("Parent") : nullptr;
    if (!holder) return;
    // The holder shows one check at a time, so the copy from an earlier question goes first.
    DestroyChildren(holder);
    Element* copy = CopyCheck(refer, holder);
    if (!copy) return;
    kt::RectLayout at = copy->Layout();
    at.anchorMin = at.anchorMax = kt::Vec2(0.5f, 0.5f);
    at.position = kt::Vec2(0, -16);  // 16 units above the centre (y grows downwards)
    copy->SetLayout(at);
    // Enlarges the holder, not the copy. The scale is set outright, so asking again does not make
    // it grow further.
    holder->SetScale(kt::Vec2(1.3f, 1.3f));
}

void SceneLoader::ClearRemovalDialog() {
    Show(yesNoParent, false);
    if (yesNoParent) DestroyChildren(yesNoParent->FindChild("Parent"));
}

void SceneLoader::CancelRemoval() {
    audioManager->NextPreviousPressed();
    ClearRemovalDialog();
}

// Removes one entry from outside the calculator's own panel, so it must work with no calculator
// open: the model is always updated, the panel only if there is one.
void SceneLoader::SeparateRemoveFromCalculation(int city, int button, Element* destroy) {
    audioManager->NextPreviousPressed();
    MortgageCalculator* calc = mortCalc.get();
    // Only the land on show has its buttons here: another land of the group
    // keeps its entry, its highlight and its barrier.
    if (calc && city == calc->activeCityIndex) {
        calc->PaintHighlight(button, MortgageCalculator::invisible);
        if (Element* barrier = calc->BarrierFor(button)) barrier->SetActive(false);
    }
    ClearRemovalDialog();
    // Precedes ShowTotal, which would otherwise add up the entry just removed.
    calculationModel.Remove(city, button);
    if (calc) {
        calc->ShowTotal();
        calc->DropCheck(destroy);
    }
    // The mortgage button becomes available again only when the last entry has gone.
    if (calcTrack.empty()) {
        if (mortgageButton) mortgageButton->SetInteractable(true);
        engine().Log("Interactable set to true");
    }
}
