/*
 * Builds the welcome pop-up, turns taps on its buttons into `asked` signals and writes the labels
 * of the tutorial's steps. The signal only says what the player wants; whoever is connected to it
 * moves the tutorial on. Awake has to run first, because the tap handlers use the managers it
 * fills in without checking them. The pop-up is shared through popups->tutorialWelcome, which the
 * handlers read again on each tap since it may be gone by then.
 */
#include "ScreenTutorial.h"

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
#include "../kit/Popups.h"

using kt::Element;

namespace {

constexpr int kDeedExplanations = 9;  // title-deed labels 0..8; the rest end the tutorial
constexpr int kDeedTextsFrom = 4;     // label i reads tutorial text i + 4

// Looks for the start button under the panel's first child only. Null comes back if the panel, its
// body or the button is missing, so callers test just the result.
kt::Button* WelcomeButton(const kt::Ref<Element>& panel) {
    Element* body = panel ? panel->Child(0) : nullptr;
    Element* button = body ? body->FindDeep("Button") : nullptr;
    return button ? button->Get<kt::Button>() : nullptr;
}

void SetText(kt::Text* label, TextId text, size_t index = 0) {
    if (label) ShowText(label->element, text, index);
}

}  // namespace

void ScreenTutorial::Awake() { engine().Fill(prefsManager, prefabManager, audioManager, popups); }

// Reads the label on the first child itself and does not search below it, unlike FirstText, which
// searches the whole step.
kt::Text* ScreenTutorial::ChildText(const Element* step) {
    Element* first = step ? step->Child(0) : nullptr;
    return first ? first->Get<kt::Text>() : nullptr;
}

kt::Text* ScreenTutorial::FirstText(const Element* step) { return step ? step->GetInChildren<kt::Text>() : nullptr; }

void ScreenTutorial::SetupTutorialWelcome(Element* overlay) {
    Element* panel = engine().Instantiate(prefabManager->tutorialWelcomePrefab, overlay);
    // Stored before the null check: a failed creation leaves the shared reference empty rather
    // than pointing at an earlier pop-up, and WelcomeButton reads it from here.
    popups->tutorialWelcome = panel;
    if (!panel) return;
    if (kt::Button* button = WelcomeButton(popups->tutorialWelcome)) button->AddListener([this] { StartTutorial(); });
    // The skip button is searched for in the whole panel, as it need not lie in the body that
    // holds the start button.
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
    const kt::Ref<Element>& welcome = popups->tutorialWelcome;
    // The pop-up stays for its closing animation; a second tap must not start the tutorial again.
    if (kt::Button* button = WelcomeButton(welcome)) button->enabled = false;
    audioManager->NextPreviousPressed();
    if (welcome)
        if (auto* anim = welcome->Get<kt::Animator>()) anim->SetTrigger("StartTutorial");
    // Destruction is delayed, so the pop-up still exists while the listeners of `asked` run on the
    // next line.
    DestroyTutorialWelcome();
    asked.Emit(TutorialAsk::Start);
}

void ScreenTutorial::SkipTutorial() {
    // Skipping counts only in the first run: with `wizard` off, or during a replay
    // (`screenWizard`), the tap makes no sound and asks nothing.
    if (!prefsManager->wizard || prefsManager->screenWizard) return;
    audioManager->NextPreviousPressed();
    // The pop-up stays for its closing animation: neither of its buttons may act again.
    if (Element* panel = popups->tutorialWelcome.get()) {
        if (kt::Button* button = WelcomeButton(popups->tutorialWelcome)) button->enabled = false;
        if (Element* skip = panel->FindDeep("SkipTutorial")) skip->SetActive(false);
        // Skipping plays the same closing trigger as starting. When no pop-up is left this block
        // is passed over, and the request still goes out.
        if (auto* anim = panel->Get<kt::Animator>()) anim->SetTrigger("StartTutorial");
    }
    asked.Emit(TutorialAsk::Skip);
}

void ScreenTutorial::DestroyTutorialWelcome() {
    // The half second leaves the closing animation time to play before the element goes.
    if (popups && popups->tutorialWelcome) engine().Destroy(popups->tutorialWelcome.get(), 0.5f);
}

void ScreenTutorial::NextWizard() {
    audioManager->NextPreviousPressed();
    asked.Emit(TutorialAsk::Next);
}

void ScreenTutorial::WriteDeedWizardTexts() {
    // Labels 0 to 8 read tutorial texts 4 to 12. A label from index 9 on gets the closing words
    // instead, and empty entries are skipped without shifting the others.
    for (size_t i = 0; i < titleDeedSwapLang.size(); ++i) {
        kt::Text* label = titleDeedSwapLang[i];
        if (!label) continue;
        if (static_cast<int>(i) < kDeedExplanations) {
            SetText(label, TextId::TutorialStep, i + kDeedTextsFrom);
            continue;
        }
        SetText(label, TextId::EndOfTutorial);
        // The subtitle is found by position, as the second child of the element that holds the
        // label; moving it in the layout would leave it unwritten.
        Element* parent = label->element->Parent();
        if (Element* subtitle = parent ? parent->Child(1) : nullptr) SetText(subtitle->Get<kt::Text>(), TextId::HaveFun);
    }
}

void ScreenTutorial::WriteGameWizardTexts() {
    // Steps 0, 1 and 2 read texts 1, 2 and 3; text 0 belongs to the Selection screen's first step.
    // A shorter list of steps just ends the loop earlier.
    for (int i = 0; i < 3 && i < static_cast<int>(wizards.size()); ++i)
        SetText(ChildText(wizards[i].get()), TextId::TutorialStep, i + 1);
    WriteDeedWizardTexts();
}
