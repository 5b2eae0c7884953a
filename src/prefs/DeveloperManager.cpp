/*
 * Passes both manager pointers to the engine's Fill when the component awakes.
 */
#include "DeveloperManager.h"

#include "../platform/Engine.h"
#include "../shell/UIManager.h"
#include "PrefsManager.h"

void DeveloperManager::Awake() {
    engine().Fill(uIManager, prefsManager);
}
