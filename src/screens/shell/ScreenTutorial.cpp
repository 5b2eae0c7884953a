#include "ScreenTutorial.h"

#include "../../engine/Animator.h"
#include "../../engine/Button.h"
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Text.h"
#include "../prefs/PrefsManager.h"
#include "AudioManager.h"
#include "Bilingual.h"
#include "PrefabManager.h"
#include "SceneLoader.h"
#include "Popups.h"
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

SceneLoader& ScreenTutorial::Scene() const { return *element->Get<SceneLoader>(); }

void ScreenTutorial::SetupTutorialWelcome() {
    SceneLoader& scene = Scene();
    Element* panel = engine().Instantiate(scene.prefabManager->tutorialWelcomePrefab, scene.multiOverlay.get());
    scene.uiManager->popups->tutorialWelcome = panel;
    if (!panel) return;
    if (kt::Button* button = WelcomeButton(scene.uiManager->popups->tutorialWelcome))
        button->AddListener([this] { StartTutorial(); });
    if (Element* skip = panel->FindDeep("SkipTutorial"))
        if (auto* button = skip->Get<kt::Button>()) button->AddListener([this] { SkipTutorial(); });
    Element* body = panel->Child(0);
    Element* heading = body ? body->Child(3) : nullptr;
    if (heading)
        SetText(heading->GetInChildren<kt::Text>(), TextId::BeginTutorial);
}

void ScreenTutorial::MoveWiz() {
    if (!wizards.empty() && wizards[0]) wizards[0]->SetAsLastSibling();
}

void ScreenTutorial::StartTutorial() {
    SceneLoader& scene = Scene();
    const kt::Ref<Element>& welcome = scene.uiManager->popups->tutorialWelcome;
    // The pop-up stays for its closing animation; a second tap must not start the tutorial again.
    if (kt::Button* button = WelcomeButton(welcome)) button->enabled = false;
    scene.audioManager->NextPreviousPressed();
    if (welcome)
        if (auto* anim = welcome->Get<kt::Animator>()) anim->SetTrigger("StartTutorial");
    DestroyTutorialWelcome();
    if (Wizard* wizard = engine().Find<Wizard>()) wizard->OpenWizard(1.5f);
}

void ScreenTutorial::SkipTutorial() {
    SceneLoader& scene = Scene();
    if (!scene.prefsManager->wizard || scene.prefsManager->screenWizard) return;
    scene.audioManager->NextPreviousPressed();
    // The pop-up stays for its closing animation: neither of its buttons may act again.
    if (Element* panel = scene.uiManager->popups->tutorialWelcome.get()) {
        if (kt::Button* button = WelcomeButton(scene.uiManager->popups->tutorialWelcome)) button->enabled = false;
        if (Element* skip = panel->FindDeep("SkipTutorial")) skip->SetActive(false);
        if (auto* anim = panel->Get<kt::Animator>()) anim->SetTrigger("StartTutorial");
    }
    if (Wizard* wizard = engine().Find<Wizard>()) wizard->EndFirstRun(&scene);
}

void ScreenTutorial::DestroyTutorialWelcome() {
    UIManager* ui = Scene().uiManager;
    if (ui && ui->popups->tutorialWelcome) engine().Destroy(ui->popups->tutorialWelcome.get(), 0.5f);
}

void ScreenTutorial::NextWizard() {
    SceneLoader& scene = Scene();
    scene.audioManager->NextPreviousPressed();
    Wizard* wizard = engine().Find<Wizard>();
    if (!wizard) return;
    if (scene.prefsManager->wizard) wizard->OpenWizard(0);
    if (scene.prefsManager->screenWizard) wizard->RunScreenWizard();
}

void ScreenTutorial::WriteDeedWizardTexts() {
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

void ScreenTutorial::WriteGameWizardTexts() {
    for (int i = 0; i < 3 && i < static_cast<int>(wizards.size()); ++i)
        SetText(Wizard::ChildText(wizards[i].get()), TextId::TutorialStep, i + 1);
    WriteDeedWizardTexts();
}
