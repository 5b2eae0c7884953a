#include "DeveloperManager.h"

#include "../../engine/Button.h"
#include "../../engine/Engine.h"
#include "../kit/AudioManager.h"
#include "DeveloperHost.h"
#include "PrefsManager.h"

using kt::Element;

DeveloperManager::DeveloperManager() { SetPerFrame(true); }

void DeveloperManager::Awake() { engine().Fill(prefsManager, audioManager); }

void DeveloperManager::Update(float) {
    ForgetGonePanels();
    const kt::Input& input = engine().input;
    if (input.TouchesArrived(5) || input.KeyDown(kt::Key::Space)) {
        if (host && host->SelectionShown()) {
            if (!saveScreenOn) OpenPanel(selectionDevOptPrefab, selectionDevOpt, selectionDevOptOn);
        } else if (host && host->ScreenShown()) {
            OpenSavePanel();
        }
    }
    if (input.KeyDown(kt::Key::Back) && AnyPanelOpen()) ClosePanel();
}

// A panel goes with its screen; its flag must not outlive it.
void DeveloperManager::ForgetGonePanels() {
    if (saveScreenOn && !savingGame) saveScreenOn = false;
    if (selectionDevOptOn && !selectionDevOpt) selectionDevOptOn = false;
    if (gameDevOptOn && !gameDevOpt) gameDevOptOn = false;
}

Element* DeveloperManager::Overlay() { return host ? host->Overlay() : nullptr; }

// A panel opens once: asked again while it is open, nothing happens.
Element* DeveloperManager::OpenPanel(const std::string& prefab, kt::Ref<Element>& panel, bool& on) {
    if (panel) return nullptr;
    Element* copy = engine().Instantiate(prefab, Overlay());
    if (!copy) return nullptr;
    on = true;
    panel = copy;
    return copy;
}

void DeveloperManager::OpenSavePanel() {
    Element* panel = OpenPanel(savingGamePrefab, savingGame, saveScreenOn);
    Element* body = panel ? panel->Child(0) : nullptr;
    if (!body) return;
    // Away from the Game screen there are no clocks to save, load or show.
    const bool clocks = host && host->ClocksNow().economy;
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
    const DeveloperHost::Clocks clocks = host ? host->ClocksNow() : DeveloperHost::Clocks();
    if (clocks.economy)
        prefsManager->SaveGame(clocks.startValue, clocks.startGap, clocks.condition, clocks.conditionGap,
                               clocks.cards ? clocks.cardGap : 0);
    ClosePanel();
}

void DeveloperManager::LoadGame() {
    if (audioManager) audioManager->NextPreviousPressed();
    if (prefsManager->LoadGame()) clocksLoaded.Emit({});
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
        slot.panel.reset();
        return;
    }
}
