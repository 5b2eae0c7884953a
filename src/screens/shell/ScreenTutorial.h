#pragma once
// One screen's tutorial (Selection, Game): its steps in the order the
// tutorial shows them, the replay's exit button and the labels of the
// title-deed steps; the welcome pop-up that starts the first run and the
// operations its buttons call. On the element of the screen's SceneLoader;
// the tutorial overlay (Wizard) shows the steps one by one.
#include <vector>

#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Object.h"

namespace kt {
class Button;
class Text;
}  // namespace kt

class SceneLoader;

class ScreenTutorial : public kt::Component {
public:
    std::vector<kt::Ref<kt::Element>> wizards;
    kt::Button* screenWizExit = nullptr;
    std::vector<kt::Text*> titleDeedSwapLang;

    void SetupTutorialWelcome();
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

private:
    SceneLoader& Scene() const;
};
