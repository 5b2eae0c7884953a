/*
 * Changes screens behind a fader, answers the back key and opens and closes the pop-ups. A pop-up
 * is destroyed with a delay, so its reference stays set while it fades out; the matching `closing`
 * reference marks that time, and the handlers compare the two to ignore a second tap. The back key
 * goes to the topmost pop-up that takes it, and only then to the rules of the screen on show.
 * FindObjects sets the sceneLoader that these rules and the panels depend on.
 */
#include "UIManager.h"

#include "../../engine/Animator.h"
#include "../../engine/Button.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/Text.h"
#include "../economy/TitleDeedPanel.h"
#include "../economy/WheelSide.h"
#include "../kit/AppSettings.h"
#include "../kit/AudioManager.h"
#include "../kit/BackCloses.h"
#include "../kit/Bilingual.h"
#include "../kit/PrefabManager.h"
#include "../prefs/DeveloperManager.h"
#include "../prefs/HistoryPanel.h"
#include "../prefs/PrefsManager.h"
#include "../xcards/ActionCard.h"
#include "InfoPanel.h"
#include "SceneLoader.h"

using kt::Element;

namespace {

// An empty reference or an element without an Animator is passed over, so callers need not check
// for either.
void Fire(const kt::Ref<Element>& e, const std::string& trigger) {
    if (!e) return;
    if (auto* anim = e->Get<kt::Animator>()) anim->SetTrigger(trigger);
}

bool Shown(const kt::Ref<Element>& e) { return e && e->ActiveInHierarchy(); }

}  // namespace

// The back key is polled in Update, which therefore has to run each frame.
UIManager::UIManager() { SetPerFrame(true); }

void UIManager::Awake() {
    engine().Fill(prefsManager, audioManager, prefabManager, developerManager);
}

// With a delay of 2 s the fader opens at 2.0 s, the screen is loaded at 2.5 s and the fader closes
// at 3.0 s. The steps run after this call has returned, which is why the second one holds its own
// copy of the name.
void UIManager::ChangeScene(const std::string& _scene, float _activateDelay) {
    waitingScene = _scene;
    StartSequence({
        {_activateDelay,
         [this] {
             // From here on the change is under way and no longer waiting, so HurryChangeScene
             // returns false instead of starting it again.
             waitingScene.clear();
             OpenFader();
         }},
        {0.5f,
         [this, _scene] {
             Invoke("CloseFader", 0.5f, [this] { CloseFader(); });
             engine().LoadScreen(_scene);
         }},
    });
}

bool UIManager::HurryChangeScene() {
    if (waitingScene.empty()) return false;
    const std::string scene = waitingScene;
    // The waiting change has to be dropped first, or it would load the same screen a second time
    // when its delay ran out.
    StopSequences();
    ChangeScene(scene, 0);
    return true;
}

// Looks up the controller of the screen on show; until one is found, the back key reaches only
// pop-ups with a handler of their own.
void UIManager::FindObjects() { sceneLoader = engine().Find<SceneLoader>(); }

void UIManager::Update(float) {
    if (!engine().input.KeyDown(kt::Key::Back)) return;
    // The same key closes the developer panels; it must not also close what lies below them.
    if (developerManager && developerManager->AnyPanelOpen()) return;
    // One press closes one thing: the topmost handler takes the key and the screen's own rules are
    // not tried.
    if (BackCloses* top = BackCloses::Topmost(engine().ScreenRoot())) {
        top->close();
        return;
    }
    if (!sceneLoader) return;
    switch (sceneLoader->screens) {
        case Screens::Selection: BackOnSelection(); break;
        case Screens::Game: BackOnGame(); break;
        default: break;
    }
}

// The checks go from what blocks the key altogether to what it may close; the exit panel is
// offered only when nothing else claims the press.
void UIManager::BackOnSelection() {
    if (developerManager && developerManager->selectionDevOptOn) return;
    if (FAQ || rules || prefsManager->wizard) return;
    // A cover with no information panel means that something else holds the screen, such as the
    // entrance, so the key is ignored.
    if (Shown(sceneLoader->screenCover) && !infoPanel) return;
    if (modeSelect) {
        BackModeSelect();
        return;
    }
    // An information panel that is still fading out counts as open here, as its reference empties
    // only when it is destroyed.
    if (!infoPanel) SetupExitPanel();
}

void UIManager::BackModeSelect() {
    // A panel already on its way out must not get its closing triggers again or have a second
    // destruction scheduled.
    if (!modeSelect || modeSelect->BeingDestroyed() || ModeSelectClosing()) return;
    Fire(modeSelect, "Close");
    // The panel and its first child each have an animation of their own to close with.
    Fire(modeSelect->Child(0), "Close");
    CloseModeSelect();
}

void UIManager::BackOnGame() {
    SceneLoader* scene = sceneLoader.get();
    // The history is a page to look at: back closes it.
    if (historyPanel) {
        if (auto* history = historyPanel->Get<HistoryPanel>()) history->Close();
        return;
    }
    // While the calculator or the title deeds are on show, the key does nothing: it neither closes
    // them nor offers to leave the game.
    if (Shown(scene->calculatorSelector) || (scene->wheel && Shown(scene->wheel->mainTitledeedParent))) return;
    if (exitPanel || FAQ || rules || scene->endGame) return;
    if (!infoPanel) SetupExitPanel();
}

void UIManager::SetupExitPanel() {
    SceneLoader* scene = sceneLoader.get();
    // One exit panel at a time, counting one that is still fading out.
    if (!scene || exitPanel) return;
    Element* panel = engine().Instantiate(prefabManager->exitPanelPrefab, scene->multiOverlay.get());
    if (!panel) return;
    // The cover opens only once the panel exists; opened earlier, a failed creation would leave
    // the screen covered with nothing to close it.
    scene->OpenCover();
    exitPanel = panel;
    // Forgets the panel closed before, so that ExitScene takes answers from this one until
    // DestroyExitPanel marks it.
    closingExitPanel.reset();
    // Back counts as "No". It is set up before the body is looked for, so even a panel without
    // buttons can be closed.
    CloseOnBack(panel, [this] { ExitScene("No"); });
    Element* body = panel->Child(0);
    if (!body) return;
    if (Element* yes = body->FindDeep("Yes"))
        if (auto* button = yes->Get<kt::Button>()) button->AddListener([this] { ExitScene("Yes"); });
    if (Element* no = body->FindDeep("No"))
        if (auto* button = no->Get<kt::Button>()) button->AddListener([this] { ExitScene("No"); });
    Element* bar = body->FindDeep("BlackBar");
    kt::Text* question = bar ? bar->GetInChildren<kt::Text>() : nullptr;
    // The question's wording depends on the screen: text 0 asks about leaving the app, text 3
    // about leaving the game.
    switch (scene->screens) {
        case Screens::Selection:
            if (question) ShowText(question->element, TextId::ExitQuestion, 0);
            break;
        case Screens::Game:
            if (question) ShowText(question->element, TextId::ExitQuestion, 3);
            break;
        default: engine().Warn("Something wrong with SetupExitPanel"); break;
    }
}

void UIManager::ExitScene(const std::string& _answer) {
    // The panel stays for its fade-out; a second tap on it must not answer twice.
    if (exitPanel && exitPanel == closingExitPanel) return;
    audioManager->NextPreviousPressed();
    // "No" only fades the panel out. Any other answer counts as yes, which quits the app on the
    // Selection screen and goes back to Selection from elsewhere.
    if (_answer == "No") {
        Fire(exitPanel, "FadeOut");
    } else if (sceneLoader && sceneLoader->screens == Screens::Selection) {
        engine().Device().Quit();
    } else {
        ChangeScene("Selection", 0);
    }
    // Runs after each answer, since it marks the panel as closing and releases the cover.
    DestroyExitPanel();
}

void UIManager::CloseInfoPanel() {
    // The panel stays 1.1 s for its closing animation; a second tap meanwhile
    // must not restart the X-card clock again.
    if (!infoPanel || infoPanel == closingInfoPanel) return;
    Fire(infoPanel, "Close");
    if (sceneLoader) sceneLoader->CloseCover();
    if (sceneLoader && sceneLoader->screens == Screens::Game) {
        engine().Log(prefsManager->screenWizard ? "True" : "False");
        // A replay started from the panel keeps the clock stopped until it ends.
        ActionCard* card = engine().Find<ActionCard>();
        // The clock starts again only if it was stopped, no action card is open and no replay is
        // running; an open card or a replay needs it to stay still.
        if (card && card->clockStopped && !actionCard && !prefsManager->screenWizard) {
            engine().Log("Restarted");
            card->restarted = true;
            card->StartCountdown();
        }
    }
    DestroyInfoPanel();
}

void UIManager::AdjustUI() {
    // The switch comes first, because the pictures and texts below follow the language in force
    // after it.
    prefsManager->SwitchLanguage();
    const Language language = prefsManager->LanguageInForce();
    SceneLoader* scene = sceneLoader.get();
    // With no controller the screen counts as Welcome, which ends in the warning below like the
    // other screens that have nothing to adjust here.
    Screens screen = scene ? scene->screens : Screens::Welcome;
    if (scene && screen == Screens::Selection) {
        if (scene->disclaimerEng) scene->disclaimerEng->SetActive(language == Language::Eng);
        if (scene->disclaimerBM) scene->disclaimerBM->SetActive(language == Language::BM);
    } else if (scene && screen == Screens::Game) {
        WheelSide* wheel = scene->wheel;
        if (wheel && wheel->endGameBtnImg) wheel->endGameBtnImg->SetPicture(language == Language::Eng ? endGameEng : endGameBM);
        // The deed panel is brought up to date only while it is on show.
        if (wheel && Shown(wheel->mainTitledeedParent) && titledeed)
            if (auto* panel = titledeed->GetInChildren<TitleDeedPanel>()) panel->MatchLanguage();
    } else {
        engine().Warn("Something wrong with AdjustUI");
    }
}

// The screen cover that came with the mode selection goes with it, unless the
// information panel still lies over the screen (one fading out has let go of
// the cover already, and would leave the screen covered for good).
void UIManager::CloseModeSelect() {
    if (!modeSelect) return;
    // Marks the panel before its delayed destruction; ModeSelectClosing tells from this that the
    // 0.6 s are running.
    closingModeSelect = modeSelect;
    Closing(modeSelect.get());
    engine().Destroy(modeSelect.get(), 0.6f);
    const bool infoPanelOpen = infoPanel && infoPanel != closingInfoPanel;
    if (!infoPanelOpen && sceneLoader) sceneLoader->CloseCover();
}

void UIManager::DestroyInfoPanel() {
    if (!infoPanel) return;
    // infoPanel itself is left set for the 1.1 s, so the checks for an open panel still hold while
    // the closing mark stops a second close.
    closingInfoPanel = infoPanel;
    Closing(infoPanel.get());
    engine().Destroy(infoPanel.get(), 1.1f);
}

void UIManager::DestroyExitPanel() {
    if (exitPanel) {
        closingExitPanel = exitPanel;
        Closing(exitPanel.get());
        engine().Destroy(exitPanel.get(), 0.5f);
    }
    // Outside the check above, so the cover is released even when the panel is already gone.
    if (sceneLoader) sceneLoader->CloseCover();
}

void UIManager::SetupUpdatePanel() {
    SceneLoader* scene = sceneLoader.get();
    // One offer at a time; a panel still fading out also blocks a new one.
    if (!scene || updatePanel) return;
    Element* panel = engine().Instantiate(prefabManager->updatePanelPrefab, scene->multiOverlay.get());
    if (!panel) return;
    updatePanel = panel;
    closingUpdatePanel.reset();
    CloseOnBack(panel, [this] { UpdateGame("No"); });
    Element* body = panel->Child(0);
    if (!body) return;
    Element* bar = body->FindDeep("BlackBar");
    if (kt::Text* question = bar ? bar->GetInChildren<kt::Text>() : nullptr)
        ShowText(question->element, TextId::UpdateQuestion);
    if (Element* yes = body->FindDeep("Yes"))
        if (auto* button = yes->Get<kt::Button>()) button->AddListener([this] { UpdateGame("Yes"); });
    if (Element* no = body->FindDeep("No"))
        if (auto* button = no->Get<kt::Button>()) button->AddListener([this] { UpdateGame("No"); });
}

// The web app is its own store: "Yes" installs the newer build and restarts
// in it. Where that cannot be done, the app's page opens instead.
void UIManager::UpdateGame(const std::string& answer) {
    if (!updatePanel || updatePanel == closingUpdatePanel) return;
    audioManager->NextPreviousPressed();
    if (answer != "No") {
        kt::Engine& e = engine();
        // The fallback holds the engine and not this manager, as it may be called long after the
        // panel has closed.
        e.Device().InstallUpdate([&e] { OpenSettingLink(e.Device(), "storePage"); });
    }
    // The panel closes on either answer, without waiting for the installation to finish.
    Fire(updatePanel, "FadeOut");
    DestroyUpdatePanel();
}

void UIManager::DestroyUpdatePanel() {
    if (updatePanel) {
        closingUpdatePanel = updatePanel;
        Closing(updatePanel.get());
        engine().Destroy(updatePanel.get(), 0.5f);
    }
    if (sceneLoader) sceneLoader->CloseCover();
}

void UIManager::OpenFader() {
    if (multiFader) multiFader->SetActive(true);
}

void UIManager::CloseFader() {
    if (multiFader) multiFader->SetActive(false);
}
