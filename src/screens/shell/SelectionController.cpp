#include "SelectionController.h"

#include "../economy/EditionCatalog.h"
#include "../../engine/Animator.h"
#include "../../engine/Engine.h"
#include "../../engine/Text.h"
#include "../prefs/PrefsManager.h"
#include "../setup/FastGame.h"
#include "../setup/ModeSelect.h"
#include "AudioManager.h"
#include "BackCloses.h"
#include "Bilingual.h"
#include "PrefabManager.h"
#include "SceneLoader.h"
#include "ScreenTutorial.h"
#include "Popups.h"
#include "UIManager.h"
#include "Wizard.h"

using kt::Element;

namespace {

constexpr float kEntranceLength = 13.2f;  // the entrance, behind its cover
constexpr float kShortAnimation = 1.0f;   // what short animations leave of it

void Show(const kt::Ref<Element>& e, bool on) {
    if (e) e->SetActive(on);
}

}  // namespace

void SelectionController::Setup(SceneLoader& scene) {
    UIManager* ui = scene.uiManager;
    PrefsManager* prefs = scene.prefsManager;
    if (ui->secondOpen) {
        if (entranceAnim) entranceAnim->ResetToFirstPose();
        scene.CloseCover();
        Show(taglineTextParent, false);
        scene.endGame = false;
    } else {
        ui->secondOpen = true;
        float wait = kEntranceLength;
        // Short animations show the entrance's last second.
        if (prefs->ShortAnimations()) {
            wait = kShortAnimation;
            if (entranceAnim) entranceAnim->Seek(entranceAnim->ClipLength(0) - wait);
        }
        kt::Ref<SceneLoader> shownOn = &scene;
        Invoke("CloseCover", wait, [this, shownOn] {
            if (shownOn) shownOn->CloseCover();
            Show(entranceSkip, false);
        });
        if (prefs->version.updateAvailable) Invoke("SetupUpdatePanel", wait, [ui] { ui->SetupUpdatePanel(); });
        Show(entranceSkip, true);
    }
    ShowDisclaimer(prefs->LanguageInForce());
    scene.CheckScreenTimeout();
    if (prefs->wizard)
        if (ScreenTutorial* tutorial = scene.Tutorial()) {
            tutorial->SetupTutorialWelcome();
            tutorial->MoveWiz();
            if (!tutorial->wizards.empty())
                if (kt::Text* text = Wizard::FirstText(tutorial->wizards[0].get()))
                    ShowText(text->element, TextId::TutorialStep, 0);
        }
    prefs->VersionSwitcher(-1);
    if (ui->modeSelectFor >= 0) {
        const int version = ui->modeSelectFor;
        ui->modeSelectFor = -1;
        OpenModeSelect(scene, version);
    }
}

void SelectionController::ShowDisclaimer(Language language) {
    Show(disclaimerEng, language == Language::Eng);
    Show(disclaimerBM, language == Language::BM);
}

void SelectionController::SkipEntrance(SceneLoader& scene) {
    if (!IsInvoking("CloseCover")) return;
    const bool offer = IsInvoking("SetupUpdatePanel");
    CancelInvoke("CloseCover");
    CancelInvoke("SetupUpdatePanel");
    if (entranceAnim) entranceAnim->Seek(entranceAnim->ClipLength(0));
    scene.CloseCover();
    Show(entranceSkip, false);
    if (offer) scene.uiManager->SetupUpdatePanel();
}

void SelectionController::KotaranSelected(SceneLoader& scene, int version) {
    scene.audioManager->PlayPressed();
    if (scene.prefsManager->wizard) {
        if (scene.kotaranLoader) scene.kotaranLoader->LoadFromJson(version);
        scene.prefsManager->VersionSwitcher(version);
        scene.uiManager->ChangeScene("Animation", 0);
        return;
    }
    OpenModeSelect(scene, version);
}

void SelectionController::OpenModeSelect(SceneLoader& scene, int version) {
    UIManager* ui = scene.uiManager;
    if (scene.kotaranLoader) scene.kotaranLoader->LoadFromJson(version);
    scene.prefsManager->VersionSwitcher(version);
    Element* panel = engine().Instantiate(scene.prefabManager->modeSelect, scene.multiOverlay.get());
    ui->popups->modeSelect = panel;
    CloseOnBack(panel, [ui] { ui->BackModeSelect(); });
    ui->tokenColors.clear();
    if (ModeSelect* mode = panel ? panel->Get<ModeSelect>() : nullptr) {
        AudioManager* audio = scene.audioManager;
        kt::Ref<SceneLoader> shownOn = &scene;
        modeAsked_ = mode->asked.Connect([ui, audio, shownOn](const ModeSelectAsk& ask) {
            switch (ask) {
                case ModeSelectAsk::Play: ui->ChangeScene("Animation", 0); break;
                case ModeSelectAsk::Close:
                    if (!ui->popups->modeSelect || ui->popups->modeSelect->BeingDestroyed() || ui->ModeSelectClosing()) return;
                    audio->NextPreviousPressed();
                    ui->BackModeSelect();
                    break;
                case ModeSelectAsk::Info:
                    if (shownOn) shownOn->OpenInfo();
                    break;
            }
        });
    }
    if (FastGame* deal = panel ? panel->GetInChildren<FastGame>() : nullptr)
        tokenPicked_ = deal->tokenPicked.Connect([ui](const TokenPicked& picked) { ui->tokenColors.push_back(picked.token); });
    scene.OpenCover();
}
