#pragma once
// The controller of one screen: prepares the screen when it opens, offers the
// screen-level actions its buttons are bound to, and holds the references and
// the small shared state of the screen. One per screen, destroyed with it.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "../../engine/Animator.h"
#include "../../engine/Button.h"
#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Image.h"
#include "../../engine/Object.h"
#include "../../engine/ScrollBar.h"
#include "../../engine/Text.h"
#include "../../game/Calculation.h"

class AudioManager;
class Economy;
class FastGame;
class GamePause;
class EditionCatalog;
class MortgageCalculator;
class PrefabManager;
class PrefsManager;
class UIManager;
class WheelSide;
class Wizard;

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
    Wizard* wizard = nullptr;
    // The deal of the mode selection on show; empty once its panel is gone.
    kt::Ref<FastGame> fastGame;
    kt::Ref<MortgageCalculator> mortCalc;
    // The Game screen's wheel side and pause button, given by its builder.
    WheelSide* wheel = nullptr;
    GamePause* pause = nullptr;
    kt::Ref<kt::Element> multiOverlay;
    kt::Ref<kt::Element> screenCover;
    kt::Ref<kt::Element> wizardCover;
    std::vector<kt::Ref<kt::Element>> wizards;
    kt::Button* screenWizExit = nullptr;
    bool restarted = false;
    kt::Ref<kt::Element> welcomeSets;
    kt::Ref<kt::Element> welcLangParent;
    int playerNum = 0;
    kt::Ref<kt::Element> disclaimerBM;
    kt::Ref<kt::Element> disclaimerEng;
    kt::Animator* entranceAnim = nullptr;
    bool playerPressed = false;
    kt::Ref<kt::Element> animParent;
    std::vector<float> animLengths;
    kt::Button* playButton = nullptr;
    kt::Image* menuScreenTitle = nullptr;
    kt::ScrollBar* importantMsgScroll = nullptr;
    kt::Ref<kt::Element> calcWizards;
    kt::Ref<kt::Element> startValueWiz;
    kt::Ref<kt::Element> mortgageWiz;
    kt::Ref<kt::Element> tdWizNextButton;
    kt::Ref<kt::Element> yesNoParent;
    kt::Ref<kt::Element> calcReminder;
    kt::Image* calcEmojiImg = nullptr;
    kt::Text* calcCondText = nullptr;
    kt::Button* yesButton = nullptr;
    kt::Button* mortgageButton = nullptr;
    bool calculation = false;
    // The calculation's entries and total; calcTrack and calculationTotal read them.
    Calculation calculationModel;
    const int& calculationTotal = calculationModel.Total();
    int calcWizardCount = 0;
    std::vector<kt::Text*> titleDeedSwapLang;
    const std::vector<Calculation::Entry>& calcTrack = calculationModel.Entries();
    bool endGame = false;
    // The Game screen shows another phone's game: no clocks, no tutorial of its own.
    bool viewing = false;
    kt::Ref<kt::Element> endGameParent;
    kt::Ref<kt::Element> calculatorSelector;
    kt::Ref<kt::Element> endGameQuestion;  // in the selector: end the game for good?
    kt::Ref<kt::Element> taglineTextParent;
    kt::Ref<kt::Element> entranceSkip;  // over the Selection entrance while it plays
    kt::Ref<kt::Element> introSkip;     // over the edition's intro
    kt::Text* mortgageCalcBtnText = nullptr;
    kt::Text* endCalcBtnText = nullptr;
    kt::Text* cashCounterBtnText = nullptr;

    void Start() override;
    void OnDestroy() override;
    // A tap skips the Selection entrance or the edition's intro: what their
    // waits led to happens now, in the same order.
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

    // The tutorial's side of the controller (SceneLoaderTutorial.cpp).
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

private:
    int Edition() const;
    void SetupSelection();
    void SetupAnimation();
    void SetupMenu();
    void WriteGameWizardTexts();
    void OpenRemovalDialog(kt::Element* check, std::function<void()> onYes);
    kt::Connection conditionHeard_;
};
