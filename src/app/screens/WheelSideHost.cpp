/*
 * Connects the wheel's panels to the Game screen's controller without either knowing the other.
 * Questions from the panels are answered from the SceneLoader's present state, and their signals
 * are turned into calls on the SceneLoader or the Wizard. Serve has to run before any question is
 * asked, because every answer reads scene_.
 */
#include "WheelSideHost.h"

#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../screens/economy/WheelSide.h"
#include "../../screens/prefs/DeveloperManager.h"
#include "../../screens/prefs/PrefsManager.h"
#include "../../screens/shell/SceneLoader.h"
#include "../../screens/shell/Wizard.h"

namespace {

// An element counts as shown only if its parents are active too; an empty reference counts as
// hidden.
bool Shown(const kt::Ref<kt::Element>& e) { return e && e->ActiveInHierarchy(); }

}  // namespace

// Meant to be called once: the connections are added to heard_ and earlier ones are not removed,
// so a second call would make each signal act twice. scene_ is set first because the handlers read
// it.
void WheelSideHost::Serve(SceneLoader* scene, WheelSide* wheel) {
    scene_ = scene;
    wheel->host = this;
    DeedPanelNews& deeds = wheel->deedPanels;
    // The first-run tutorial turns to the deed's page; a replay of the screen's tutorial follows the tap.
    heard_.push_back(deeds.deedStarted.Connect([this](const DeedPanelNews::Tap&) {
        // The Wizard is looked up at each tap, so one that appears or goes away after Serve is
        // handled; without one nothing happens.
        if (Wizard* wizard = engine().Find<Wizard>(); wizard && scene_->prefsManager->wizard) wizard->OpenWizard(4);
    }));
    heard_.push_back(deeds.colourTapped.Connect([this](const DeedPanelNews::Tap&) {
        if (Wizard* wizard = engine().Find<Wizard>(); wizard && scene_->prefsManager->screenWizard)
            wizard->RunScreenWizard();
    }));
    heard_.push_back(deeds.infoTapped.Connect([scene](const DeedPanelNews::Tap&) { scene->OpenInfo(); }));
    heard_.push_back(
        deeds.calculationTapped.Connect([scene](const DeedPanelNews::Tap&) { scene->SwitchCalculationOn(); }));
    heard_.push_back(deeds.exitAsked.Connect([scene](const DeedPanelNews::Tap&) { scene->ExitTitleDeed(); }));
    heard_.push_back(deeds.calculatorOpened.Connect(
        [this](const DeedPanelNews::CalculatorOpened& e) { GuideNewCalculator(e.calculator); }));
}

bool WheelSideHost::Calculating() const { return scene_->calculation; }

bool WheelSideHost::PanelsCoverWheel() const {
    if (Shown(scene_->calculatorSelector) || Shown(scene_->startValueWiz) || Shown(scene_->mortgageWiz)) return true;
    // The developer tools are optional. If there is no DeveloperManager, only the three panels
    // above decide.
    const DeveloperManager* developer = engine().Find<DeveloperManager>();
    return developer && (developer->savingGame || developer->gameDevOpt);
}

kt::Element* WheelSideHost::RemovalDialog() const { return scene_->yesNoParent.get(); }

// The guide's pages on NEXT and on EXIT hold the newest panel's button.
void WheelSideHost::GuideNewCalculator(kt::Element* calculator) {
    // Only pages 3 and 4 point at a calculator's button, and only during the first mortgage. Page
    // 3 takes nextButton, page 4 exitButton; with no calculator or no such button the guide is
    // left as it is.
    const int page = scene_->calcWizardCount;
    if ((page != 3 && page != 4) || !scene_->prefsManager->firstTimeMortgage) return;
    if (kt::Element* button = calculator ? calculator->FindDeep(page == 3 ? "nextButton" : "exitButton") : nullptr)
        scene_->MoveIntoCalcWizard(button, page);
}
