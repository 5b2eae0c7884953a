#pragma once
// The Welcome screen's part of its controller: the choice of language, and
// the pages of the language chosen that open in its place. On the element of
// the screen's SceneLoader.
#include <string>

#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Object.h"

class AudioManager;
class PrefabManager;
class PrefsManager;

class WelcomeController : public kt::Component {
public:
    kt::Ref<kt::Element> welcomeSets;
    kt::Ref<kt::Element> welcLangParent;

    void Awake() override;
    // "Eng" or "BM": the pages of that language, which is now in force.
    void WelcomeLanguage(const std::string& _lang);

private:
    PrefsManager* prefsManager = nullptr;
    PrefabManager* prefabManager = nullptr;
    AudioManager* audioManager = nullptr;
};
