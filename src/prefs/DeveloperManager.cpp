#include "DeveloperManager.h"

#include "../platform/Engine.h"
#include "../shell/UIManager.h"
#include "PrefsManager.h"

void DeveloperManager::Awake() {
    uIManager = engine().Find<UIManager>();
    prefsManager = engine().Find<PrefsManager>();
}
