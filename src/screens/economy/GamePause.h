#pragma once
// The Game screen's pause button: a tap stops the economy's clocks, the sound
// lock and the X cards where they are, and a second tap lets them run on with
// the times they had left; each tap is told to whoever listens (the
// history). PauseClocks and ResumeClocks do the same without a sound or a
// notice (a continued game comes back paused).
#include "../../base/Signal.h"
#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Image.h"
#include "../../engine/Object.h"

class AudioManager;

class GamePause : public kt::Component {
public:
    static constexpr bool kFindable = true;
    struct Toggled {
        bool paused;
    };

    AudioManager* audioManager = nullptr;
    // Every clock of the game stands still.
    bool paused = false;
    kt::Ref<kt::Element> pausedBadge;  // PAUSED over the wheel while paused
    kt::Image* pauseIcon = nullptr;
    kt::Ref<kt::Element> pauseButton;  // hidden through the first-run tutorial, whose clocks stand still
    kt::Signal<Toggled> toggled;

    void Awake() override;

    void TogglePause();
    void PauseClocks();
    void ResumeClocks();
};
