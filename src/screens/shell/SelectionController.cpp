/*
 * Opens the Selection screen and leads from it to the mode selection. Setup plays the entrance on
 * the first visit and goes straight to the resting screen on later ones, going by
 * uiManager->secondOpen, which outlives the screen. The end of the entrance hangs on waits with
 * names, so that SkipEntrance can find them, cancel them and do their work at once. OpenModeSelect
 * is reached from an edition's button or from Setup itself, and its panel reports back through the
 * two connections kept here.
 */
#include "SelectionController.h"

#include "../../engine/Animator.h"
#include "../../engine/Engine.h"
#include "../../engine/Text.h"
#include "../kit/EditionCatalog.h"
#include "../prefs/PrefsManager.h"
#include "../setup/FastGame.h"
#include "../setup/ModeSelect.h"
#include "../kit/AudioManager.h"
#include "../kit/BackCloses.h"
#include "../kit/Bilingual.h"
#include "../kit/Popups.h"
#include "../kit/PrefabManager.h"
#include "../kit/ScreenCover.h"
#include "ScreenTutorial.h"
#include "UIManager.h"

using kt::Element;

namespace {

constexpr float kEntranceLength = 13.2f;  // the entrance, behind its cover
constexpr float kShortAnimation = 1.0f;   // what short animations leave of it

void Show(const kt::Ref<Element>& e, bool on) {
    if (e) e->SetActive(on);
}

}  // namespace

void SelectionController::Awake() { engine().Fill(prefsManager, prefabManager, audioManager, editions, uiManager); }

void SelectionController::ShowCover(bool on) {
    // Without a ScreenCover on this element the call does nothing.
    if (ScreenCover* cover = element->Get<ScreenCover>()) on ? cover->Open() : cover->Close();
}

void SelectionController::Setup(Element* overlay) {
    UIManager* ui = uiManager;
    // The last welcome page also sets this flag, so a player coming from there sees no entrance
    // either.
    if (ui->secondOpen) {
        if (entranceAnim) entranceAnim->ResetToFirstPose();
        ShowCover(false);
        Show(taglineTextParent, false);
    } else {
        ui->secondOpen = true;
        float wait = kEntranceLength;
        // Short animations show the entrance's last second.
        if (prefsManager->ShortAnimations()) {
            wait = kShortAnimation;
            // Starts the clip one second before its end, to match the shortened wait: a clip of
            // 13.2 s would start at 12.2 s.
            if (entranceAnim) entranceAnim->Seek(entranceAnim->ClipLength(0) - wait);
        }
        // SkipEntrance looks this wait up by its name, so the two strings must stay the same; the
        // same holds for "SetupUpdatePanel" below.
        Invoke("CloseCover", wait, [this] {
            ShowCover(false);
            Show(entranceSkip, false);
        });
        if (prefsManager->version.updateAvailable) Invoke("SetupUpdatePanel", wait, [ui] { ui->SetupUpdatePanel(); });
        Show(entranceSkip, true);
    }
    ShowDisclaimer(prefsManager->LanguageInForce());
    if (engine().Device().keptAwake) engine().Device().KeepAwake(false);
    if (prefsManager->wizard)
        if (ScreenTutorial* tutorial = element->Get<ScreenTutorial>()) {
            tutorial->SetupTutorialWelcome(overlay);
            tutorial->MoveWiz();
            if (!tutorial->wizards.empty())
                if (kt::Text* text = ScreenTutorial::FirstText(tutorial->wizards[0].get()))
                    ShowText(text->element, TextId::TutorialStep, 0);
        }
    // Has to come before the mode selection opens: OpenModeSelect sets the chosen edition, and -1
    // set afterwards would overwrite it.
    prefsManager->VersionSwitcher(-1);
    if (ui->modeSelectFor >= 0) {
        const int version = ui->modeSelectFor;
        // Cleared before use, so that the request holds for one visit and the next one opens
        // without the mode selection.
        ui->modeSelectFor = -1;
        OpenModeSelect(version, overlay);
    }
}

void SelectionController::ShowDisclaimer(Language language) {
    Show(disclaimerEng, language == Language::Eng);
    Show(disclaimerBM, language == Language::BM);
}

void SelectionController::SkipEntrance() {
    // The pending wait is the sign that the entrance still plays. A second tap, or one after its
    // end, finds none and changes nothing.
    if (!IsInvoking("CloseCover")) return;
    // Must be asked before the waits are cancelled, or the offer of an update would be lost with
    // its wait.
    const bool offer = IsInvoking("SetupUpdatePanel");
    CancelInvoke("CloseCover");
    CancelInvoke("SetupUpdatePanel");
    if (entranceAnim) entranceAnim->Seek(entranceAnim->ClipLength(0));
    ShowCover(false);
    Show(entranceSkip, false);
    if (offer) uiManager->SetupUpdatePanel();
}

void SelectionController::KotaranSelected(int version, Element* overlay) {
    audioManager->PlayPressed();
    // While `wizard` is on there is no mode to choose: the edition is loaded and the game's
    // opening animation starts at once.
    if (prefsManager->wizard) {
        if (editions) editions->LoadFromJson(version);
        prefsManager->VersionSwitcher(version);
        uiManager->ChangeScene("Animation", 0);
        return;
    }
    OpenModeSelect(version, overlay);
}

void SelectionController::OpenModeSelect(int version, Element* overlay) {
    UIManager* ui = uiManager;
    if (editions) editions->LoadFromJson(version);
    prefsManager->VersionSwitcher(version);
    Element* panel = engine().Instantiate(prefabManager->modeSelect, overlay);
    ui->popups->modeSelect = panel;
    CloseOnBack(panel, [ui] { ui->BackModeSelect(); });
    // Tokens picked in an earlier mode selection are dropped, so the list holds just the picks of
    // this one, in the order they were made.
    ui->tokenColors.clear();
    if (ModeSelect* mode = panel ? panel->Get<ModeSelect>() : nullptr) {
        AudioManager* audio = audioManager;
        // The connection is held in a member because the panel's requests arrive long after this
        // method has returned.
        modeAsked_ = mode->asked.Connect([this, ui, audio](const ModeSelectAsk& ask) {
            switch (ask) {
                case ModeSelectAsk::Play: ui->ChangeScene("Animation", 0); break;
                case ModeSelectAsk::Close:
                    // BackModeSelect makes much the same check, but without this one a second tap
                    // on a closing panel would still play the sound.
                    if (!ui->popups->modeSelect || ui->popups->modeSelect->BeingDestroyed() || ui->ModeSelectClosing())
                        return;
                    audio->NextPreviousPressed();
                    ui->BackModeSelect();
                    break;
                case ModeSelectAsk::Info: optionsAsked.Emit({}); break;
            }
        });
    }
    // The deal may lie anywhere in the panel; a panel without one leaves tokenColors empty.
    if (FastGame* deal = panel ? panel->GetInChildren<FastGame>() : nullptr)
        tokenPicked_ = deal->tokenPicked.Connect([ui](const TokenPicked& picked) { ui->tokenColors.push_back(picked.token); });
    ShowCover(true);
}
