/*
 * Shows the tutorial steps of a screen one at a time, in two modes that share wizardCount, the
 * index of the next step. In the first run, OpenWizard puts up the cover and waits, ShowWizardStep
 * swaps the steps under it, and EndFirstRun leaves once the count has passed the last step. A
 * replay starts in OpenScreenWizard, gets its range of steps in StartReplay, and moves on through
 * RunScreenWizard until wizardCount reaches maxCount and EndReplay puts the screen back. Both
 * endings set wizardCount to 0, which the next replay counts on.
 */
#include "Wizard.h"

#include "../../engine/Animator.h"
#include "../../engine/Button.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/Text.h"
#include "../economy/EconManager.h"
#include "../economy/WheelSide.h"
#include "../kit/AudioManager.h"
#include "../kit/Bilingual.h"
#include "../prefs/PrefsManager.h"
#include "../xcards/ActionCard.h"
#include "SceneLoader.h"
#include "UIManager.h"

using kt::Element;

namespace {

// The tutorial steps sit among other layers of their parent; this position
// draws a step above them.
constexpr int kStepFront = 4;

// Null for an index outside the screen's steps, so callers can pass wizardCount - 1 even at 0;
// Show and ShowSkip accept that null.
Element* Step(const SceneLoader* scene, int index) {
    if (index < 0 || index >= static_cast<int>(scene->wizards.size())) return nullptr;
    return scene->wizards[index].get();
}

void Show(Element* e, bool on) {
    if (e) e->SetActive(on);
}

void SetText(kt::Text* label, TextId text, size_t index = 0) {
    if (label) ShowText(label->element, text, index);
}

// The first-run tutorial's way out, over the layer of its steps or beside it.
void ShowSkip(Element* step, bool on) {
    // The button is looked for among the step's siblings first, then one level up beside the
    // layer. If neither place has it, nothing changes.
    Element* layer = step ? step->Parent() : nullptr;
    Element* skip = layer ? layer->FindChild("SkipTutorial") : nullptr;
    if (!skip && layer && layer->Parent()) skip = layer->Parent()->FindChild("SkipTutorial");
    if (skip) skip->SetActive(on);
}

kt::Animator* StartValueAnim(const SceneLoader* scene) { return scene->wheel ? scene->wheel->startValueAnim : nullptr; }

// The condition face sits over the title deed; the later steps hide it.
void SetFaceAlpha(const SceneLoader* scene, uint8_t alpha) {
    // The face is the first child of the active emoji. Its tint stays white, so just the opacity
    // changes: 0 hides it and 255 brings it back.
    Element* emoji = scene->wheel ? scene->wheel->activeEmoji.get() : nullptr;
    Element* face = emoji ? emoji->Child(0) : nullptr;
    if (auto* image = face ? face->Get<kt::Image>() : nullptr) image->SetColor(kt::Color32(255, 255, 255, alpha));
}

void SetNextPicture(const SceneLoader* scene, const std::string& picture) {
    Element* icon = scene->tdWizNextButton ? scene->tdWizNextButton->FindChild("Icon") : nullptr;
    if (auto* image = icon ? icon->Get<kt::Image>() : nullptr) image->SetPicture(picture);
}

}  // namespace

// The other methods use these pointers without a null check, so they must be filled before any
// step runs.
void Wizard::Awake() {
    engine().Fill(uiManager, prefsManager, audioManager);
}

kt::Text* Wizard::ChildText(const Element* step) {
    Element* first = step ? step->Child(0) : nullptr;
    return first ? first->Get<kt::Text>() : nullptr;
}

kt::Text* Wizard::FirstText(const Element* step) { return step ? step->GetInChildren<kt::Text>() : nullptr; }

SceneLoader* Wizard::Scene() {
    // The loader found is kept and looked up again whenever the Ref tests empty, so a new screen's
    // loader replaces one that has gone.
    if (!sceneLoader) sceneLoader = engine().Find<SceneLoader>();
    return sceneLoader.get();
}

void Wizard::OpenWizard(float dur) {
    SceneLoader* scene = Scene();
    if (!scene) return;
    maxCount = static_cast<int>(scene->wizards.size());
    // The count equals the number of steps already shown: with 9 steps, 0 to 8 open another one
    // and 9 goes on to the end below.
    if (wizardCount < maxCount) {
        OpenWizardCover(scene);
        // This component outlives the screen: a wait that ends on another screen shows nothing.
        kt::Ref<SceneLoader> shownOn = scene;
        StartSequence({{dur, [this, shownOn] {
                            if (shownOn) ShowWizardStep(shownOn.get());
                        }}});
        return;
    }
    // Running out of steps ends the first run on the Game screen alone, and not during a replay,
    // which moves the same counter for its own range.
    if (prefsManager->screenWizard || scene->screens != Screens::Game) return;
    EndFirstRun(scene);
}

void Wizard::EndFirstRun(SceneLoader* scene) {
    // Waiting work is dropped before the state is reset; a step change still pending would
    // otherwise find wizardCount at 0 and show the first step again.
    StopSequences();
    CancelInvoke();
    // Called just while the flag is on, so ending a second time does not touch it.
    if (prefsManager->wizard) prefsManager->SwitchWizard();
    wizardCount = 0;
    for (auto& step : scene->wizards) ShowSkip(step.get(), false);
    // Leaving Game changes the scene, so its steps and cover are not tidied here. A screen that
    // stays needs the lines after this block: steps hidden, welcome removed, cover closed.
    if (scene->screens == Screens::Game) {
        uiManager->objectToLoad.clear();
        if (EconManager* econ = engine().Find<EconManager>()) econ->gameInPlay = false;
        // No game yet: the players still say how many they are and how they play.
        uiManager->modeSelectFor = prefsManager->kotaranVersion;
        uiManager->ChangeScene("Selection", 0);
        return;
    }
    for (auto& step : scene->wizards) Show(step.get(), false);
    scene->DestroyTutorialWelcome();
    scene->CloseCover();
}

void Wizard::ShowWizardStep(SceneLoader* scene) {
    // A second change started while this one waited may have shown the last step.
    if (wizardCount >= static_cast<int>(scene->wizards.size())) return;
    // wizardCount still names the step about to show, so the one before it is on display. With a
    // count of 3, step 2 is hidden, step 3 is shown, the next button follows 1.5 s later on Game,
    // and the count becomes 4.
    if (wizardCount > 0) Show(Step(scene, wizardCount - 1), false);
    if (scene->screens == Screens::Game) {
        switch (wizardCount) {
            case 0:
                if (Element* step = Step(scene, 0)) step->SetSiblingIndex(kStepFront);
                break;
            case 1:
                if (Element* step = Step(scene, 1)) step->SetSiblingIndex(kStepFront);
                scene->MoveCircle();
                break;
            case 3: {
                kt::Ref<SceneLoader> shownOn = scene;
                Invoke("OpenNextButton", 1.5f, [this, shownOn] {
                    if (shownOn) OpenNextButton();
                });
                break;
            }
            case 5: SetFaceAlpha(scene, 0); break;
            default: break;
        }
    }
    Show(Step(scene, wizardCount), true);
    ShowSkip(Step(scene, wizardCount), prefsManager->wizard);
    ++wizardCount;
    // The cover opened by OpenWizard stays for another second after the swap.
    Invoke("CloseWizardCover", 1, [this] { CloseWizardCover(); });
}

void Wizard::OpenScreenWizard() {
    // A second tap on the closing panel must not start a second replay over the first.
    if (prefsManager->screenWizard) return;
    // Raised before the 0.6 s wait, so a tap during the wait is already refused. EndReplay lowers
    // it.
    prefsManager->screenWizard = true;
    if (uiManager->infoPanel) uiManager->CloseInfoPanel();
    // The replay covers the game: no X card comes while it runs.
    if (ActionCard* card = engine().Find<ActionCard>()) card->StopClock();
    kt::Ref<SceneLoader> openedOn = Scene();
    StartSequence({{0.6f, [this, openedOn] {
                        if (openedOn) StartReplay(openedOn.get());
                    }}});
}

// Picks the steps from wizardCount up to, but not including, maxCount: step 0 on Selection, 0 to 2
// on the wheel side, 3 to 8 on a title deed. The first two do not set wizardCount and rely on the
// 0 left by the last ending. Elsewhere maxCount stays 0, so the call at the bottom goes straight
// to EndReplay.
void Wizard::StartReplay(SceneLoader* scene) {
    maxCount = 0;
    if (scene->screens == Screens::Selection) {
        maxCount = 1;
        scene->MoveWiz();
        if (kt::Button* exit = scene->screenWizExit) {
            // The button outlives a replay, so the old listener must go first; with two of them,
            // one press would advance two steps.
            exit->RemoveAllListeners();
            exit->AddListener([this] {
                audioManager->NextPreviousPressed();
                RunScreenWizard();
            });
            OpenScreenWizButton(exit);
        }
        SetText(FirstText(Step(scene, 0)), TextId::TutorialStep, 0);
    } else if (scene->screens == Screens::Game && !uiManager->titledeed) {
        engine().Log("Titledeed not active");
        maxCount = 3;
        // The wheel side is held still during the replay: the button is blocked and the idle
        // animation stops at its first pose. EndReplay undoes both.
        if (scene->mortgageButton) scene->mortgageButton->SetInteractable(false);
        if (kt::Animator* idle = StartValueAnim(scene)) idle->ResetToFirstPose();
        if (Element* step = Step(scene, wizardCount)) step->SetSiblingIndex(kStepFront);
        if (kt::Button* exit = scene->screenWizExit) {
            exit->RemoveAllListeners();
            exit->AddListener([this] {
                RunScreenWizard();
                audioManager->NextPreviousPressed();
            });
        }
        SetText(ChildText(Step(scene, 0)), TextId::TutorialStep, 1);
        SetText(ChildText(Step(scene, 1)), TextId::TutorialStep, 2);
        // The replay shows the exit button on this step, and its text says so.
        SetText(ChildText(Step(scene, 2)), TextId::TutorialWheel);
    } else if (scene->screens == Screens::Game) {
        engine().Log("Titledeed active");
        wizardCount = 3;
        maxCount = 9;
        // An earlier replay may have left the exit picture here, set on step 8.
        SetNextPicture(scene, nextButton);
        scene->WriteDeedWizardTexts();
        kt::Ref<SceneLoader> shownOn = scene;
        Invoke("OpenNextButton", 1.5f, [this, shownOn] {
            if (shownOn) OpenNextButton();
        });
    }
    RunScreenWizard();
}

void Wizard::RunScreenWizard() {
    SceneLoader* scene = Scene();
    if (!scene) return;
    if (wizardCount >= maxCount) {
        EndReplay(scene);
        return;
    }
    const bool game = scene->screens == Screens::Game;
    // Read again on each step, so the branches below follow what is on show now, not the side on
    // which the replay began.
    const bool deed = game && uiManager->titledeed;
    OpenWizardCover(scene);
    if (wizardCount > 0) Show(Step(scene, wizardCount - 1), false);
    if (game && !deed) {
        // Step 2 is the last of the wheel side. Pressing the exit button there calls this method
        // with the count at 3, which equals maxCount and ends the replay.
        if (wizardCount == 2 && scene->screenWizExit) Show(scene->screenWizExit->element, true);
        if (wizardCount == 1) {
            if (Element* step = Step(scene, 1)) step->SetSiblingIndex(kStepFront);
            scene->MoveCircle();
        }
    }
    if (deed) {
        // Step 8 is the last of the title deed, so the next button now shows that it leaves.
        if (wizardCount == 8) SetNextPicture(scene, exitSprite);
        if (wizardCount == 5) SetFaceAlpha(scene, 0);
    }
    Show(Step(scene, wizardCount), true);
    ShowSkip(Step(scene, wizardCount), false);
    ++wizardCount;
    Invoke("CloseWizardCover", 1, [this] { CloseWizardCover(); });
}

void Wizard::EndReplay(SceneLoader* scene) {
    // The count has already moved past the step on display. If no step was shown this asks for -1,
    // which Step turns into null.
    Show(Step(scene, wizardCount - 1), false);
    Element* exit = scene->screenWizExit ? scene->screenWizExit->element : nullptr;
    if (scene->screens == Screens::Selection) Show(exit, false);
    if (scene->screens == Screens::Game) {
        // A replay begun on the wheel side ends on a title deed when a colour is tapped on step 2.
        const bool fromWheel = !uiManager->titledeed || (exit && exit->ActiveSelf());
        if (fromWheel) {
            Show(exit, false);
            scene->ResetCircle();
            // The calculator button stays blocked while the calculator holds entries.
            if (scene->mortgageButton) scene->mortgageButton->SetInteractable(scene->calcTrack.empty());
            if (kt::Animator* idle = StartValueAnim(scene)) idle->Play(idle->defaultClip);
        }
        // Also when the title deed closed by itself during the replay: its
        // face and next button must not stay as the replay left them.
        SetFaceAlpha(scene, 255);
        Show(scene->tdWizNextButton.get(), false);
        ActionCard* card = engine().Find<ActionCard>();
        // OpenScreenWizard stopped this clock. It starts again just when it is still stopped and
        // uiManager->actionCard is not set.
        if (card && card->clockStopped && !uiManager->actionCard) {
            engine().Log("Restarted");
            card->restarted = true;
            card->StartCountdown();
        }
    }
    prefsManager->screenWizard = false;
    wizardCount = 0;
    maxCount = 0;
}

void Wizard::OpenScreenWizButton(kt::Button* butt) {
    if (!butt) return;
    // The element is held through a Ref and tested after the wait, because the screen may have
    // changed within that second.
    kt::Ref<Element> button = butt->element;
    Invoke("OpenScreenWizButton", 1, [button] {
        if (button) button->SetActive(true);
    });
}

void Wizard::OpenNextButton() {
    if (SceneLoader* scene = Scene()) Show(scene->tdWizNextButton.get(), true);
}

void Wizard::OpenWizardCover(SceneLoader* scene) {
    if (scene) scene->OpenCover();
}

void Wizard::CloseWizardCover() {
    // Looked up when the timer fires, so the cover that closes belongs to the screen on show then,
    // even if the step was opened on another.
    if (SceneLoader* scene = engine().Find<SceneLoader>()) scene->CloseCover();
}
