// The colour wheel's side of the screen controller: the calculation banner's
// condition, the big white circle's layer and the closing of a title deed.
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../calculators/CalculationMode.h"
#include "../calculators/GameEnd.h"
#include "../economy/EconManager.h"
#include "../prefs/PrefsManager.h"
#include "SceneLoader.h"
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
    EconManager* econ = econManager ? econManager : engine().Find<EconManager>();
    if (!econ || !calculationMode) return;
    const int cond = econ->currentCondition;
    const int face = cond >= 0 && cond < 7 ? kCalcFace[cond] : 0;
    const auto& faces = uiManager->stableEmojis;
    calculationMode->ShowCondition(cond, face < static_cast<int>(faces.size()) ? faces[face] : std::string(),
                                   econ->stableColor, econ->badColor, econ->goodColor);
}

void SceneLoader::MoveCircle() {
    Element* circle = bigWhiteCircle.get();
    if (!circle) return;
    if (gameEnd && gameEnd->endGame) {
        if (Element* layer = gameEnd->endGameParent.get()) circle->SetParent(layer, 1);
    } else if (wizards.size() > 2 && wizards[2]) {
        circle->SetParent(wizards[2].get(), 2);
    }
}

void SceneLoader::ResetCircle() {
    if (Element* circle = bigWhiteCircle.get())
        if (Element* home = interfaceParent.get()) circle->SetParent(home);
}

void SceneLoader::ExitTitleDeed() {
    Element* layer = mainTitledeedParent.get();
    if (!prefsManager->wizard && layer) layer->SetActive(false);
    if (Element* banner = calculationMode ? calculationMode->calcReminder.get() : nullptr) {
        const bool calculation = calculationMode->calculation;
        if (calculation && !banner->ActiveSelf()) banner->SetActive(true);
        if (!calculation && banner->ActiveSelf()) banner->SetActive(false);
    }
    if (Element* faces = emojiParent.get())
        for (int i = 0; i < faces->ChildCount(); ++i)
            if (faces->Child(i)->ActiveSelf()) faces->Child(i)->SetActive(false);
    uiManager->objectToLoad.clear();
    if (Element* holder = layer ? layer->FindChild("TitleDeed") : nullptr)
        if (Element* panel = holder->Child(0)) engine().Destroy(panel);
    ShowWheelSide(true);
}

void SceneLoader::ShowWheelSide(bool on) {
    Element* wheel = mainGameParent.get();
    if (!wheel) return;
    const bool beside = wheelShade && engine().WideScreen();
    wheel->SetActive(on || beside);
    if (Element* shade = wheelShade.get()) shade->SetActive(!on && beside);
    if (Element* circle = interfaceParent.get()) circle->SetOpacity(!on && beside ? 0.5f : 1);
}
