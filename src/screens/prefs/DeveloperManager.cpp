/*
 * Opens the developer panels on a five-touch gesture or the space key, closes them on the back
 * key, and does the work of the save panel's buttons. Each panel is tracked by a reference and a
 * flag that must agree, so Update first drops the flags of panels that are gone and only then
 * reads the input. A panel built from its prefab gets its save, load and options actions here,
 * wired by child position after it has been created.
 */
#include "DeveloperManager.h"

#include "../../engine/Button.h"
#include "../../engine/Engine.h"
#include "../economy/EconManager.h"
#include "../kit/AudioManager.h"
#include "../shell/SceneLoader.h"
#include "../shell/UIManager.h"
#include "../xcards/ActionCard.h"
#include "GameKeeper.h"
#include "PrefsManager.h"

using kt::Element;

DeveloperManager::DeveloperManager() { SetPerFrame(true); }

void DeveloperManager::Awake() { engine().Fill(uIManager, prefsManager, audioManager); }

void DeveloperManager::Update(float) {
    ForgetGonePanels();
    const kt::Input& input = engine().input;
    if (input.TouchesArrived(5) || input.KeyDown(kt::Key::Space)) {
        sceneLoader = engine().Find<SceneLoader>();
        if (sceneLoader && sceneLoader->screens == Screens::Selection) {
            if (!saveScreenOn) OpenPanel(selectionDevOptPrefab, selectionDevOpt, selectionDevOptOn);
        } else if (sceneLoader) {
            OpenSavePanel();
        }
    }
    if (input.KeyDown(kt::Key::Back) && AnyPanelOpen()) ClosePanel();
}

// A panel goes with its screen; its flag must not outlive it.
void DeveloperManager::ForgetGonePanels() {
    // A set flag with an empty reference means the panel went away without ClosePanel.
    if (saveScreenOn && !savingGame) saveScreenOn = false;
    if (selectionDevOptOn && !selectionDevOpt) selectionDevOptOn = false;
    if (gameDevOptOn && !gameDevOpt) gameDevOptOn = false;
}

// Update looks the scene loader up at the gesture, so this is the layer of the loader found then,
// or null without one.
Element* DeveloperManager::Overlay() { return sceneLoader ? sceneLoader->multiOverlay.get() : nullptr; }

// A panel opens once: asked again while it is open, nothing happens.
Element* DeveloperManager::OpenPanel(const std::string& prefab, kt::Ref<Element>& panel, bool& on) {
    if (panel) return nullptr;
    Element* copy = engine().Instantiate(prefab, Overlay());
    if (!copy) return nullptr;
    // The pair changes only once the copy exists; a failed creation leaves the panel closed and
    // can be tried again.
    on = true;
    panel = copy;
    return copy;
}

void DeveloperManager::OpenSavePanel() {
    Element* panel = OpenPanel(savingGamePrefab, savingGame, saveScreenOn);
    Element* body = panel ? panel->Child(0) : nullptr;
    // OpenPanel also answers null for a panel already open, so its buttons never get their
    // listeners twice.
    if (!body) return;
    // Away from the Game screen there are no clocks to save, load or show.
    const bool clocks = engine().Find<EconManager>() != nullptr;
    auto wire = [body, clocks](int index, std::function<void()> fn) {
        Element* child = body->Child(index);
        kt::Button* button = child ? child->Get<kt::Button>() : nullptr;
        if (!button) return;
        button->AddListener(std::move(fn));
        button->SetInteractable(clocks);
    };
    wire(1, [this] { SaveGame(); });
    wire(2, [this] { LoadGame(); });
    wire(3, [this] { GameOptions(); });
}

void DeveloperManager::SaveGame() {
    if (audioManager) audioManager->NextPreviousPressed();
    if (EconManager* econ = engine().Find<EconManager>()) {
        ActionCard* card = engine().Find<ActionCard>();
        prefsManager->SaveGame(econ->startValue, econ->salaryChangeGap, econ->currentCondition, econ->condChangeGap,
                               card ? card->xCardGap : 0);
    }
    ClosePanel();
}

void DeveloperManager::LoadGame() {
    if (audioManager) audioManager->NextPreviousPressed();
    // The loaded clocks are the game's now: a relaunch must not bring back the old ones.
    if (prefsManager->LoadGame()) KeepGameIn(engine());
    ClosePanel();
}

void DeveloperManager::GameOptions() {
    if (audioManager) audioManager->NextPreviousPressed();
    if (savingGame) engine().Destroy(savingGame.get());
    savingGame.reset();
    saveScreenOn = false;
    OpenPanel(gameDevOptPrefab, gameDevOpt, gameDevOptOn);
}

void DeveloperManager::ClosePanel() {
    // After this a set flag guarantees a live panel, which the loop relies on when it reads the
    // panel's name.
    ForgetGonePanels();
    struct Slot {
        bool& on;
        kt::Ref<Element>& panel;
    };
    Slot slots[] = {{saveScreenOn, savingGame}, {selectionDevOptOn, selectionDevOpt}, {gameDevOptOn, gameDevOpt}};
    for (Slot& slot : slots) {
        if (!slot.on) continue;
        slot.on = false;
        Element* panel = slot.panel.get();
        engine().Log("Closing " + panel->name);
        engine().Destroy(panel);
        // OpenPanel refuses while the reference is set, so it is emptied here and not left until
        // the element is gone.
        slot.panel.reset();
        return;
    }
}
