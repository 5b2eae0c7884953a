#pragma once
// Screen changes with the fade, the back key, the exit panel, the closing of
// the information panel and the language switch of the screen on show. Holds
// the references to the open pop-ups (empty once a pop-up is destroyed).
#include <array>
#include <string>
#include <vector>

#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Object.h"

class AudioManager;
class DeveloperManager;
class PrefabManager;
class PrefsManager;
class SceneLoader;

class UIManager : public kt::Component {
public:
    static constexpr bool kFindable = true;
    PrefsManager* prefsManager = nullptr;
    kt::Ref<SceneLoader> sceneLoader;
    AudioManager* audioManager = nullptr;
    PrefabManager* prefabManager = nullptr;
    DeveloperManager* developerManager = nullptr;
    kt::Ref<kt::Element> infoPanel;
    kt::Ref<kt::Element> exitPanel;
    kt::Ref<kt::Element> tutorialWelcome;
    kt::Ref<kt::Element> modeSelect;
    kt::Ref<kt::Element> actionCard;
    kt::Ref<kt::Element> FAQ;
    kt::Ref<kt::Element> rules;
    kt::Ref<kt::Element> titledeed;
    kt::Ref<kt::Element> updatePanel;
    kt::Ref<kt::Element> historyPanel;
    std::string blurBG = "bg_menu";
    std::string engParking = "engParking", bmParking = "bmParking";
    std::string engOpening = "engOpening", bmOpening = "bmOpening";
    std::string mortgageImg = "icon_calculator", genCalcImg = "icon_calculator";
    std::string endGameEng = "endgame_Eng", endGameBM = "endgame_BM";
    bool savedGame = false;
    bool secondOpen = false;
    // The edition whose mode selection the next Selection screen opens with
    // (after the first-run tutorial), or -1.
    int modeSelectFor = -1;
    std::vector<std::string> tokenColors;
    std::vector<std::string> stableEmojis = {"calcface_0", "calcface_1", "calcface_2", "calcface_3",
                                              "calcface_4", "calcface_5", "calcface_6"};
    std::vector<std::string> kotaranLogo = {"logo_Classic", "logo_Grand", "logo_Pocket",
                                            "logo_Seaside", "logo_Metro", "logo_Isle"};
    std::vector<int> objectToLoad;
    kt::Ref<kt::Element> multiFader;

    UIManager();
    void Awake() override;
    void Update(float dt) override;  // the back key

    // Waits _activateDelay, fades in, switches 0.5 s later and fades out 0.5 s after that.
    void ChangeScene(const std::string& _scene, float _activateDelay);
    // A screen change still in its wait begins now; false when none waits.
    bool HurryChangeScene();
    void FindObjects();
    void SetupExitPanel();
    void ExitScene(const std::string& _answer);
    void CloseInfoPanel();
    void AdjustUI();
    void CloseModeSelect();
    // The mode selection's answer to the back key: it closes with its animation.
    void BackModeSelect();
    // The mode selection on show is playing its closing animation.
    bool ModeSelectClosing() const { return modeSelect && modeSelect == closingModeSelect; }
    void DestroyInfoPanel();
    void DestroyExitPanel();
    // The offer of a newer version of the app, and its answer "Yes" or "No".
    void SetupUpdatePanel();
    void UpdateGame(const std::string& answer);
    void DestroyUpdatePanel();
    void OpenFader();
    void CloseFader();

private:
    void BackOnSelection();
    void BackOnGame();
    std::string waitingScene;  // the screen a change in its wait is for
    // The pop-ups whose delayed destruction is under way.
    kt::Ref<kt::Element> closingInfoPanel;
    kt::Ref<kt::Element> closingModeSelect;
    kt::Ref<kt::Element> closingExitPanel;
    kt::Ref<kt::Element> closingUpdatePanel;
};
