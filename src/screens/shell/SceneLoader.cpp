#include "SceneLoader.h"

#include "../economy/EconManager.h"
#include "../economy/GamePause.h"
#include "../economy/WheelSide.h"
#include "../kit/EditionCatalog.h"
#include "../../engine/Animator.h"
#include "../../engine/Button.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/ScrollBar.h"
#include "../../engine/Text.h"
#include "../prefs/GameKeeper.h"
#include "../prefs/PrefsManager.h"
#include "../setup/FastGame.h"
#include "../xcards/ActionCard.h"
#include "../kit/AppSettings.h"
#include "../kit/AudioManager.h"
#include "../kit/BackCloses.h"
#include "../kit/Bilingual.h"
#include "../kit/PrefabManager.h"
#include "UIManager.h"
#include "Wizard.h"

using kt::Element;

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

namespace {

constexpr float kEntranceLength = 13.2f;  // the Selection entrance, behind its cover
constexpr float kShortAnimation = 1.0f;   // what short animations leave of the entrance and the intros

void Show(const kt::Ref<Element>& e, bool on) {
    if (e) e->SetActive(on);
}

}  // namespace

void SceneLoader::Start() {
    engine().Fill(prefabManager, prefsManager, audioManager, kotaranLoader, uiManager, wizard);
    if (wizard) wizard->wizardCount = 0;
    // A replay belongs to the screen it was started on.
    if (prefsManager) prefsManager->screenWizard = false;
    if (uiManager) uiManager->FindObjects();
    DetectScene();
}

void SceneLoader::DetectScene() {
    switch (screens) {
        case Screens::Welcome: return;
        case Screens::Selection: SetupSelection(); return;
        case Screens::Animation: SetupAnimation(); return;
        case Screens::Menu: SetupMenu(); return;
        case Screens::Game: SetupGame(); return;
    }
    engine().Warn("Something wrong at DetectScene()");
}

// The edition the Animation, Menu and Game screens show; a screen opened
// without an edition choice (as the headless driver may do) shows the first.
int SceneLoader::Edition() const {
    int v = prefsManager->kotaranVersion;
    return v >= 0 && v <= 5 ? v : 0;
}

void SceneLoader::SetupSelection() {
    if (uiManager->secondOpen) {
        if (entranceAnim) entranceAnim->ResetToFirstPose();
        CloseCover();
        Show(taglineTextParent, false);
        endGame = false;
    } else {
        uiManager->secondOpen = true;
        float wait = kEntranceLength;
        // Short animations show the entrance's last second.
        if (prefsManager->ShortAnimations()) {
            wait = kShortAnimation;
            if (entranceAnim) entranceAnim->Seek(entranceAnim->ClipLength(0) - wait);
        }
        Invoke("CloseCover", wait, [this] {
            CloseCover();
            Show(entranceSkip, false);
        });
        if (prefsManager->updateAvailable) Invoke("SetupUpdatePanel", wait, [this] { uiManager->SetupUpdatePanel(); });
        Show(entranceSkip, true);
    }
    Show(disclaimerEng, prefsManager->english);
    Show(disclaimerBM, !prefsManager->english);
    CheckScreenTimeout();
    if (prefsManager->wizard) {
        SetupTutorialWelcome();
        MoveWiz();
        if (!wizards.empty())
            if (kt::Text* text = Wizard::FirstText(wizards[0].get()))
                ShowText(text->element, TextId::TutorialStep, 0);
    }
    prefsManager->VersionSwitcher(-1);
    if (uiManager->modeSelectFor >= 0) {
        const int version = uiManager->modeSelectFor;
        uiManager->modeSelectFor = -1;
        OpenModeSelect(version);
    }
}

void SceneLoader::SetupAnimation() {
    int v = Edition();
    float length = v < static_cast<int>(animLengths.size()) ? animLengths[v] : 0;
    if (prefsManager->kotaranSeaside) audioManager->PlayAnimationMusic();
    Element* intro = animParent ? engine().Instantiate(prefabManager->kotaranAnims[v], animParent.get()) : nullptr;
    float extra = prefsManager->kotaranClassic ? 0.5f : prefsManager->kotaranGrand ? 1.2f : 0;
    float wait = length + extra;
    // Short animations show the intro's last second, on its way to the logo.
    if (prefsManager->ShortAnimations()) {
        wait = kShortAnimation;
        if (kt::Animator* anim = intro ? intro->Get<kt::Animator>() : nullptr) anim->Seek(length - wait);
    }
    uiManager->ChangeScene("Game", wait);
    Show(introSkip, true);
}

void SceneLoader::SkipEntrance() {
    if (!IsInvoking("CloseCover")) return;
    const bool offer = IsInvoking("SetupUpdatePanel");
    CancelInvoke("CloseCover");
    CancelInvoke("SetupUpdatePanel");
    if (entranceAnim) entranceAnim->Seek(entranceAnim->ClipLength(0));
    CloseCover();
    Show(entranceSkip, false);
    if (offer) uiManager->SetupUpdatePanel();
}

void SceneLoader::SkipIntro() {
    if (uiManager->HurryChangeScene()) Show(introSkip, false);
}

// An intro that closed before its music began takes the music with it.
void SceneLoader::OnDestroy() {
    if (screens == Screens::Animation && audioManager) audioManager->CancelAnimationMusic();
}

void SceneLoader::SetupMenu() {
    if (menuScreenTitle) menuScreenTitle->SetPicture(uiManager->kotaranLogo[Edition()]);
    if (prefsManager->wizard) wizard->OpenWizard(0.5f);
    if (!playButton) return;
    if (prefsManager->wizard)
        playButton->SetInteractable(true);
    else
        playButton->SetInteractable(importantMsgScroll && importantMsgScroll->Value() <= 0.15f);
}

void SceneLoader::SetupGame() {
    if (wheel && wheel->endGameBtnImg)
        wheel->endGameBtnImg->SetPicture(prefsManager->LanguageInForce() == Language::Eng ? uiManager->endGameEng
                                                                                          : uiManager->endGameBM);
    if (wheel && kotaranLoader) wheel->PaintWheel(*kotaranLoader, Edition());
    GameLogo();
    engine().Device().KeepAwake(true);
    ActivateSystem();
    kt::Animator* startValueAnim = wheel ? wheel->startValueAnim : nullptr;
    if (prefsManager->wizard && !viewing) {
        if (startValueAnim) startValueAnim->ResetToFirstPose();
        if (mortgageButton) mortgageButton->SetInteractable(false);
        if (pause && pause->pauseButton) pause->pauseButton->SetActive(false);
        engine().Log("Enabled set to false");
        WriteGameWizardTexts();
        wizard->OpenWizard(1);
    } else if (startValueAnim) {
        // Its loop is drawn by the renderer; starting it again is seamless.
        startValueAnim->Play(startValueAnim->defaultClip);
    }
}

void SceneLoader::StartSoundCountdown(float count) {
    if (EconManager* econ = engine().Find<EconManager>()) econ->LockSound(count);
}

bool SceneLoader::SoundLocked() const {
    const EconManager* econ = engine().Find<EconManager>();
    return econ && econ->SoundLocked();
}

double SceneLoader::SoundLockLeft() const {
    const EconManager* econ = engine().Find<EconManager>();
    return econ ? econ->SoundLockLeft() : 0;
}

std::string SceneLoader::StringCurrentScreen() { return ScreenName(screens); }
std::string SceneLoader::StringNextScreen() { return ScreenName(static_cast<Screens>(static_cast<int>(screens) + 1)); }
std::string SceneLoader::StringPreviousScreen() {
    return ScreenName(static_cast<Screens>(static_cast<int>(screens) - 1));
}

void SceneLoader::OpenCover() { Show(screenCover, true); }
void SceneLoader::CloseCover() { Show(screenCover, false); }

void SceneLoader::WelcomeLanguage(const std::string& _lang) {
    audioManager->NextPreviousPressed();
    const Language language = _lang == "Eng" ? Language::Eng : Language::BM;
    if (welcomeSets)
        engine().Instantiate(language == Language::Eng ? prefabManager->welcomeEng : prefabManager->welcomeBM,
                             welcomeSets.get());
    Show(welcLangParent, false);
    if (prefsManager->LanguageInForce() != language) prefsManager->SwitchLanguage();
}

void SceneLoader::KotaranSelected(int version) {
    audioManager->PlayPressed();
    if (prefsManager->wizard) {
        if (kotaranLoader) kotaranLoader->LoadFromJson(version);
        prefsManager->VersionSwitcher(version);
        uiManager->ChangeScene("Animation", 0);
        return;
    }
    OpenModeSelect(version);
}

void SceneLoader::OpenModeSelect(int version) {
    if (kotaranLoader) kotaranLoader->LoadFromJson(version);
    prefsManager->VersionSwitcher(version);
    Element* panel = engine().Instantiate(prefabManager->modeSelect, multiOverlay.get());
    fastGame = panel ? panel->GetInChildren<FastGame>() : nullptr;
    uiManager->modeSelect = panel;
    CloseOnBack(panel, [this] { uiManager->BackModeSelect(); });
    uiManager->tokenColors.clear();
    // The count is taken once per panel: one closed by the back key leaves
    // the next panel's buttons working.
    playerPressed = false;
    OpenCover();
}

void SceneLoader::NormalPlay() {
    audioManager->NextPreviousPressed();
    uiManager->ChangeScene("Animation", 0);
}

float SceneLoader::PageTurnDelay(int play) { return play == 4 ? 2.2f : play == 6 ? 3.2f : 3.1f; }

void SceneLoader::PlayerNum(int play) {
    playerNum = play;
    prefsManager->playerNum = play;
    if (fastGame) fastGame->NewRandomize();
    if (uiManager->modeSelect)
        if (Element* page = uiManager->modeSelect->Child(1))
            if (auto* anim = page->Get<kt::Animator>()) anim->SetTrigger("Close" + std::to_string(play));
    OpenNext(1, 2, PageTurnDelay(play));
}

void SceneLoader::OpenNext(int childToClose, int childToOpen, float delayDur) {
    // The pages of the panel on show now; a later panel is not this step's.
    kt::Ref<Element> panel = uiManager->modeSelect;
    auto page = [panel](int index) -> Element* { return panel ? panel->Child(index) : nullptr; };
    StartSequence({
        {delayDur,
         [page, childToClose] {
             if (Element* e = page(childToClose)) e->SetActive(false);
         }},
        {0.5f,
         [page, childToOpen] {
             if (Element* e = page(childToOpen)) e->SetActive(true);
         }},
    });
}

void SceneLoader::OpenPrevious(int childToClose, int childToOpen, float delayDur) {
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
    // The bar reports its first value while the screen is still being built.
    if (!prefsManager || !playButton || prefsManager->wizard) return;
    playButton->SetInteractable(value < 0.15f);
}

void SceneLoader::GameLogo() {
    if (wheel && wheel->playScreenTitle) wheel->playScreenTitle->SetPicture(uiManager->kotaranLogo[Edition()]);
}

void SceneLoader::ActivateSystem() {
    EconManager* econManager = engine().Find<EconManager>();
    if (!econManager || viewing) return;
    econManager->gameInPlay = true;
    // A game being continued gets its clocks back once the screen has started.
    GameKeeper* keeper = engine().Find<GameKeeper>();
    if (!prefsManager->wizard && !(keeper && keeper->resuming)) econManager->StartCountDown();
}

void SceneLoader::ToggleActionCard() {
    ActionCard* card = engine().Find<ActionCard>();
    if (!card) return;
    if (card->mainButton) card->mainButton->enabled = !card->mainButton->enabled;
    if (card->frontCardImg) card->frontCardImg->enabled = !card->frontCardImg->enabled;
}

void SceneLoader::ExitScene() { uiManager->ExitScene("Yes"); }

void SceneLoader::OpenInfo() {
    if (uiManager->infoPanel) return;
    audioManager->NextPreviousPressed();
    Element* panel = engine().Instantiate(prefabManager->infoPanelPrefab, multiOverlay.get());
    if (!panel) return;
    if (screens == Screens::Game)
        if (ActionCard* card = engine().Find<ActionCard>()) card->StopClock();
    uiManager->infoPanel = panel;
    OpenCover();
}

void SceneLoader::OpenHistory() {
    if (uiManager->historyPanel || !multiOverlay) return;
    audioManager->NextPreviousPressed();
    uiManager->historyPanel = engine().Instantiate(prefabManager->historyPanelPrefab, multiOverlay.get());
}

void SceneLoader::CheckScreenTimeout() {
    if (engine().Device().keptAwake) engine().Device().KeepAwake(false);
}
