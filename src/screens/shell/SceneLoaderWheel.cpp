// The colour wheel's side of the screen controller: the calculation banner's
// condition, the big white circle's layer and the closing of a title deed.
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/Text.h"
#include "../economy/EconManager.h"
#include "../prefs/PrefsManager.h"
#include "Bilingual.h"
#include "SceneLoader.h"
#include "UIManager.h"

using namespace kt;

namespace {

// The calculator's face for each condition: selling pays more when prices rise.
constexpr int kCalcFace[7] = {0, 4, 5, 6, 1, 2, 3};

void SetLabel(Element* parent, int child, TextId text) {
    if (Element* e = parent ? parent->Child(child) : nullptr) ShowText(e, text);
}

}  // namespace

void SceneLoader::HearCondition(Economy& economy) {
    conditionHeard_ = economy.conditionChanged.Connect([this](const ConditionChanged&) {
        if (calculation) ShowCondition();
    });
}

void SceneLoader::ShowCondition() {
    EconManager* econ = econManager ? econManager : engine().Find<EconManager>();
    if (!econ) return;
    SetLabel(calcReminder.get(), 0, TextId::CalcTitle);
    SetLabel(calcReminder.get(), 1, TextId::SelectTransaction);
    const int cond = econ->currentCondition;
    const int face = cond >= 0 && cond < 7 ? kCalcFace[cond] : 0;
    if (calcEmojiImg && face < static_cast<int>(uiManager->stableEmojis.size()))
        calcEmojiImg->SetPicture(uiManager->stableEmojis[face]);
    if (!calcCondText) return;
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
    Element* circle = bigWhiteCircle.get();
    if (!circle) return;
    if (endGame) {
        if (Element* layer = endGameParent.get()) circle->SetParent(layer, 1);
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
    if (Element* banner = calcReminder.get()) {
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
