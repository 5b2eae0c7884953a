/*
 * Prepares a screen when it starts, then carries out what its buttons ask. Start fills the manager
 * pointers, connects the listeners and lets DetectScene choose the set-up by the value of screens.
 * Many methods look up a part on the same element and pass the call on, doing nothing when the
 * screen lacks that part; the Game ones work through wheel, pause and the economy found by the
 * engine. Requests from the options, the tutorial and the selection come back as signals, whose
 * connections are kept in members. Methods that use prefsManager, uiManager or audioManager
 * directly rely on Start having filled them.
 */
#include "SceneLoader.h"

#include "../../engine/Animator.h"
#include "../../engine/Button.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/ScrollBar.h"
#include "../../engine/Text.h"
#include "../calculators/CalculationMode.h"
#include "../economy/EconManager.h"
#include "../economy/GamePause.h"
#include "../economy/WheelSide.h"
#include "../prefs/GameKeeper.h"
#include "../prefs/PrefsManager.h"
#include "../setup/ModeSelect.h"
#include "../xcards/ActionCard.h"
#include "../kit/AppSettings.h"
#include "../kit/AudioManager.h"
#include "../kit/Bilingual.h"
#include "../kit/EditionCatalog.h"
#include "../kit/PrefabManager.h"
#include "AnimationController.h"
#include "../kit/EditionLogo.h"
#include "InfoPanel.h"
#include "MenuController.h"
#include "../kit/ScreenCover.h"
#include "ScreenTutorial.h"
#include "SelectionController.h"
#include "../kit/Popups.h"
#include "UIManager.h"
#include "WelcomeController.h"
#include "Wizard.h"

using kt::Element;

// The switch has no default, so a value outside the enumeration falls through to its decimal form:
// one past Game gives "5", one before Welcome gives "-1".
std::string ScreenName(Screens s) {
    switch (s) {
        case Screens::Welcome: return "Welcome";
        case Screens::Selection: return "Selection";
        case Screens::Animation: return "Animation";
        case Screens::Menu: return "Menu";
        case Screens::Game: return "Game";
    }
    return std::to_string(static_cast<int>(s));
}

// Order matters: the manager pointers come first because the later steps use them, and the
// listeners are connected before DetectScene so that a part which asks for something during its
// set-up is already heard.
void SceneLoader::Start() {
    engine().Fill(prefabManager, prefsManager, audioManager, kotaranLoader, uiManager);
    if (Wizard* wizard = engine().Find<Wizard>()) wizard->wizardCount = 0;
    // A replay belongs to the screen it was started on.
    if (prefsManager) prefsManager->screenWizard = false;
    // Runs before DetectScene, since the Game set-up goes on to use uiManager.
    if (uiManager) uiManager->FindObjects();
    HearCalculators();
    if (ScreenTutorial* tutorial = Tutorial()) HearTutorial(*tutorial);
    if (SelectionController* selection = Selection())
        optionsAsked_ = selection->optionsAsked.Connect([this](const OptionsAsked&) { OpenInfo(); });
    DetectScene();
}

// Every case returns, so the warning at the end is reached just for a value of screens outside the
// enumeration. Welcome has nothing to set up here.
void SceneLoader::DetectScene() {
    switch (screens) {
        case Screens::Welcome: return;
        case Screens::Selection:
            if (SelectionController* selection = Selection()) selection->Setup(multiOverlay.get());
            return;
        case Screens::Animation:
            if (AnimationController* intro = Intro()) intro->Setup();
            return;
        case Screens::Menu:
            if (MenuController* menu = Menu()) menu->Setup();
            return;
        case Screens::Game: SetupGame(); return;
    }
    engine().Warn("Something wrong at DetectScene()");
}

// Reads prefsManager without a test, so it may be called only once Start has filled the pointer.
int SceneLoader::Edition() const { return prefsManager->EditionOnShow(); }

// These lookups are made afresh on each call instead of being stored, and the callers test the
// result, which is how one controller class serves screens with different parts.
WelcomeController* SceneLoader::Welcome() const { return element->Get<WelcomeController>(); }
SelectionController* SceneLoader::Selection() const { return element->Get<SelectionController>(); }
AnimationController* SceneLoader::Intro() const { return element->Get<AnimationController>(); }
MenuController* SceneLoader::Menu() const { return element->Get<MenuController>(); }
ScreenTutorial* SceneLoader::Tutorial() const { return element->Get<ScreenTutorial>(); }
ScreenCover* SceneLoader::Cover() const { return element->Get<ScreenCover>(); }

void SceneLoader::SkipEntrance() {
    if (SelectionController* selection = Selection()) selection->SkipEntrance();
}

void SceneLoader::SkipIntro() {
    if (AnimationController* intro = Intro()) intro->SkipIntro();
}

// May run more than once on a viewer's screen. It dresses the screen for the language and edition,
// then takes one of two ways: the first-run tutorial, with the controls it does not want switched
// off, or ordinary play with the start value's loop running.
void SceneLoader::SetupGame() {
    // Any language other than Eng gets the BM picture.
    if (wheel && wheel->endGameBtnImg)
        wheel->endGameBtnImg->SetPicture(prefsManager->LanguageInForce() == Language::Eng ? uiManager->endGameEng
                                                                                          : uiManager->endGameBM);
    if (wheel && kotaranLoader) wheel->PaintWheel(*kotaranLoader, Edition());
    GameLogo();
    // Holds the display on during the game; CheckScreenTimeout is the counterpart that lets it go.
    engine().Device().KeepAwake(true);
    // Makes its own test of the tutorial and viewing flags, so calling it ahead of the branch
    // below does not start the countdown under the tutorial.
    ActivateSystem();
    kt::Animator* startValueAnim = wheel ? wheel->startValueAnim : nullptr;
    // A viewer takes the other branch even when its own tutorial flag is still set.
    if (prefsManager->wizard && !viewing) {
        if (startValueAnim) startValueAnim->ResetToFirstPose();
        if (calculationMode && calculationMode->mortgageButton) calculationMode->mortgageButton->SetInteractable(false);
        if (pause && pause->pauseButton) pause->pauseButton->SetActive(false);
        engine().Log("Enabled set to false");
        // The labels are written before the overlay is opened, so the first step appears with its
        // text in place.
        if (ScreenTutorial* tutorial = Tutorial()) tutorial->WriteGameWizardTexts();
        if (Wizard* wizard = engine().Find<Wizard>()) wizard->OpenWizard(1);
    } else if (startValueAnim) {
        // Its loop is drawn by the renderer; starting it again is seamless.
        startValueAnim->Play(startValueAnim->defaultClip);
    }
}

void SceneLoader::StartSoundCountdown(float count) {
    if (EconManager* econ = engine().Find<EconManager>()) econ->LockSound(count);
}

// Without an economy there is nothing to hold the lock, so the sound counts as free; SoundLockLeft
// answers 0 in the same case.
bool SceneLoader::SoundLocked() const {
    const EconManager* econ = engine().Find<EconManager>();
    return econ && econ->SoundLocked();
}

double SceneLoader::SoundLockLeft() const {
    const EconManager* econ = engine().Find<EconManager>();
    return econ ? econ->SoundLockLeft() : 0;
}

std::string SceneLoader::StringCurrentScreen() { return ScreenName(screens); }
// Plain arithmetic on the enumeration's order, with no check at the ends: on Game it yields "5",
// which is no screen's name.
std::string SceneLoader::StringNextScreen() { return ScreenName(static_cast<Screens>(static_cast<int>(screens) + 1)); }
std::string SceneLoader::StringPreviousScreen() {
    return ScreenName(static_cast<Screens>(static_cast<int>(screens) - 1));
}

void SceneLoader::OpenCover() {
    if (ScreenCover* cover = Cover()) cover->Open();
}

void SceneLoader::CloseCover() {
    if (ScreenCover* cover = Cover()) cover->Close();
}

void SceneLoader::ShowDisclaimer(Language language) {
    if (SelectionController* selection = Selection()) selection->ShowDisclaimer(language);
}

void SceneLoader::WelcomeLanguage(const std::string& _lang) {
    if (WelcomeController* welcome = Welcome()) welcome->WelcomeLanguage(_lang);
}

void SceneLoader::KotaranSelected(int version) {
    if (SelectionController* selection = Selection()) selection->KotaranSelected(version, multiOverlay.get());
}

void SceneLoader::OpenModeSelect(int version) {
    if (SelectionController* selection = Selection()) selection->OpenModeSelect(version, multiOverlay.get());
}

void SceneLoader::NormalPlay() {
    audioManager->NextPreviousPressed();
    uiManager->ChangeScene("Animation", 0);
}

float SceneLoader::PageTurnDelay(int play) { return ModeSelect::PageTurnDelay(play); }

// The mode selection on show turns its pages itself.
ModeSelect* SceneLoader::ModeSelection() const {
    // Looked up through the pop-up each time, so PlayerNum and OpenNext do nothing while no mode
    // selection is open.
    return uiManager && uiManager->popups->modeSelect ? uiManager->popups->modeSelect->Get<ModeSelect>() : nullptr;
}

void SceneLoader::PlayerNum(int play) {
    if (ModeSelect* mode = ModeSelection()) mode->PlayerNum(play);
}

void SceneLoader::OpenNext(int childToClose, int childToOpen, float delayDur) {
    if (ModeSelect* mode = ModeSelection()) mode->OpenNext(childToClose, childToOpen, delayDur);
}

void SceneLoader::OpenPrevious(int childToClose, int childToOpen, float delayDur) {
    // Turning back is the same swap of pages as turning forward; the direction lies only in the
    // child numbers the caller passes.
    OpenNext(childToClose, childToOpen, delayDur);
}

void SceneLoader::OpenLink() {
    audioManager->NextPreviousPressed();
    OpenSettingLink(engine().Device(), "productPage");
}

void SceneLoader::PlaySelected() {
    audioManager->NextPreviousPressed();
    uiManager->ChangeScene("Game", 0);
}

void SceneLoader::ScrollBarVal(float value) {
    if (MenuController* menu = Menu()) menu->ScrollBarVal(value);
}

void SceneLoader::GameLogo() {
    if (wheel && wheel->playScreenTitle) wheel->playScreenTitle->SetPicture(EditionLogo(Edition()));
}

// Marks the game as in play and starts its countdown. A viewer leaves before either, as the clocks
// belong to the other phone.
void SceneLoader::ActivateSystem() {
    EconManager* econManager = engine().Find<EconManager>();
    if (!econManager || viewing) return;
    econManager->gameInPlay = true;
    // A game being continued gets its clocks back once the screen has started.
    GameKeeper* keeper = engine().Find<GameKeeper>();
    // With no GameKeeper the game counts as new, so the countdown starts unless the tutorial is
    // on.
    if (!prefsManager->wizard && !(keeper && keeper->resuming)) econManager->StartCountDown();
}

// Flips both flags rather than setting them, so calls must come in pairs: the calculator
// selector's opening switches the card off and its closing switches it back on. An extra call
// would leave the card the wrong way round.
void SceneLoader::ToggleActionCard() {
    ActionCard* card = engine().Find<ActionCard>();
    if (!card) return;
    if (card->mainButton) card->mainButton->enabled = !card->mainButton->enabled;
    if (card->frontCardImg) card->frontCardImg->enabled = !card->frontCardImg->enabled;
}

void SceneLoader::ExitScene() { uiManager->ExitScene("Yes"); }

void SceneLoader::OpenInfo() {
    // A second tap while the options are open would put another panel over the first, so it is
    // dropped before the sound plays.
    if (uiManager->popups->infoPanel) return;
    audioManager->NextPreviousPressed();
    Element* panel = engine().Instantiate(prefabManager->infoPanelPrefab, multiOverlay.get());
    if (!panel) return;
    // Only the Game screen has its X-card clock stopped while the options are open.
    if (screens == Screens::Game)
        if (ActionCard* card = engine().Find<ActionCard>()) card->StopClock();
    // Recorded at once, because this reference is what the guard at the top tests on the next tap.
    uiManager->popups->infoPanel = panel;
    if (InfoPanel* info = panel->Get<InfoPanel>()) HearInfo(*info);
    OpenCover();
}

// What the options ask of this screen, while they are open.
void SceneLoader::HearInfo(InfoPanel& info) {
    // One member holds the connection, so each newly opened panel's connection takes the place of
    // the previous one. The pop-ups are looked up when the request arrives, not when the panel
    // opens.
    infoAsked_ = info.asked.Connect([this](const InfoAsk& ask) {
        Popups* popups = uiManager->popups;
        switch (ask) {
            case InfoAsk::Close: uiManager->CloseInfoPanel(); break;
            case InfoAsk::SwitchLanguage: uiManager->AdjustUI(); break;
            case InfoAsk::ScreenTutorial:
                if (Wizard* wizard = engine().Find<Wizard>()) wizard->OpenScreenWizard();
                break;
            case InfoAsk::Rules:
                // Rules and FAQ open over the options, which stay; a template that is not there,
                // or an empty overlay, makes the tap do nothing.
                if (engine().HasTemplate(prefabManager->rulesPrefab) && multiOverlay)
                    popups->rules = engine().Instantiate(prefabManager->rulesPrefab, multiOverlay.get());
                break;
            case InfoAsk::FAQ:
                if (engine().HasTemplate(prefabManager->FAQ) && multiOverlay)
                    popups->FAQ = engine().Instantiate(prefabManager->FAQ, multiOverlay.get());
                break;
            case InfoAsk::InvitePhone:
                // Unlike Rules and FAQ, the invitation takes the place of the options, so they are
                // closed first.
                uiManager->CloseInfoPanel();
                if (engine().HasTemplate("InvitePanel") && multiOverlay) engine().Instantiate("InvitePanel", multiOverlay.get());
                break;
        }
    });
}

void SceneLoader::OpenHistory() {
    // Both refusals come before the sound, so a tap that opens nothing is silent. If the panel
    // cannot be made, the reference stays empty and a later tap tries again.
    if (uiManager->popups->historyPanel || !multiOverlay) return;
    audioManager->NextPreviousPressed();
    uiManager->popups->historyPanel = engine().Instantiate(prefabManager->historyPanelPrefab, multiOverlay.get());
}

void SceneLoader::CheckScreenTimeout() {
    // Touches the device only if the display is being held on, so calling it on a screen that
    // never asked for that changes nothing.
    if (engine().Device().keptAwake) engine().Device().KeepAwake(false);
}

// The tutorial's operations, as its buttons and the overlay call them.
void SceneLoader::SetupTutorialWelcome() {
    if (ScreenTutorial* tutorial = Tutorial()) tutorial->SetupTutorialWelcome(multiOverlay.get());
}

void SceneLoader::MoveWiz() {
    if (ScreenTutorial* tutorial = Tutorial()) tutorial->MoveWiz();
}

void SceneLoader::StartTutorial() {
    if (ScreenTutorial* tutorial = Tutorial()) tutorial->StartTutorial();
}

void SceneLoader::SkipTutorial() {
    if (ScreenTutorial* tutorial = Tutorial()) tutorial->SkipTutorial();
}

void SceneLoader::DestroyTutorialWelcome() {
    if (ScreenTutorial* tutorial = Tutorial()) tutorial->DestroyTutorialWelcome();
}

void SceneLoader::NextWizard() {
    if (ScreenTutorial* tutorial = Tutorial()) tutorial->NextWizard();
}

void SceneLoader::WriteDeedWizardTexts() {
    if (ScreenTutorial* tutorial = Tutorial()) tutorial->WriteDeedWizardTexts();
}

// The tutorial's steps ask the overlay, which this screen's controller drives.
void SceneLoader::HearTutorial(ScreenTutorial& tutorial) {
    tutorialAsked_ = tutorial.asked.Connect([this](const TutorialAsk& ask) {
        // Found when a step asks, not when the listener is connected, so the overlay may appear
        // after Start. Without one the request is dropped.
        Wizard* wizard = engine().Find<Wizard>();
        if (!wizard) return;
        switch (ask) {
            case TutorialAsk::Start: wizard->OpenWizard(1.5f); break;
            case TutorialAsk::Skip: wizard->EndFirstRun(this); break;
            case TutorialAsk::Next:
                // The first-run tutorial and the replay of one screen have separate flags, and
                // each is tested by itself; with neither set, Next does nothing.
                if (prefsManager->wizard) wizard->OpenWizard(0);
                if (prefsManager->screenWizard) wizard->RunScreenWizard();
                break;
        }
    });
}
