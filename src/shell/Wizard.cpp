/*
 * Finds the three managers once on waking; sceneLoader is not among them and stays empty here.
 */
#include "Wizard.h"

#include "../platform/Engine.h"
#include "../prefs/PrefsManager.h"
#include "AudioManager.h"
#include "UIManager.h"

void Wizard::Awake() {
    uiManager = engine().FindObject<UIManager>();
    prefsManager = engine().FindObject<PrefsManager>();
    audioManager = engine().FindObject<AudioManager>();
}
