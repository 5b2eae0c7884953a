/*
 * Plays the start-up logo sequence and then picks the next screen. Start notes the time and defers
 * Begin, which makes five steps and schedules them. Timers and Skip both go through RunStep, where
 * `done` keeps the steps in order and lets each run once. The builder creates the logo parts and
 * loading text inactive, each with a default Show clip, so a step only has to activate its part.
 */
#include "LoadingScreen.h"

#include "../../engine/Animator.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/SoundSource.h"
#include "../../engine/Text.h"
#include "../prefs/GameKeeper.h"
#include "../prefs/PrefsManager.h"
#include "../kit/AudioManager.h"
#include "../kit/Bilingual.h"
#include "UIManager.h"
#include "../kit/TemplateKit.h"

using namespace kt;

namespace {

constexpr Color32 kNight(16, 28, 68);
// Short animations: the 10.2 s of the sequence in about one.
constexpr float kShortPace = 0.1f;

// An empty reference is passed over, so a screen without one of the parts still runs its sequence.
void Show(const Ref<Element>& e) {
    if (e) e->SetActive(true);
}

Element* Hidden(Element* e) {
    e->SetActive(false);
    return e;
}

// The loading text with a bar that fills until the next screen comes.
Element* BuildLoadingText(Element* parent) {
    Element* e = Hidden(AddGroup(parent, "loadingText", RectLayout::At(621, 1990, 900, 160)));
    AddLabel(e, "Label", RectLayout::At(450, 50, 900, 80), "LOADING", 44, Color32(255, 255, 255, 230), true);
    Element* bar = AddBox(e, "Bar", RectLayout::At(450, 125, 600, 18), Color32(255, 255, 255, 60), 9)->element;
    RectLayout fromLeft;
    // Anchor and pivot sit on the left edge, so scaling X fills the bar from left to right instead
    // of from the middle.
    fromLeft.anchorMin = fromLeft.anchorMax = Vec2(0, 0.5f);
    fromLeft.pivot = Vec2(0, 0.5f);
    fromLeft.size = Vec2(600, 18);
    AddBox(bar, "Fill", fromLeft, palette::gold, 9);
    auto* anim = e->Add<Animator>();
    // The text appears with the first step, and the waits after it add up to 1.5 + 2.2 + 1.0 + 5.0
    // = 9.7 s, so at full pace the bar is full when the last step runs. Change this length along
    // with the waits.
    anim->AddClip("Show", 9.7f)
        .AddTrack("", Prop::Opacity, {{0, 0}, {0.5f, 1}})
        .AddTrack("Bar/Fill", Prop::ScaleX, {{0, 0, Ease::OutQuad}, {9.7f, 1}});
    anim->defaultClip = "Show";
    return e;
}

Element* BuildLogoPart(Element* parent, const char* name, const char* picture, RectLayout at) {
    Image* image = AddPicture(parent, name, at, picture);
    image->raycastTarget = false;
    return Hidden(image->element);
}

}  // namespace

LoadingScreen::LoadingScreen() { SetPerFrame(true); }

// The long-lived components are created in the first frame, after this
// screen's first paint: the sequence is set up then, timed from the start.
void LoadingScreen::Start() {
    startedAt = engine().Time();
    Invoke("Begin", 0, [this] { Begin(); });
}

void LoadingScreen::Begin() {
    // Both the delayed call and Skip come here; filled steps mean the sequence is already set up.
    if (!steps.empty()) return;
    CancelInvoke("Begin");
    engine().Fill(prefsManager, uiManager, audioManager);
    // Each wait counts from the step before it, at full pace.
    steps = {
        {0.5f,
         [this] {
             // The intro sound is left out while the wizard flag is on.
             if (!prefsManager->wizard) audioManager->intro->Play();
             if (Text* text = loadingText ? loadingText->GetInChildren<Text>() : nullptr)
                 ShowText(text->element, TextId::Loading);
             if (Element* tagline = logoFader ? logoFader->FindDeep("Tagline") : nullptr)
                 ShowText(tagline, TextId::Tagline);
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
    };
    const float pace = prefsManager->ShortAnimations() ? kShortPace : 1;
    // Time already spent since Start is taken off the first wait only, as the later ones follow
    // from it. If Begin runs 0.2 s after Start at full pace, the first step waits 0.3 s instead of
    // 0.5.
    const float late = static_cast<float>(engine().Time() - startedAt);
    std::vector<SequenceStep> timed;
    for (size_t i = 0; i < steps.size(); ++i)
        timed.push_back({steps[i].wait * pace - (i == 0 ? late : 0), [this, i] { RunStep(i); }});
    StartSequence(timed);
}

void LoadingScreen::RunStep(size_t index) {
    // A step that has already run, or whose turn has not come, is ignored.
    if (index != done) return;
    // Counted before the action runs, so a Skip from inside the action would go on with the next
    // step and not repeat this one.
    ++done;
    steps[index].action();
}

void LoadingScreen::Skip() {
    // A skip can come before the delayed Begin, so the steps are made first. The timers are
    // stopped after that, since Begin starts them. A second skip finds nothing left to run.
    Begin();
    StopSequences();
    while (done < steps.size()) RunStep(done);
}

void LoadingScreen::Update(float) {
    // prefsManager stays null until Begin has filled it.
    if (!loadingText || !prefsManager) return;
    const bool loading = prefsManager->checkingVersion;
    // Only the children are switched; the element itself carries the Show clip and is left alone.
    for (int i = 0; i < loadingText->ChildCount(); ++i)
        if (loadingText->Child(i)->ActiveSelf() != loading) loadingText->Child(i)->SetActive(loading);
}

// A game the app kept when it was closed is offered first; its answer moves on.
void LoadingScreen::CheckNextScreen() {
    // Nothing is left to skip, nor to say it of.
    if (Element* skip = element->FindChild("SkipLogo")) skip->SetActive(false);
    GameKeeper* keeper = engine().Find<GameKeeper>();
    // While the wizard flag is on, a kept game is not offered and Welcome comes first.
    if (!prefsManager->wizard && keeper && keeper->hasOffer) {
        keeper->OfferContinue(element);
        return;
    }
    uiManager->ChangeScene(prefsManager->wizard ? "Welcome" : "Selection", 0);
}

void BuildLoadingScreen(Element* root) {
    Element* screen = root->AddChild("LoadingScreen");
    screen->SetLayout(RectLayout::Fill());
    auto* loading = screen->Add<LoadingScreen>();

    AddBackground(screen, "bg_loading", palette::navy);

    Element* ring = BuildLogoPart(screen, "logoRing", "logo_ring", RectLayout::At(621, 1104, 700, 700));
    auto* ringAnim = ring->Add<Animator>();
    ringAnim->AddClip("Show", 1.0f)
        .AddTrack("", Prop::Scale, {{0, 1.7f, Ease::OutQuad}, {0.8f, 1}})
        .AddTrack("", Prop::Opacity, {{0, 0}, {0.5f, 1}})
        .AddTrack("", Prop::Rotation, {{0, -120, Ease::OutQuad}, {1.0f, 0}});
    ringAnim->defaultClip = "Show";

    Element* square = BuildLogoPart(screen, "logoSquare", "logo_square", RectLayout::At(621, 1104, 420, 420));
    auto* squareAnim = square->Add<Animator>();
    squareAnim->AddClip("Show", 0.7f)
        .AddTrack("", Prop::Scale, {{0, 0, Ease::OutBack}, {0.7f, 1}})
        .AddTrack("", Prop::Rotation, {{0, -45, Ease::OutQuad}, {0.7f, 0}})
        .AddTrack("", Prop::Opacity, {{0, 0}, {0.25f, 1}});
    squareAnim->defaultClip = "Show";

    Element* label = BuildLogoPart(screen, "logoLabel", "logo_label", RectLayout::At(621, 1700, 900, 180));
    auto* labelAnim = label->Add<Animator>();
    // The slide ends at 1700, the label's y in the layout above; move both together.
    labelAnim->AddClip("Show", 0.7f)
        .AddTrack("", Prop::PosY, {{0, 1780, Ease::OutQuad}, {0.7f, 1700}})
        .AddTrack("", Prop::Opacity, {{0, 0}, {0.5f, 1}});
    labelAnim->defaultClip = "Show";

    // The fader covers the logo and brings up the game's wordmark.
    Element* fader = Hidden(Bleeding(AddBox(screen, "logoFader", RectLayout::Fill(), kNight))->element);
    AddPicture(fader, "Title", RectLayout::At(621, 960, 1040, 416), "menu_title")->raycastTarget = false;
    // English at first; the first step finds this label by its name and rewrites it.
    AddLabel(fader, "Tagline", RectLayout::At(621, 1260, 1000, 80), TextOf(TextId::Tagline, Language::Eng), 46, Color32(255, 255, 255, 210));
    auto* faderAnim = fader->Add<Animator>();
    // The night colour is opaque at 0.8 s, the title at 1.3 s and the tagline at 2.0 s. At full
    // pace the next step comes 5 s after the fader, so the finished picture stands for about 3 s.
    faderAnim->AddClip("Show", 2.0f)
        .AddTrack("", Prop::Opacity, {{0, 0, Ease::InOutQuad}, {0.8f, 1}})
        .AddTrack("Title", Prop::Opacity, {{0, 0}, {0.6f, 0}, {1.3f, 1}})
        .AddTrack("Title", Prop::Scale, {{0, 0.85f}, {0.6f, 0.85f, Ease::OutBack}, {1.6f, 1}})
        .AddTrack("Tagline", Prop::Opacity, {{0, 0}, {1.3f, 0}, {2.0f, 1}});
    faderAnim->defaultClip = "Show";

    loading->logoRing = ring;
    loading->logoSquare = square;
    loading->logoLabel = label;
    loading->logoFader = fader;
    loading->loadingText = BuildLoadingText(screen);
    // CheckNextScreen looks this button up by the name "SkipLogo" to hide it.
    AddSkipButton(screen, "SkipLogo", [loading] { loading->Skip(); });
}
