/*
 * Holds the state of the three developer panels: for each one a prefab name, a reference to its
 * element and a flag for whether it is on. The manager pointers start as null and are handed to
 * the engine in Awake.
 */
#pragma once
// The hidden developer panels (save, load and options) and the gesture that
// opens them.
#include <string>

#include "../platform/Component.h"
#include "../platform/Element.h"
#include "../platform/Object.h"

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

    void Awake() override;
};
