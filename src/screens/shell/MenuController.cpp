/*
 * Sets the menu's title picture, opens the wizard when its flag is on, and decides when play can
 * be pressed. With the wizard that is at once; otherwise the message's scroll bar has to be near
 * 0.
 */
#include "MenuController.h"

#include "../../engine/Button.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/ScrollBar.h"
#include "../prefs/PrefsManager.h"
#include "../kit/EditionLogo.h"
#include "Wizard.h"

void MenuController::Awake() { engine().Fill(prefsManager); }

void MenuController::Setup() {
    if (menuScreenTitle) menuScreenTitle->SetPicture(EditionLogo(prefsManager->EditionOnShow()));
    if (prefsManager->wizard)
        if (Wizard* wizard = engine().Find<Wizard>()) wizard->OpenWizard(0.5f);
    if (!playButton) return;
    if (prefsManager->wizard)
        playButton->SetInteractable(true);
    else
        playButton->SetInteractable(importantMsgScroll && importantMsgScroll->Value() <= 0.15f);
}

void MenuController::ScrollBarVal(float value) {
    // The bar reports its first value while the screen is still being built.
    if (!prefsManager || !playButton || prefsManager->wizard) return;
    // Works both ways: 0.1 enables the button, and scrolling back to 0.3 disables it again.
    playButton->SetInteractable(value < 0.15f);
}
