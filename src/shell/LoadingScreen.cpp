/*
 * Builds the start-up logo screen and runs it on a timed sequence. BuildLoadingScreen creates the
 * parts hidden, gives each a default "Show" clip and hands them to the component; Start then only
 * has to activate them in turn for their clips to run. The last step leaves for Welcome or
 * Selection according to the wizard flag. The managers must already exist when the screen is
 * built, since the sequence uses them without checks.
 */
#include "LoadingScreen.h"

#include "../platform/Animator.h"
#include "../platform/Engine.h"
#include "../platform/Image.h"
#include "../platform/SoundSource.h"
#include "../platform/Text.h"
#include "../prefs/PrefsManager.h"
#include "AudioManager.h"
#include "UIManager.h"

using namespace kt;

namespace {

constexpr Color32 kNight(16, 28, 68);

void Show(const Ref<Element>& e) {
    if (e) e->SetActive(true);
}

// Switches the element off and hands it back, so a part can be hidden in the same expression that
// creates it.
Element* Hidden(Element* e) {
    e->SetActive(false);
    return e;
}

// The loading text with a bar that fills until the next screen comes.
Element* BuildLoadingText(Element* parent) {
    Element* e = Hidden(parent->AddChild("loadingText"));
    e->SetLayout(RectLayout::At(621, 1940, 900, 160));
    Element* label = e->AddChild("Label");
    label->SetLayout(RectLayout::At(450, 50, 900, 80));
    Text* text = label->Add<Text>("LOADING", 44);
    text->style.bold = true;
    text->style.color = Color32(255, 255, 255, 230);
    Element* bar = e->AddChild("Bar");
    bar->SetLayout(RectLayout::At(450, 125, 600, 18));
    bar->Add<Image>("", Color32(255, 255, 255, 60))->SetRound(9);
    Element* fill = bar->AddChild("Fill");
    // Anchor and pivot both sit at the middle of the bar's left edge, so scaling X from 0 to 1
    // grows the fill rightwards from that edge. With a centred pivot it would spread both ways.
    RectLayout l;
    l.anchorMin = l.anchorMax = Vec2(0, 0.5f);
    l.pivot = Vec2(0, 0.5f);
    l.size = Vec2(600, 18);
    fill->SetLayout(l);
    fill->Add<Image>("", Color32(255, 206, 64))->SetRound(9);
    auto* anim = e->Add<Animator>();
    // The 9.7 seconds match the waits that follow the loading text in Start: 1.5 + 2.2 + 1.0 +
    // 5.0. The bar is therefore full just as the next screen is due, and a change to one of those
    // waits needs the same change here, in both the clip length and the fill's last key.
    anim->AddClip("Show", 9.7f)
        .AddTrack("", Prop::Opacity, {{0, 0}, {0.5f, 1}})
        .AddTrack("Bar/Fill", Prop::ScaleX, {{0, 0, Ease::OutQuad}, {9.7f, 1}});
    anim->defaultClip = "Show";
    return e;
}

Element* BuildLogoPart(Element* parent, const char* name, const char* picture, RectLayout at) {
    Element* e = Hidden(parent->AddChild(name));
    e->SetLayout(at);
    e->Add<Image>(picture)->raycastTarget = false;
    return e;
}

}  // namespace

void LoadingScreen::Start() {
    // Each number is the wait after the step before it, not a time from the start, which is why
    // 2.2 can be followed by 1.0. The whole sequence lasts 10.2 seconds.
    StartSequence({
        {0.5f,
         [this] {
             if (!prefsManager->wizard) audioManager->intro->Play();
             // The label was built in English, so it is put into the current language before it is
             // shown.
             if (Text* text = loadingText ? loadingText->GetInChildren<Text>() : nullptr)
                 text->Set(prefsManager->english ? "LOADING" : "MEMUATKAN");
             Show(loadingText);
         }},
        {1.5f,
         [this] {
             Show(logoSquare);
             Show(logoRing);
         }},
        {2.2f, [this] { Show(logoLabel); }},
        {1.0f, [this] { Show(logoFader); }},
        {5.0f, [this] { CheckNextScreen(); }},
    });
}

void LoadingScreen::CheckNextScreen() { uiManager->ChangeScene(prefsManager->wizard ? "Welcome" : "Selection", 0); }

void BuildLoadingScreen(Element* root) {
    Engine& engine = EngineOf(root);
    Element* screen = root->AddChild("LoadingScreen");
    screen->SetLayout(RectLayout::Fill());
    auto* loading = screen->Add<LoadingScreen>();
    loading->prefsManager = engine.FindObject<PrefsManager>();
    loading->uiManager = engine.FindObject<UIManager>();
    loading->audioManager = engine.FindObject<AudioManager>();

    Element* bg = screen->AddChild("Background");
    bg->SetLayout(RectLayout::Fill());
    bg->Add<Image>("bg_loading");

    Element* ring = BuildLogoPart(screen, "logoRing", "logo_ring", RectLayout::At(621, 960, 640, 640));
    auto* ringAnim = ring->Add<Animator>();
    ringAnim->AddClip("Show", 1.0f)
        .AddTrack("", Prop::Scale, {{0, 1.7f, Ease::OutQuad}, {0.8f, 1}})
        .AddTrack("", Prop::Opacity, {{0, 0}, {0.5f, 1}})
        .AddTrack("", Prop::Rotation, {{0, -120, Ease::OutQuad}, {1.0f, 0}});
    ringAnim->defaultClip = "Show";

    Element* square = BuildLogoPart(screen, "logoSquare", "logo_square", RectLayout::At(621, 960, 440, 440));
    auto* squareAnim = square->Add<Animator>();
    squareAnim->AddClip("Show", 0.7f)
        .AddTrack("", Prop::Scale, {{0, 0, Ease::OutBack}, {0.7f, 1}})
        .AddTrack("", Prop::Rotation, {{0, -45, Ease::OutQuad}, {0.7f, 0}})
        .AddTrack("", Prop::Opacity, {{0, 0}, {0.25f, 1}});
    squareAnim->defaultClip = "Show";

    Element* label = BuildLogoPart(screen, "logoLabel", "logo_label", RectLayout::At(621, 1420, 900, 180));
    auto* labelAnim = label->Add<Animator>();
    // The Y keys are absolute positions: the label rises 80 units and must end on 1420, the Y of
    // its layout above.
    labelAnim->AddClip("Show", 0.7f)
        .AddTrack("", Prop::PosY, {{0, 1500, Ease::OutQuad}, {0.7f, 1420}})
        .AddTrack("", Prop::Opacity, {{0, 0}, {0.5f, 1}});
    labelAnim->defaultClip = "Show";

    // The fader covers the logo and brings up the game's wordmark.
    Element* fader = Hidden(screen->AddChild("logoFader"));
    fader->SetLayout(RectLayout::Fill());
    fader->Add<Image>("", kNight);
    Element* title = fader->AddChild("Title");
    title->SetLayout(RectLayout::At(621, 1000, 1040, 416));
    title->Add<Image>("menu_title")->raycastTarget = false;
    auto* faderAnim = fader->Add<Animator>();
    // The title stays invisible and slightly small until 0.6, when the fader is already mostly
    // opaque, so the wordmark does not mix with the logo being covered. It then fades in by 1.3
    // and settles to full size by 1.6.
    faderAnim->AddClip("Show", 1.6f)
        .AddTrack("", Prop::Opacity, {{0, 0, Ease::InOutQuad}, {0.8f, 1}})
        .AddTrack("Title", Prop::Opacity, {{0, 0}, {0.6f, 0}, {1.3f, 1}})
        .AddTrack("Title", Prop::Scale, {{0, 0.85f}, {0.6f, 0.85f, Ease::OutBack}, {1.6f, 1}});
    faderAnim->defaultClip = "Show";

    loading->logoRing = ring;
    loading->logoSquare = square;
    loading->logoLabel = label;
    loading->logoFader = fader;
    loading->loadingText = BuildLoadingText(screen);
}
