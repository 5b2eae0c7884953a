#include "AnimationController.h"

#include "../../engine/Animator.h"
#include "../../engine/Engine.h"
#include "../prefs/PrefsManager.h"
#include "../kit/AudioManager.h"
#include "../kit/PrefabManager.h"
#include "UIManager.h"

namespace {

constexpr float kShortAnimation = 1.0f;  // what short animations leave of an intro

}  // namespace

void AnimationController::Awake() { engine().Fill(prefsManager, prefabManager, audioManager, uiManager); }

void AnimationController::Setup() {
    int v = prefsManager->EditionOnShow();
    float length = v < static_cast<int>(animLengths.size()) ? animLengths[v] : 0;
    if (prefsManager->kotaranSeaside) audioManager->PlayAnimationMusic();
    kt::Element* intro = animParent ? engine().Instantiate(prefabManager->kotaranAnims[v], animParent.get()) : nullptr;
    float extra = prefsManager->kotaranClassic ? 0.5f : prefsManager->kotaranGrand ? 1.2f : 0;
    float wait = length + extra;
    // Short animations show the intro's last second, on its way to the logo.
    if (prefsManager->ShortAnimations()) {
        wait = kShortAnimation;
        if (kt::Animator* anim = intro ? intro->Get<kt::Animator>() : nullptr) anim->Seek(length - wait);
    }
    uiManager->ChangeScene("Game", wait);
    if (introSkip) introSkip->SetActive(true);
}

void AnimationController::SkipIntro() {
    if (uiManager->HurryChangeScene() && introSkip) introSkip->SetActive(false);
}

// An intro that closed before its music began takes the music with it.
void AnimationController::OnDestroy() {
    if (audioManager) audioManager->CancelAnimationMusic();
}
