#pragma once
// The Selection screen's part of its controller: the entrance that plays
// behind the cover the first time the screen opens, the disclaimer in the
// language in force, and the mode selection an edition's button opens, whose
// requests (play, close, options) and tokens it hears. On the element of the
// screen's SceneLoader.
#include "../../base/Signal.h"
#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Object.h"
#include "../../game/Language.h"

namespace kt {
class Animator;
}

class SceneLoader;

class SelectionController : public kt::Component {
public:
    kt::Animator* entranceAnim = nullptr;
    kt::Ref<kt::Element> taglineTextParent;
    kt::Ref<kt::Element> entranceSkip;  // over the entrance while it plays
    kt::Ref<kt::Element> disclaimerEng;
    kt::Ref<kt::Element> disclaimerBM;

    void Setup(SceneLoader& scene);
    // A tap skips the entrance: what its waits led to happens now, in the same order.
    void SkipEntrance(SceneLoader& scene);
    void KotaranSelected(SceneLoader& scene, int version);
    void OpenModeSelect(SceneLoader& scene, int version);
    void ShowDisclaimer(Language language);

private:
    kt::Connection modeAsked_;
    kt::Connection tokenPicked_;
};
