#pragma once
// The controller of one screen: prepares the screen when it opens, offers the
// screen-level actions its buttons are bound to, and holds the references and
// the small shared state of the screen. One per screen, destroyed with it.
// What belongs to one screen only lives in that screen's part beside it on
// its element (WelcomeController, SelectionController, AnimationController,
// MenuController, ScreenTutorial, ScreenCover), which its operations forward to.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "../../base/Signal.h"
#include "../../engine/Animator.h"
#include "../../engine/Button.h"
#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Image.h"
#include "../../engine/Object.h"
#include "../../engine/ScrollBar.h"
#include "../../engine/Text.h"
#include "../../game/Language.h"

class AnimationController;
class AudioManager;
class CalculationMode;
class Economy;
class GamePause;
class EditionCatalog;
class GameEnd;
class InfoPanel;
class MenuController;
class ModeSelect;
class PrefabManager;
class PrefsManager;
class ScreenCover;
class ScreenTutorial;
class SelectionController;
class UIManager;
class WelcomeController;
class WheelSide;

enum class Screens { Welcome = 0, Selection = 1, Animation = 2, Menu = 3, Game = 4 };

// The screen's name as ChangeScene takes it; the decimal value for one outside the enumeration.
std::string ScreenName(Screens s);

class SceneLoader : public kt::Component {
public:
    static constexpr bool kFindable = true;
    Screens screens = Screens::Welcome;
    PrefabManager* prefabManager = nullptr;
    PrefsManager* prefsManager = nullptr;
    AudioManager* audioManager = nullptr;
    EditionCatalog* kotaranLoader = nullptr;
    UIManager* uiManager = nullptr;
    // The Game screen's wheel side, pause button, calculation mode and end of
    // the game, given by its builder; empty on the other screens.
    WheelSide* wheel = nullptr;
    GamePause* pause = nullptr;
    kt::Ref<CalculationMode> calculationMode;
    kt::Ref<GameEnd> gameEnd;
    kt::Ref<kt::Element> multiOverlay;
    kt::Ref<kt::Element> startValueWiz;
    kt::Ref<kt::Element> mortgageWiz;
    kt::Ref<kt::Element> tdWizNextButton;
    // The Game screen shows another phone's game: no clocks, no tutorial of its own.
    bool viewing = false;

    void Start() override;

    // The parts of the controller that belong to one screen, on the same
    // element; null on the screens without one.
    WelcomeController* Welcome() const;
    SelectionController* Selection() const;
    AnimationController* Intro() const;
    MenuController* Menu() const;
    ScreenTutorial* Tutorial() const;
    ScreenCover* Cover() const;
    // A tap skips the Selection entrance or the edition's intro.
    void SkipEntrance();
    void SkipIntro();

    void DetectScene();
    // The economy's sound lock, which its announcements share (free off the Game screen).
    void StartSoundCountdown(float count);
    bool SoundLocked() const;
    double SoundLockLeft() const;
    std::string StringCurrentScreen();
    std::string StringNextScreen();
    std::string StringPreviousScreen();
    void OpenCover();
    void CloseCover();
    // The Selection screen's disclaimer in `language`.
    void ShowDisclaimer(Language language);
    void WelcomeLanguage(const std::string& _lang);
    void KotaranSelected(int version);
    // The edition's title deeds and its mode selection, as its button opens them with the tutorial off.
    void OpenModeSelect(int version);
    void NormalPlay();
    void PlayerNum(int play);
    // Seconds from a player-count tap to the mode selection's page turn.
    static float PageTurnDelay(int play);
    void OpenNext(int childToClose, int childToOpen, float delayDur);
    void OpenPrevious(int childToClose, int childToOpen, float delayDur);
    void OpenLink();
    void PlaySelected();
    void ScrollBarVal(float value);
    void GameLogo();
    void ActivateSystem();
    void ToggleActionCard();
    void ExitScene();
    void OpenInfo();
    // The game's history, newest first, over the Game screen.
    void OpenHistory();
    void CheckScreenTimeout();

    // The colour wheel's side of the controller (SceneLoaderWheel.cpp), given to WheelSide.
    void ShowCondition();
    // Calculation mode's banner follows the economy's condition from now on.
    void HearCondition(Economy& economy);
    void MoveCircle();
    void ResetCircle();
    void ExitTitleDeed();
    void ShowWheelSide(bool on);

    // The calculators' side of the controller (SceneLoaderCalculators.cpp).
    void ActivateCalculatorSelection();
    void CloseCalculatorSelection();
    void ActivateMortgageCalc();
    void SetCalcWizLang();
    void CalcWizNext();
    void FinishCalcWiz();
    // A tap on a check of the panel that made it, and on one listed again from earlier.
    void CheckRemoval(int city, int kind);
    void SeparateCheckRemoval(int city, int button);
    void CreateConfirm(kt::Element* refer);
    void CancelRemoval();
    void SeparateRemoveFromCalculation(int city, int button, kt::Element* destroy);
    // Calculation mode on, by the calculator button or by a title deed's toggle.
    void SwitchCalculationOn();
    // The X-card clock again, with its short wait, unless a card is on screen.
    void RestartActionCard();
    // Hides the removal dialog and drops the copy of the check it showed.
    void ClearRemovalDialog();
    // Puts a calculator's NEXT or EXIT into page `page` of the guide, in place
    // of the one an earlier panel left there.
    void MoveIntoCalcWizard(kt::Element* button, int page);
    // The selector's end-game button: the selector asks first, as the
    // calculator stops the economy and the X cards for good.
    void AskEndGame();
    // The question's YES: the end-game calculator opens from here.
    void OpenEndGameCalculator();
    // The question's NO: back to the game as it was.
    void KeepPlaying();
    void ShowEndGameQuestion(bool on);
    // The selector's cash-counter button.
    void OpenCashCounter();

    // The pause's side of the controller (SceneLoaderPause.cpp), given to GamePause.
    void TogglePause();
    void PauseClocks();
    void ResumeClocks();

    // The end of the game's side of the controller (SceneLoaderEndGame.cpp).
    void ShowCashCounter();

    // The tutorial's operations, which its ScreenTutorial carries out.
    void SetupTutorialWelcome();
    void MoveWiz();
    void StartTutorial();
    void SkipTutorial();
    void DestroyTutorialWelcome();
    void NextWizard();
    // The labels of the title-deed steps, in the language in force.
    void WriteDeedWizardTexts();
    // The Game screen's set-up for the edition in force (a viewer's, again when the host's edition arrives).
    void SetupGame();

    // The edition the Animation, Menu and Game screens show.
    int Edition() const;
    // The mode selection on show, or null.
    ModeSelect* ModeSelection() const;

private:
    void HearTutorial(ScreenTutorial& tutorial);
    void HearInfo(InfoPanel& info);
    // The screen's side of calculation mode's and the end of the game's news.
    void HearCalculators();
    kt::Connection conditionHeard_;
    kt::Connection tutorialAsked_;
    kt::Connection optionsAsked_;
    kt::Connection infoAsked_;
    std::vector<kt::Connection> calculatorsHeard_;
};
