/*
 * Plays the mortgage calculator through taps and reads its state back. Calc() finds the calculator
 * again at each call by way of the open title-deed panel, so no pointer to it is kept between
 * steps. The tap methods pass on the result of their taps and stop at the first one refused,
 * leaving the earlier taps in effect. A calculation begins with the calculator button, then a
 * wheel colour, and only then do the land, transaction and check methods find anything to act on.
 */
#include "support/CalcHarness.h"

#include <string>

#include "engine/Button.h"
#include "engine/Element.h"
#include "engine/Text.h"
#include "screens/calculators/MortgageCalculator.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/shell/SceneLoader.h"

using kt::Element;

CalcHarness::CalcHarness(bool guide, int edition, bool english) : AppHarness(OnGame(edition, english)) {
    // The Game screen is already open here, so this overrides what the launch set; it must happen
    // before the first calculation starts.
    Prefs()->firstTimeMortgage = guide;
}

MortgageCalculator* CalcHarness::Calc() const {
    Element* panel = TitleDeed();
    Element* section = panel ? panel->Child(6) : nullptr;
    return section ? section->Get<MortgageCalculator>() : nullptr;
}

bool CalcHarness::TapCalculatorButton() { return Tap(Scene()->mortgageButton->element); }

bool CalcHarness::OpenColour(int wheel) {
    if (!Tap(WheelButton(wheel))) return false;
    // The panel gets half a second to open before Calc() looks for it; the result then tells that
    // the calculator is there, not merely that the wheel took the tap.
    Advance(0.5);
    return Calc() != nullptr;
}

bool CalcHarness::StartCalculation(int wheel) { return TapCalculatorButton() && OpenColour(wheel); }

bool CalcHarness::Make(int card, int kind) { return TapLand(card) && TapKind(kind); }

bool CalcHarness::TapLand(int card) {
    MortgageCalculator* calc = Calc();
    // Land buttons are found by name, the card number as text, whereas TapKind goes by child
    // position.
    return calc && Tap(calc->cityNameParent->FindChild(std::to_string(card)));
}

bool CalcHarness::TapKind(int kind) {
    MortgageCalculator* calc = Calc();
    return calc && Tap(calc->buttonParent->Child(kind));
}

bool CalcHarness::TapNext() { return Calc() && Tap(Calc()->nextButton->element); }
bool CalcHarness::TapExit() { return Calc() && Tap(Calc()->exitButton->element); }

std::vector<Element*> CalcHarness::Checks() const {
    std::vector<Element*> out;
    // Hidden children are skipped, so an index into this list can differ from the child index:
    // with children shown, hidden, shown, index 1 is the third child.
    if (MortgageCalculator* calc = Calc())
        for (int i = 0; i < calc->buttonContentParent->ChildCount(); ++i)
            if (Element* check = calc->buttonContentParent->Child(i); check->ActiveSelf()) out.push_back(check);
    return out;
}

std::vector<int> CalcHarness::CheckAmounts() const {
    std::vector<int> out;
    // stoi throws when a label does not begin with a number.
    for (Element* check : Checks()) out.push_back(std::stoi(check->Child(0)->Get<kt::Text>()->Get()));
    return out;
}

bool CalcHarness::Remove(int index, bool yes) {
    std::vector<Element*> checks = Checks();
    // An index past the last shown check is refused before anything is tapped. True means both the
    // check and the dialog button took their taps.
    if (index >= static_cast<int>(checks.size()) || !Tap(checks[index])) return false;
    return yes ? Tap(Scene()->yesButton->element) : Tap(Scene()->yesNoParent->FindChild("CancelRemoval"));
}

int CalcHarness::TrackSum() const {
    int sum = 0;
    for (const auto& entry : Scene()->calcTrack) sum += entry[MortgageCalculator::kAmount];
    return sum;
}

bool CalcHarness::CalculatorButtonTakesTaps() const { return Scene()->mortgageButton->Interactable(); }
