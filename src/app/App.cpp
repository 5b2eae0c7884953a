#include "App.h"

#include "../engine/Animator.h"
#include "../engine/Engine.h"
#include "../engine/Image.h"
#include "../screens/kit/AudioManager.h"
#include "../screens/kit/CueSynth.h"
#include "../screens/kit/EditionCatalog.h"
#include "../screens/kit/PrefabManager.h"
#include "../screens/kit/TemplateKit.h"
#include "../screens/prefs/DeveloperManager.h"
#include "../screens/prefs/GameKeeper.h"
#include "../screens/prefs/PrefsManager.h"
#include "../screens/shell/UIManager.h"
#include "../screens/shell/Wizard.h"
#include "AppKeptGameHost.h"
#include "AppScreens.h"

using kt::Element;

namespace {

// The layer that hides a screen change: it darkens over the 0.5 s before the
// switch and clears over the 0.5 s after it, when ChangeScene hides it again.
Element* BuildFader(Element* parent) {
    Element* fader = parent->AddChild("multiFader");
    fader->SetLayout(kt::RectLayout::Fill());
    Bleeding(fader->Add<kt::Image>("", kt::Color32(10, 16, 30)));
    auto* anim = fader->Add<kt::Animator>();
    anim->AddClip("Fade", 1.0f).AddTrack("", kt::Prop::Opacity, {{0, 0, kt::Ease::OutQuad}, {0.5f, 1, kt::Ease::InQuad}, {1.0f, 0}});
    anim->defaultClip = "Fade";
    fader->SetActive(false);
    return fader;
}

void BuildPersistent(Element* root) {
    root->SetLayout(kt::RectLayout::Fill());
    root->AddChild("PrefsManager")->Add<PrefsManager>();
    auto* ui = root->AddChild("UIManager")->Add<UIManager>();
    BuildAudioManager(root);
    root->AddChild("PrefabManager")->Add<PrefabManager>();
    root->AddChild("JsonLoad")->Add<EditionCatalog>();
    root->AddChild("Wizard")->Add<Wizard>();
    root->AddChild("DeveloperManager")->Add<DeveloperManager>();
    root->AddChild("GameKeeper")->Add<GameKeeper>()->host = root->AddChild("KeptGameHost")->Add<AppKeptGameHost>();
    ui->multiFader = BuildFader(root);
}

}  // namespace

// The logo screen alone is built before the first paint; the other screens,
// the templates and the long-lived components come in the first frame, long
// before the logo sequence's first step needs them.
void StartApp(kt::Engine& engine) {
    engine.Audio().clipProvider = SynthesizeCue;
    RegisterFirstScreen(engine);
    engine.LoadScreen("Loading");
    engine.Post([&engine] {
        RegisterAppScreens(engine);
        engine.Build(engine.PersistentRoot(), "App", BuildPersistent);
    });
}
