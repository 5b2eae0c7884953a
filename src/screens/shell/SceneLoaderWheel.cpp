// The colour wheel's side of the screen controller: the calculation banner's
// condition, and the wheel side's operations, which the Game screen's WheelSide owns.
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/Text.h"
#include "../economy/EconManager.h"
#include "../economy/WheelSide.h"
#include "../kit/Bilingual.h"
#include "../prefs/PrefsManager.h"
#include "SceneLoader.h"
#include "UIManager.h"

using namespace kt;

namespace {

// The calculator's face for each condition: selling pays more when prices rise.
constexpr int kCalcFace[7] = {0, 4, 5, 6, 1, 2, 3};

// A missing parent or child leaves the label alone, so callers can pass an empty banner without
// checking it first.
void SetLabel(Element* parent, int child, TextId text) {
    if (Element* e = parent ? parent->Child(child) : nullptr) ShowText(e, text);
}

}  // namespace

// The connection is kept in conditionHeard_. A change heard while `calculation` is off draws
// nothing.
void SceneLoader::HearCondition(Economy& economy) {
    conditionHeard_ = economy.conditionChanged.Connect([this](const ConditionChanged&) {
        if (calculation) ShowCondition();
    });
}

void SceneLoader::ShowCondition() {
    EconManager* econ = engine().Find<EconManager>();
    if (!econ) return;
    SetLabel(calcReminder.get(), 0, TextId::CalcTitle);
    SetLabel(calcReminder.get(), 1, TextId::SelectTransaction);
    const int cond = econ->currentCondition;
    // Condition 1 takes face 4 and condition 4 takes face 1; a condition outside 0 to 6 falls back
    // to face 0, so the table is never read past its ends.
    const int face = cond >= 0 && cond < 7 ? kCalcFace[cond] : 0;
    if (calcEmojiImg && face < static_cast<int>(uiManager->stableEmojis.size()))
        calcEmojiImg->SetPicture(uiManager->stableEmojis[face]);
    if (!calcCondText) return;
    // Conditions 1 to 3 read "more" in the bad colour, 4 and up "less" in the good one; zero and
    // negative values count as stable.
    if (cond <= 0) {
        ShowText(calcCondText->element, TextId::CalcStable);
        calcCondText->SetColor(econ->stableColor);
    } else if (cond <= 3) {
        ShowText(calcCondText->element, TextId::CalcMore);
        calcCondText->SetColor(econ->badColor);
    } else {
        ShowText(calcCondText->element, TextId::CalcLess);
        calcCondText->SetColor(econ->goodColor);
    }
}

void SceneLoader::MoveCircle() {
    if (!wheel) return;
    // The end of the game goes before the tutorial: the circle moves to the third step only while
    // endGame is off. With neither, it stays where it is.
    if (endGame)
        wheel->LiftCircle(endGameParent.get(), 1);
    else if (wizards.size() > 2 && wizards[2])
        wheel->LiftCircle(wizards[2].get(), 2);
}

void SceneLoader::ResetCircle() {
    if (wheel) wheel->ResetCircle();
}

void SceneLoader::ExitTitleDeed() {
    if (Element* banner = calcReminder.get()) {
        // Brings the banner back in line with `calculation`, and calls SetActive only where the
        // two differ.
        if (calculation && !banner->ActiveSelf()) banner->SetActive(true);
        if (!calculation && banner->ActiveSelf()) banner->SetActive(false);
    }
    uiManager->objectToLoad.clear();
    if (wheel) wheel->CloseTitleDeed(!prefsManager->wizard);
}

void SceneLoader::ShowWheelSide(bool on) {
    if (wheel) wheel->ShowWheelSide(on);
}
