#pragma once
// The Menu screen's part of its controller: the edition's logo and the PLAY
// button, which takes taps once the message has been scrolled to its end
// (at once during the first-run tutorial). On the element of the screen's
// SceneLoader.
#include "../../engine/Component.h"

namespace kt {
class Button;
class Image;
class ScrollBar;
}  // namespace kt

class PrefsManager;

class MenuController : public kt::Component {
public:
    kt::Button* playButton = nullptr;
    kt::Image* menuScreenTitle = nullptr;
    kt::ScrollBar* importantMsgScroll = nullptr;

    void Awake() override;
    void Setup();
    void ScrollBarVal(float value);

private:
    PrefsManager* prefsManager = nullptr;
};
