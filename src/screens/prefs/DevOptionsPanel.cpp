/*
 * Fills the rows once in Start, then by a repeating timer.
 */
#include "DevOptionsPanel.h"

#include "../../engine/Engine.h"
#include "../../engine/Text.h"
#include "PrefsManager.h"

void DevOptionsPanel::Awake() { engine().Fill(prefsManager); }

void DevOptionsPanel::Start() {
    Refresh();
    InvokeRepeating("Refresh", 1, 1, [this] { Refresh(); });
}

void DevOptionsPanel::Refresh() {
    // English is used when there is no PrefsManager.
    const Language language = prefsManager ? prefsManager->LanguageInForce() : Language::Eng;
    // Each row needs both its text and its reader set.
    for (const Row& row : rows) row.value->Set(row.read(language));
}
