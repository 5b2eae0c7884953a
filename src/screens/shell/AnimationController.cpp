#include "AnimationController.h"

#include "../../engine/Animator.h"
#include "../../engine/Engine.h"
#include "../prefs/PrefsManager.h"
#include "AudioManager.h"
#include "PrefabManager.h"
#include "SceneLoader.h"
#include "UIManager.h"

namespace {

constexpr float kShortAnimation = 1.0f;  // what short animations leave of an intro

}  // namespace

void AnimationController::Setup(SceneLoader& scene) {
    PrefsManager* prefs = scene.prefsManager;
    int v = scene.Edition();
    float length = v < static_cast<int>(animLengths.size()) ? animLengths[v] : 0;
    if (prefs->kotaranSeaside) scene.audioManager->PlayAnimationMusic();
    kt::Element* intro = animParent ? engine().Instantiate(scene.prefabManager->kotaranAnims[v], animParent.get()) : nullptr;
    float extra = prefs->kotaranClassic ? 0.5f : prefs->kotaranGrand ? 1.2f : 0;
    float wait = length + extra;
    // Short animations show the intro's last second, on its way to the logo.
    if (prefs->ShortAnimations()) {
        wait = kShortAnimation;
        if (kt::Animator* anim = intro ? intro->Get<kt::Animator>() : nullptr) anim->Seek(length - wait);
    }
    scene.uiManager->ChangeScene("Game", wait);
    if (introSkip) introSkip->SetActive(true);
}

void AnimationController::SkipIntro(SceneLoader& scene) {
    if (scene.uiManager->HurryChangeScene() && introSkip) introSkip->SetActive(false);
}

// An intro that closed before its music began takes the music with it.
void AnimationController::OnDestroy() {
    if (AudioManager* audio = engine().Find<AudioManager>()) audio->CancelAnimationMusic();
}
