#pragma once
// One screen's tutorial (Selection, Game): its steps in the order the
// tutorial shows them, the replay's exit button and the labels of the
// title-deed steps; the welcome pop-up that starts the first run and the
// taps on its buttons, which it asks of the tutorial overlay (Wizard) as
// `asked`. On the element of the screen's SceneLoader.
#include <vector>

#include "../../base/Signal.h"
#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Object.h"

namespace kt {
class Button;
class Text;
}  // namespace kt

class AudioManager;
class Popups;
class PrefabManager;
class PrefsManager;

// Start the first run, end it from any step, show the next step.
enum class TutorialAsk { Start, Skip, Next };

class ScreenTutorial : public kt::Component {
public:
    std::vector<kt::Ref<kt::Element>> wizards;
    kt::Button* screenWizExit = nullptr;
    std::vector<kt::Text*> titleDeedSwapLang;
    kt::Signal<TutorialAsk> asked;

    void Awake() override;
    // The welcome pop-up, under `overlay`.
    void SetupTutorialWelcome(kt::Element* overlay);
    // Puts the first step above the rest of its layer.
    void MoveWiz();
    void StartTutorial();
    void SkipTutorial();
    void DestroyTutorialWelcome();
    void NextWizard();
    // The labels of the title-deed steps, in the language in force.
    void WriteDeedWizardTexts();
    // The labels of the Game screen's steps.
    void WriteGameWizardTexts();

    // The label on a step's first child, and the first label in or below a step.
    static kt::Text* ChildText(const kt::Element* step);
    static kt::Text* FirstText(const kt::Element* step);

private:
    PrefsManager* prefsManager = nullptr;
    PrefabManager* prefabManager = nullptr;
    AudioManager* audioManager = nullptr;
    Popups* popups = nullptr;
};
