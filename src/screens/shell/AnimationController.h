#pragma once
// The Animation screen's part of its controller: the intro of the edition in
// play, which leaves for the Game screen when it ends or is skipped. On the
// element of the screen's SceneLoader.
#include <vector>

#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Object.h"

class AudioManager;
class PrefabManager;
class PrefsManager;
class UIManager;

class AnimationController : public kt::Component {
public:
    kt::Ref<kt::Element> animParent;
    std::vector<float> animLengths;  // each edition's intro, in seconds
    kt::Ref<kt::Element> introSkip;  // over the intro

    void Awake() override;
    void Setup();
    void SkipIntro();
    void OnDestroy() override;

private:
    PrefsManager* prefsManager = nullptr;
    PrefabManager* prefabManager = nullptr;
    AudioManager* audioManager = nullptr;
    UIManager* uiManager = nullptr;
};
