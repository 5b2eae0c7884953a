#pragma once
// The Selection screen's part of its controller: the entrance that plays
// behind the cover the first time the screen opens, the disclaimer in the
// language in force, and the mode selection an edition's button opens, whose
// requests (play, close) and tokens it hears and whose options button it
// passes on as `optionsAsked`. On the element of the screen's SceneLoader.
#include "../../base/Signal.h"
#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Object.h"
#include "../../game/Language.h"

namespace kt {
class Animator;
}

class AudioManager;
class EditionCatalog;
class PrefabManager;
class PrefsManager;
class UIManager;

struct OptionsAsked {};

class SelectionController : public kt::Component {
public:
    kt::Animator* entranceAnim = nullptr;
    kt::Ref<kt::Element> taglineTextParent;
    kt::Ref<kt::Element> entranceSkip;  // over the entrance while it plays
    kt::Ref<kt::Element> disclaimerEng;
    kt::Ref<kt::Element> disclaimerBM;
    kt::Signal<OptionsAsked> optionsAsked;

    void Awake() override;
    // Pop-ups open under `overlay`.
    void Setup(kt::Element* overlay);
    // A tap skips the entrance: what its waits led to happens now, in the same order.
    void SkipEntrance();
    void KotaranSelected(int version, kt::Element* overlay);
    void OpenModeSelect(int version, kt::Element* overlay);
    void ShowDisclaimer(Language language);

private:
    void ShowCover(bool on);
    PrefsManager* prefsManager = nullptr;
    PrefabManager* prefabManager = nullptr;
    AudioManager* audioManager = nullptr;
    EditionCatalog* editions = nullptr;
    UIManager* uiManager = nullptr;
    kt::Connection modeAsked_;
    kt::Connection tokenPicked_;
};
