// The colour wheel's side of the screen controller: the calculation banner's
// condition, and the wheel side's operations, which the Game screen's WheelSide owns.
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../calculators/CalculationMode.h"
#include "../calculators/GameEnd.h"
#include "../economy/EconManager.h"
#include "../economy/WheelSide.h"
#include "../prefs/PrefsManager.h"
#include "SceneLoader.h"
#include "ScreenTutorial.h"
#include "UIManager.h"

using namespace kt;

namespace {

// The calculator's face for each condition: selling pays more when prices rise.
constexpr int kCalcFace[7] = {0, 4, 5, 6, 1, 2, 3};

}  // namespace

void SceneLoader::HearCondition(Economy& economy) {
    conditionHeard_ = economy.conditionChanged.Connect([this](const ConditionChanged&) {
        if (calculationMode && calculationMode->calculation) ShowCondition();
    });
}

void SceneLoader::ShowCondition() {
    EconManager* econ = engine().Find<EconManager>();
    if (!econ || !calculationMode) return;
    const int cond = econ->currentCondition;
    const int face = cond >= 0 && cond < 7 ? kCalcFace[cond] : 0;
    const auto& faces = uiManager->stableEmojis;
    calculationMode->ShowCondition(cond, face < static_cast<int>(faces.size()) ? faces[face] : std::string(),
                                   econ->stableColor, econ->badColor, econ->goodColor);
}

void SceneLoader::MoveCircle() {
    if (!wheel) return;
    ScreenTutorial* tutorial = Tutorial();
    if (gameEnd && gameEnd->endGame)
        wheel->LiftCircle(gameEnd->endGameParent.get(), 1);
    else if (tutorial && tutorial->wizards.size() > 2 && tutorial->wizards[2])
        wheel->LiftCircle(tutorial->wizards[2].get(), 2);
}

void SceneLoader::ResetCircle() {
    if (wheel) wheel->ResetCircle();
}

void SceneLoader::ExitTitleDeed() {
    if (Element* banner = calculationMode ? calculationMode->calcReminder.get() : nullptr) {
        const bool calculation = calculationMode->calculation;
        if (calculation && !banner->ActiveSelf()) banner->SetActive(true);
        if (!calculation && banner->ActiveSelf()) banner->SetActive(false);
    }
    uiManager->objectToLoad.clear();
    if (wheel) wheel->CloseTitleDeed(!prefsManager->wizard);
}

void SceneLoader::ShowWheelSide(bool on) {
    if (wheel) wheel->ShowWheelSide(on);
}
