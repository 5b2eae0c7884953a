#pragma once
// "Tap to skip" at the foot of a wait that a tap skips: shown a second into
// the wait, gone with it, and never again once the player has skipped a
// wait on this phone. It hangs on the skip button (AddSkipButton), whose tap
// is what teaches it.
#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Object.h"

namespace kt {
class Engine;
}

class SkipHint : public kt::Component {
public:
    static constexpr const char* kStoreKey = "SkipLearned";
    static constexpr float kDelay = 1.0f;

    kt::Ref<kt::Element> hint;  // hidden until due

    void OnEnable() override;
    void OnDisable() override;
    // The player has skipped: no hint from now on, on this phone.
    void Learned();
    static bool Known(kt::Engine& engine);
};
