/*
 * Holds what the tutorial overlay works with: the managers, the screen it belongs to, step
 * counters, button pictures and the colour wheel instructions in both languages.
 */
#pragma once
// The tutorial overlay: the first-run tutorial and the replay of one screen's
// steps. The steps themselves belong to each screen (SceneLoader.wizards).
#include <string>

#include "../platform/Component.h"
#include "../platform/Object.h"

class AudioManager;
class PrefsManager;
class SceneLoader;
class UIManager;

class Wizard : public kt::Component {
public:
    // Null until Awake has looked them up.
    UIManager* uiManager = nullptr;
    PrefsManager* prefsManager = nullptr;
    AudioManager* audioManager = nullptr;
    kt::Ref<SceneLoader> sceneLoader;
    int wizardCount = 0;
    int maxCount = 0;
    std::string nextButton = "icon_next";
    std::string exitSprite = "icon_exit";
    // Lines are broken by hand, and continuation lines start with two spaces to sit under the
    // bullet's text. A reworded instruction has to be broken again to fit, in both languages.
    std::string newInstructWheelEng =
        "• When you stop at a land on the\n  board, refer the color of the land.\n\n• Tap the same color on the\n  color "
        "wheel.\n\n• Press on any color to proceed,\n  or press exit button to exit\n  the tutorial.";
    std::string newInstructWheelBM =
        "• Bila anda berhenti atas sebuah\n  tanah di papan permainan, sila rujuk\n  kepada warna tanah tersebut.\n\n• "
        "Sentuh warna yang sama di roda warna\n\n• Tekan mana-mana warna untuk\n  teruskan, atau tekan butang\n  keluar "
        "untuk menamatkan tutorial.";

    void Awake() override;
};
