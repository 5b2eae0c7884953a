/*
 * Shows each row's text from its own reader, at start and then every second, looking up the
 * language anew on each pass.
 */
#include "DevOptionsPanel.h"

#include "../platform/Engine.h"
#include "../platform/Text.h"
#include "PrefsManager.h"

void DevOptionsPanel::Awake() { engine().Fill(prefsManager); }

void DevOptionsPanel::Start() {
    Refresh();
    InvokeRepeating("Refresh", 1, 1, [this] { Refresh(); });
}

void DevOptionsPanel::Refresh() {
    const bool english = !prefsManager || prefsManager->english;
    for (const Row& row : rows) row.value->Set(row.read(english));
}
