/*
 * Opens the pages of the language that was tapped, hides the choice and makes that language the
 * one in force.
 */
#include "WelcomeController.h"

#include "../../engine/Engine.h"
#include "../prefs/PrefsManager.h"
#include "../kit/AudioManager.h"
#include "../kit/PrefabManager.h"

void WelcomeController::Awake() { engine().Fill(prefsManager, prefabManager, audioManager); }

void WelcomeController::WelcomeLanguage(const std::string& _lang) {
    audioManager->NextPreviousPressed();
    // Anything other than "Eng" counts as BM.
    const Language language = _lang == "Eng" ? Language::Eng : Language::BM;
    if (welcomeSets)
        engine().Instantiate(language == Language::Eng ? prefabManager->welcomeEng : prefabManager->welcomeBM,
                             welcomeSets.get());
    if (welcLangParent) welcLangParent->SetActive(false);
    // SwitchLanguage takes no target, so calling it with the right language already in force would
    // switch away from it.
    if (prefsManager->LanguageInForce() != language) prefsManager->SwitchLanguage();
}
