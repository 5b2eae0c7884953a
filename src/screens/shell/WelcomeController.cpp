#include "WelcomeController.h"

#include "../../engine/Engine.h"
#include "../prefs/PrefsManager.h"
#include "AudioManager.h"
#include "PrefabManager.h"
#include "SceneLoader.h"

void WelcomeController::WelcomeLanguage(SceneLoader& scene, const std::string& _lang) {
    scene.audioManager->NextPreviousPressed();
    const Language language = _lang == "Eng" ? Language::Eng : Language::BM;
    if (welcomeSets)
        engine().Instantiate(language == Language::Eng ? scene.prefabManager->welcomeEng : scene.prefabManager->welcomeBM,
                             welcomeSets.get());
    if (welcLangParent) welcLangParent->SetActive(false);
    if (scene.prefsManager->LanguageInForce() != language) scene.prefsManager->SwitchLanguage();
}
