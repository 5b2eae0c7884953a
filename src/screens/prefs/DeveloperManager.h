#pragma once
// The hidden developer panels and the gesture that opens them. Five touches
// coming onto the screen (once per gesture) or the space key open the save
// panel on every screen but Selection, and the options panel on Selection;
// the back key closes the first open panel in the order save panel,
// selection options, game options. The save panel's child 0 holds the save
// (1), load (2) and game-options (3) buttons by position.
#include <string>

#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Object.h"

class AudioManager;
class PrefsManager;
class SceneLoader;
class UIManager;

class DeveloperManager : public kt::Component {
public:
    static constexpr bool kFindable = true;
    UIManager* uIManager = nullptr;
    PrefsManager* prefsManager = nullptr;
    kt::Ref<SceneLoader> sceneLoader;
    std::string savingGamePrefab = "SavingGame";
    std::string selectionDevOptPrefab = "SelectionDevOpt";
    std::string gameDevOptPrefab = "GameDevOpt";
    kt::Ref<kt::Element> savingGame;
    kt::Ref<kt::Element> selectionDevOpt;
    kt::Ref<kt::Element> gameDevOpt;
    bool saveScreenOn = false;
    bool selectionDevOptOn = false;
    bool gameDevOptOn = false;

    DeveloperManager();
    void Awake() override;
    void Update(float dt) override;  // the gesture and the back key

    // The save panel's buttons.
    void SaveGame();
    void LoadGame();
    void GameOptions();
    // Closes the first open panel: its flag cleared, "Closing " + its name logged.
    void ClosePanel();
    bool AnyPanelOpen() const { return saveScreenOn || selectionDevOptOn || gameDevOptOn; }

private:
    kt::Element* Overlay();
    kt::Element* OpenPanel(const std::string& prefab, kt::Ref<kt::Element>& panel, bool& on);
    void OpenSavePanel();
    void ForgetGonePanels();
    AudioManager* audioManager = nullptr;
};
