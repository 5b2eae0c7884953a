#include "MenuController.h"

#include "../../engine/Button.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/ScrollBar.h"
#include "../prefs/PrefsManager.h"
#include "EditionLogo.h"
#include "SceneLoader.h"
#include "UIManager.h"
#include "Wizard.h"

void MenuController::Setup(SceneLoader& scene) {
    if (menuScreenTitle) menuScreenTitle->SetPicture(EditionLogo(scene.Edition()));
    if (scene.prefsManager->wizard)
        if (Wizard* wizard = engine().Find<Wizard>()) wizard->OpenWizard(0.5f);
    if (!playButton) return;
    if (scene.prefsManager->wizard)
        playButton->SetInteractable(true);
    else
        playButton->SetInteractable(importantMsgScroll && importantMsgScroll->Value() <= 0.15f);
}

void MenuController::ScrollBarVal(SceneLoader& scene, float value) {
    // The bar reports its first value while the screen is still being built.
    if (!scene.prefsManager || !playButton || scene.prefsManager->wizard) return;
    playButton->SetInteractable(value < 0.15f);
}
