#pragma once
// The tutorial overlay: the first-run tutorial and the replay of one screen's
// steps. The steps themselves belong to each screen (SceneLoader.wizards).
#include <string>

#include "../../engine/Component.h"
#include "../../engine/Object.h"

namespace kt {
class Button;
class Element;
class Text;
}  // namespace kt

class AudioManager;
class PrefsManager;
class SceneLoader;
class UIManager;

class Wizard : public kt::Component {
public:
    static constexpr bool kFindable = true;
    UIManager* uiManager = nullptr;
    PrefsManager* prefsManager = nullptr;
    AudioManager* audioManager = nullptr;
    kt::Ref<SceneLoader> sceneLoader;
    int wizardCount = 0;
    int maxCount = 0;
    std::string nextButton = "icon_next";
    std::string exitSprite = "icon_exit";

    void Awake() override;

    // The next step of the first-run tutorial `dur` seconds from now, or its
    // end once every step of the Game screen has been shown.
    void OpenWizard(float dur);
    // Ends the first-run tutorial from any of its steps as its last step does:
    // the flag goes off for good, and the player is left where they were
    // going: on Selection with the edition still to choose, or with the mode
    // selection of the edition chosen open there.
    void EndFirstRun(SceneLoader* scene);
    // The replay of the screen on show, from the information panel.
    void OpenScreenWizard();
    // The replay's next step, or its end after the last.
    void RunScreenWizard();
    void OpenScreenWizButton(kt::Button* butt);  // shows `butt` 1 s from now
    void OpenNextButton();
    void OpenWizardCover(SceneLoader* scene);
    void CloseWizardCover();

    // The label on a step's first child, and the first label in or below a step.
    static kt::Text* ChildText(const kt::Element* step);
    static kt::Text* FirstText(const kt::Element* step);

private:
    SceneLoader* Scene();
    void ShowWizardStep(SceneLoader* scene);
    void StartReplay(SceneLoader* scene);
    void EndReplay(SceneLoader* scene);
};
