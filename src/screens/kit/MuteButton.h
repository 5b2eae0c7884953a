#pragma once
// The Game screen's speaker button: a tap switches every cue off or on
// (AudioManager.ToggleMute); its icon and disc show the state at a glance.
#include <string>

#include "../../base/Color.h"
#include "../../engine/Component.h"
#include "../../base/Geometry.h"

namespace kt {
class Element;
class Image;
}  // namespace kt

class AudioManager;

class MuteButton : public kt::Component {
public:
    static constexpr bool kFindable = true;
    static constexpr kt::Color32 soundOnDisc{27, 42, 74};
    static constexpr kt::Color32 mutedDisc{232, 71, 79};
    AudioManager* audioManager = nullptr;
    kt::Image* disc = nullptr;
    kt::Image* icon = nullptr;

    void Awake() override;
    void Show(bool muted);
};

// The icon of each state, shared with the OPTIONS row.
std::string SoundIcon(bool muted);

// The button named "ToggleMute" under `parent`.
MuteButton* AddMuteButton(kt::Element* parent, const kt::RectLayout& r);
