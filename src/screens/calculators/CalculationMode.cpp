/*
 * Holds the on/off state of calculation mode and announces each change through signals, so that
 * the calculator and the screen can do their part. Turning it on or off flips `calculation`, shows
 * or hides the banner and then emits `switched`. While firstTimeMortgage is set, the guide's pages
 * follow the NEXT and EXIT that pass through Leave. A single removal dialog serves two kinds of
 * check, and what YES does is set anew each time it opens.
 */
#include "CalculationMode.h"

#include "../../engine/Button.h"
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/Text.h"
#include "../kit/AudioManager.h"
#include "../kit/Bilingual.h"
#include "../prefs/PrefsManager.h"
#include "templates/CheckButton.h"

using kt::Element;

namespace {

void Show(const kt::Ref<Element>& e, bool on) {
    if (e) e->SetActive(on);
}

// Destroys the children of `parent` that `which` picks (all by default).
void DestroyChildren(Element* parent, const std::function<bool(Element*)>& which = nullptr) {
    if (!parent) return;
    // The picked children are gathered first, so nothing done to one of them can shift the indexes
    // still being counted.
    std::vector<Element*> doomed;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (!which || which(parent->Child(i))) doomed.push_back(parent->Child(i));
    for (Element* e : doomed) {
        e->SetActive(false);
        e->engine.Destroy(e);
    }
}

// The label inside `e` shows the text `id`.
void SetText(Element* e, TextId id, size_t index = 0) {
    if (auto* label = e ? e->GetInChildren<kt::Text>() : nullptr) ShowText(label->element, id, index);
}

void SetLabel(Element* parent, int child, TextId text) {
    if (Element* e = parent ? parent->Child(child) : nullptr) ShowText(e, text);
}

}  // namespace

void CalculationMode::Awake() { engine().Fill(audioManager, prefsManager); }

void CalculationMode::SwitchOn() {
    calculation = true;
    if (prefsManager->firstTimeMortgage) {
        SetCalcWizLang();
        Show(calcWizards, true);
    }
    Show(calcReminder, true);
    switched.Emit({true});
}

// The flag and the entries are cleared before `switched` goes out, so listeners meet the finished
// state. The guide is only hidden: calcWizardCount and firstTimeMortgage stay, so while that flag
// is set the next SwitchOn shows the guide again on the page it had reached.
void CalculationMode::SwitchOff() {
    Show(calcReminder, false);
    calculation = false;
    calculationModel.Clear();
    if (calcWizards && calcWizards->ActiveSelf()) calcWizards->SetActive(false);
    switched.Emit({false});
}

// Zero or below reads as stable, 1 to 3 as more and 4 upwards as less: condition 3 gives CalcMore,
// condition 4 gives CalcLess. An empty `face` leaves the picture that is already there.
void CalculationMode::ShowCondition(int condition, const std::string& face, kt::Color32 stable, kt::Color32 more,
                                    kt::Color32 less) {
    SetLabel(calcReminder.get(), 0, TextId::CalcTitle);
    SetLabel(calcReminder.get(), 1, TextId::SelectTransaction);
    if (calcEmojiImg && !face.empty()) calcEmojiImg->SetPicture(face);
    if (!calcCondText) return;
    if (condition <= 0) {
        ShowText(calcCondText->element, TextId::CalcStable);
        calcCondText->SetColor(stable);
    } else if (condition <= 3) {
        ShowText(calcCondText->element, TextId::CalcMore);
        calcCondText->SetColor(more);
    } else {
        ShowText(calcCondText->element, TextId::CalcLess);
        calcCondText->SetColor(less);
    }
}

void CalculationMode::Leave(bool end) {
    if (end) {
        if (mortgageButton) mortgageButton->SetInteractable(true);
        calculation = false;
    }
    // On EXIT `calculation` is already false here, but End has not run yet, so listeners hear this
    // before the model is closed.
    left.Emit({end});
    if (!end) {
        if (GuideRuns()) CalcWizNext();
        return;
    }
    if (GuideRuns()) FinishCalcWiz();
    // The history notes a calculation that held anything; the kept game hears of it either way.
    calculationModel.End();
}

void CalculationMode::OpenSelector() {
    const SelectorLabels& labels = selectorLabels;
    if (labels.mortgageCalcBtnText) ShowText(labels.mortgageCalcBtnText->element, TextId::ExitToMenu);
    if (labels.endCalcBtnText) ShowText(labels.endCalcBtnText->element, TextId::EndGameCalculator);
    if (labels.cashCounterBtnText) ShowText(labels.cashCounterBtnText->element, TextId::CashCounter);
    audioManager->NextPreviousPressed();
    // A question left open when the selector was last closed would otherwise hide the choices.
    ShowEndGameQuestion(false);
    Show(calculatorSelector, true);
}

void CalculationMode::CloseSelector() { Show(calculatorSelector, false); }

// The question takes the place of the selector's choices and its close button.
void CalculationMode::ShowEndGameQuestion(bool on) {
    if (!calculatorSelector) return;
    Show(endGameQuestion, on);
    for (const char* part : {"Body", "CloseCalculatorSelection"})
        if (Element* e = calculatorSelector->FindChild(part)) e->SetActive(!on);
}

void CalculationMode::AskEndGame() {
    audioManager->NextPreviousPressed();
    ShowEndGameQuestion(true);
}

bool CalculationMode::GuideRuns() const { return prefsManager->firstTimeMortgage; }

void CalculationMode::SetCalcWizLang() {
    if (!calcWizards) return;
    const int count = static_cast<int>(TextCount(TextId::CalcGuide));
    // Stops at the shorter of pages and texts, so a page beyond the last text keeps what it has.
    for (int i = 0; i < calcWizards->ChildCount() && i < count; ++i)
        SetText(calcWizards->Child(i)->FindChild("Tuto"), TextId::CalcGuide, i);
}

void CalculationMode::CalcWizNext() {
    Element* pages = calcWizards.get();
    // The last page stays: with three pages a count of 2 goes no further. A guide without pages
    // returns here as well.
    if (!pages || calcWizardCount >= pages->ChildCount() - 1) return;
    pages->Child(calcWizardCount)->SetActive(false);
    ++calcWizardCount;
    // Sent after the count has moved but before the new page is switched on, so a listener can
    // still arrange that page unseen.
    guideTurned.Emit({calcWizardCount});
    pages->Child(calcWizardCount)->SetActive(true);
}

void CalculationMode::FinishCalcWiz() {
    Show(calcWizards, false);
    prefsManager->firstTimeMortgage = false;
}

void CalculationMode::MoveIntoCalcWizard(Element* button, int page) {
    Element* target = calcWizards ? calcWizards->Child(page) : nullptr;
    if (!target || !button) return;
    // Spares `button` itself, which may already sit on this page, and removes others of the same
    // name, so one NEXT or EXIT is left.
    DestroyChildren(target, [button](Element* e) { return e != button && e->name == button->name; });
    button->SetParent(target);
}

// Shared opening of the dialog for both kinds of check. The old listeners go before the new one is
// added, or YES would also carry out the removal asked for earlier. Without a YES button the
// dialog is not shown.
void CalculationMode::OpenRemovalDialog(Element* check, std::function<void()> onYes) {
    audioManager->NextPreviousPressed();
    CreateConfirm(check);
    if (!yesButton) return;
    yesButton->RemoveAllListeners();
    SetText(yesButton->element, TextId::Yes);
    if (yesNoParent) SetText(yesNoParent->FindChild("CancelRemoval"), TextId::No);
    Show(yesNoParent, true);
    yesButton->AddListener(std::move(onYes));
}

void CalculationMode::CheckRemoval(int city, int kind) {
    // The check is noted at the tap, since the selection may be another element by the time YES is
    // pressed. YES here only emits the signal; the dialog and the entry are left to the listener.
    kt::Ref<Element> check = engine().currentSelection;
    OpenRemovalDialog(check.get(), [this, check, city, kind] { removalConfirmed.Emit({city, kind, check.get(), false}); });
}

void CalculationMode::SeparateCheckRemoval(int city, int button) {
    kt::Ref<Element> check = engine().currentSelection;
    OpenRemovalDialog(check.get(),
                      [this, check, city, button] { SeparateRemoveFromCalculation(city, button, check.get()); });
}

// Puts a copy of the check into the dialog, clearing the holder first so that copies don't pile
// up. If the holder or the copy is missing it returns quietly, and the dialog can still open
// without the picture.
void CalculationMode::CreateConfirm(Element* refer) {
    Element* holder = yesNoParent ? yesNoParent->FindChild("Parent") : nullptr;
    if (!holder) return;
    DestroyChildren(holder);
    Element* copy = CopyCheck(refer, holder);
    if (!copy) return;
    kt::RectLayout at = copy->Layout();
    // Equal anchors pin the copy to one point, so it doesn't stretch with the holder.
    at.anchorMin = at.anchorMax = kt::Vec2(0.5f, 0.5f);
    at.position = kt::Vec2(0, -16);  // 16 units above the centre (y grows downwards)
    copy->SetLayout(at);
    holder->SetScale(kt::Vec2(1.3f, 1.3f));
}

void CalculationMode::ClearRemovalDialog() {
    Show(yesNoParent, false);
    if (yesNoParent) DestroyChildren(yesNoParent->FindChild("Parent"));
}

void CalculationMode::CancelRemoval() {
    audioManager->NextPreviousPressed();
    ClearRemovalDialog();
}

void CalculationMode::SeparateRemoveFromCalculation(int city, int button, Element* destroy) {
    audioManager->NextPreviousPressed();
    ClearRemovalDialog();
    // The entry goes before the signal, so listeners read a calculation without it. calcTrack
    // refers to the model's own entries, so the test below sees the removal at once and frees the
    // button when the last entry has gone.
    calculationModel.Remove(city, button);
    removalConfirmed.Emit({city, button, destroy, true});
    if (calcTrack.empty()) {
        if (mortgageButton) mortgageButton->SetInteractable(true);
        engine().Log("Interactable set to true");
    }
}
