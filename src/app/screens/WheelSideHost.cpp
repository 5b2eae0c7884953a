#include "WheelSideHost.h"

#include "../../engine/Element.h"
#include "../../screens/prefs/PrefsManager.h"
#include "../../screens/shell/SceneLoader.h"

namespace {

bool Shown(const kt::Ref<kt::Element>& e) { return e && e->ActiveInHierarchy(); }

}  // namespace

bool WheelSideHost::Calculating() const { return scene->calculation; }

void WheelSideHost::SwitchCalculationOn() { scene->SwitchCalculationOn(); }

bool WheelSideHost::CalculatorsCoverWheel() const {
    return Shown(scene->calculatorSelector) || Shown(scene->startValueWiz) || Shown(scene->mortgageWiz);
}

// The guide's pages on NEXT and on EXIT hold the newest panel's button.
void WheelSideHost::GuideNewCalculator(kt::Element* calculator) {
    const int page = scene->calcWizardCount;
    if ((page != 3 && page != 4) || !scene->prefsManager->firstTimeMortgage) return;
    if (kt::Element* button = calculator ? calculator->FindDeep(page == 3 ? "nextButton" : "exitButton") : nullptr)
        scene->MoveIntoCalcWizard(button, page);
}

kt::Element* WheelSideHost::RemovalDialog() const { return scene->yesNoParent.get(); }

void WheelSideHost::OpenInfo() { scene->OpenInfo(); }

void WheelSideHost::ExitTitleDeed() { scene->ExitTitleDeed(); }
