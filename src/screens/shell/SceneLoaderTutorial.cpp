// The tutorial's side of the screen controller: the welcome pop-up that
// starts the first-run tutorial, the operations its steps' buttons call and
// the texts of the Game screen's steps.
#include "../../engine/Animator.h"
#include "../../engine/Button.h"
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Text.h"
#include "../kit/AudioManager.h"
#include "../kit/Bilingual.h"
#include "../kit/PrefabManager.h"
#include "../prefs/PrefsManager.h"
#include "SceneLoader.h"
#include "UIManager.h"
#include "Wizard.h"

using kt::Element;

namespace {

constexpr int kDeedExplanations = 9;  // title-deed labels 0..8; the rest end the tutorial
constexpr int kDeedTextsFrom = 4;     // label i reads tutorial text i + 4

kt::Button* WelcomeButton(const kt::Ref<Element>& panel) {
    Element* body = panel ? panel->Child(0) : nullptr;
    Element* button = body ? body->FindDeep("Button") : nullptr;
    return button ? button->Get<kt::Button>() : nullptr;
}

void SetText(kt::Text* label, TextId text, size_t index = 0) {
    if (label) ShowText(label->element, text, index);
}

}  // namespace

void SceneLoader::SetupTutorialWelcome() {
    Element* panel = engine().Instantiate(prefabManager->tutorialWelcomePrefab, multiOverlay.get());
    uiManager->tutorialWelcome = panel;
    if (!panel) return;
    if (kt::Button* button = WelcomeButton(uiManager->tutorialWelcome)) button->AddListener([this] { StartTutorial(); });
    if (Element* skip = panel->FindDeep("SkipTutorial"))
        if (auto* button = skip->Get<kt::Button>()) button->AddListener([this] { SkipTutorial(); });
    Element* body = panel->Child(0);
    Element* heading = body ? body->Child(3) : nullptr;
    if (heading)
        SetText(heading->GetInChildren<kt::Text>(), TextId::BeginTutorial);
}

void SceneLoader::MoveWiz() {
    if (!wizards.empty() && wizards[0]) wizards[0]->SetAsLastSibling();
}

void SceneLoader::StartTutorial() {
    // The pop-up stays for its closing animation; a second tap must not start the tutorial again.
    if (kt::Button* button = WelcomeButton(uiManager->tutorialWelcome)) button->enabled = false;
    audioManager->NextPreviousPressed();
    if (uiManager->tutorialWelcome)
        if (auto* anim = uiManager->tutorialWelcome->Get<kt::Animator>()) anim->SetTrigger("StartTutorial");
    DestroyTutorialWelcome();
    wizard->OpenWizard(1.5f);
}

void SceneLoader::SkipTutorial() {
    if (!prefsManager->wizard || prefsManager->screenWizard) return;
    audioManager->NextPreviousPressed();
    // The pop-up stays for its closing animation: neither of its buttons may act again.
    if (Element* panel = uiManager->tutorialWelcome.get()) {
        if (kt::Button* button = WelcomeButton(uiManager->tutorialWelcome)) button->enabled = false;
        if (Element* skip = panel->FindDeep("SkipTutorial")) skip->SetActive(false);
        if (auto* anim = panel->Get<kt::Animator>()) anim->SetTrigger("StartTutorial");
    }
    wizard->EndFirstRun(this);
}

void SceneLoader::DestroyTutorialWelcome() {
    if (uiManager->tutorialWelcome) engine().Destroy(uiManager->tutorialWelcome.get(), 0.5f);
}

void SceneLoader::NextWizard() {
    audioManager->NextPreviousPressed();
    if (prefsManager->wizard) wizard->OpenWizard(0);
    if (prefsManager->screenWizard) wizard->RunScreenWizard();
}

void SceneLoader::WriteDeedWizardTexts() {
    for (size_t i = 0; i < titleDeedSwapLang.size(); ++i) {
        kt::Text* label = titleDeedSwapLang[i];
        if (!label) continue;
        if (static_cast<int>(i) < kDeedExplanations) {
            SetText(label, TextId::TutorialStep, i + kDeedTextsFrom);
            continue;
        }
        SetText(label, TextId::EndOfTutorial);
        Element* parent = label->element->Parent();
        if (Element* subtitle = parent ? parent->Child(1) : nullptr) SetText(subtitle->Get<kt::Text>(), TextId::HaveFun);
    }
}

void SceneLoader::WriteGameWizardTexts() {
    for (int i = 0; i < 3 && i < static_cast<int>(wizards.size()); ++i)
        SetText(Wizard::ChildText(wizards[i].get()), TextId::TutorialStep, i + 1);
    WriteDeedWizardTexts();
}
