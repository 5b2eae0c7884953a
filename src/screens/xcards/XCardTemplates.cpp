#include "XCardTemplates.h"

#include "../../engine/Animator.h"
#include "../../engine/Button.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/Text.h"
#include "../kit/Bilingual.h"
#include "../kit/TemplateKit.h"

using namespace kt;

namespace {

// The card at full size in the middle of the stage, and as a small card on the
// right between the START value and the colour wheel, where it hides none of
// the Game screen's buttons.
constexpr float kCardW = 1000, kCardH = 1400;
constexpr float kLargeX = 621, kLargeY = 1080;
constexpr float kSmallScale = 0.252f;
constexpr float kSmallX = 1105, kSmallY = 770;

// Down and to the left, towards the close button.
const char* kArrowLeftSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 200 140'>"
    "<path d='M185 20 C 130 30 70 60 40 118' fill='none' stroke='#ffcc30' stroke-width='14' "
    "stroke-linecap='round'/>"
    "<path d='M14 80 L 36 124 L 82 100' fill='none' stroke='#ffcc30' stroke-width='14' "
    "stroke-linecap='round' stroke-linejoin='round'/></svg>";
// Up and to the right, towards the small card.
const char* kArrowRightSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 200 140'>"
    "<path d='M15 120 C 70 110 130 80 160 22' fill='none' stroke='#ffcc30' stroke-width='14' "
    "stroke-linecap='round'/>"
    "<path d='M118 40 L 164 16 L 186 60' fill='none' stroke='#ffcc30' stroke-width='14' "
    "stroke-linecap='round' stroke-linejoin='round'/></svg>";

struct ArrowPlace {
    RectLayout group, arrow, caption;
};

// A hint arrow with its caption: child 0 the arrow, child 1 the caption.
void BuildArrow(Element* panel, const std::string& name, const std::string& captionName, const ArrowPlace& at,
                const char* svg) {
    Element* group = panel->AddChild(name);
    group->SetLayout(at.group);
    Element* arrow = group->AddChild("Arrow");
    arrow->SetLayout(at.arrow);
    arrow->Add<Image>()->SetSvg(svg);
    arrow->Get<Image>()->raycastTarget = false;
    Text* caption = AddLabel(group, captionName, at.caption, "", 56, palette::gold, true);
    caption->SetFont(1);
}

// The panel covers the screen but not the small card, which is drawn above it;
// its texts keep clear of the card's place on the right.
void BuildExplanationPanel(Element* root) {
    Element* panel = root->AddChild("infoParent");
    panel->SetLayout(RectLayout::Fill());
    Bleeding(panel->Add<Image>("", Color32(12, 16, 38, 230)));

    Text* title = AddLabel(panel, "infoTitle", RectLayout::At(621, 170, 1100, 150), "", 96, palette::gold, true);
    title->SetFont(1);
    AddLabel(panel, "A", RectLayout::At(490, 600, 860, 560), "", 52, palette::cream);
    Text* orText = AddLabel(panel, "OR", RectLayout::At(490, 1010, 400, 110), "", 66, palette::gold, true);
    orText->SetFont(1);
    AddLabel(panel, "B", RectLayout::At(621, 1460, 1100, 560), "", 52, palette::cream);

    BuildArrow(panel, "LeftArwPar", "closeInfo",
               {RectLayout::At(450, 1900, 560, 240), RectLayout::At(130, 170, 200, 140), RectLayout::At(320, 55, 480, 90)},
               kArrowLeftSvg);
    BuildArrow(panel, "RightArwPar", "openCard",
               {RectLayout::At(1000, 1060, 440, 240), RectLayout::At(300, 60, 200, 140), RectLayout::At(220, 190, 440, 90)},
               kArrowRightSvg);

    Element* close = panel->AddChild("Button");
    close->SetLayout(RectLayout::At(150, 2050, 180, 180));
    close->Add<Image>("", palette::gold)->SetRound(90);
    close->Add<Button>();
    SetSpokenName(close, TextId::XCardCloseExplanationSpoken);
    Element* icon = close->AddChild("Icon");
    icon->SetLayout(RectLayout::At(90, 90, 110, 110));
    icon->Add<Image>("icon_close", palette::ink)->raycastTarget = false;

    panel->SetActive(false);
}

void BuildCardBody(Element* root) {
    Element* body = root->AddChild("CardBody");
    body->SetLayout(RectLayout::At(kLargeX, kLargeY, kCardW, kCardH));

    Element* front = body->AddChild("frontCardImg");
    front->SetLayout(RectLayout::Fill());
    front->Add<Image>("xcard_front")->raycastTarget = false;
    // What to do with the card as it pops up; the small card goes without it.
    Element* prompt = AddDecor(front, "TapToOpen", RectLayout::At(kCardW / 2, kCardH * 0.85f, 860, 160), "",
                               Color32(20, 16, 48, 215), 80)
                          ->element;
    Text* promptText = AddLabel(prompt, "TapToOpenText", RectLayout::Fill(), "", 80, palette::white, true);
    promptText->SetWrap(false);
    ShowText(promptText->element, TextId::XCardTapToOpen);

    Element* face = body->AddChild("Face");
    face->SetLayout(RectLayout::Fill());
    face->Add<Image>("xcard_face")->raycastTarget = false;
    // The face art has its coloured bar (with an X on the right) across the top
    // and a white panel over most of the rest.
    Element* topBar = face->AddChild("TopBar");
    topBar->SetLayout(RectLayout::At(kCardW * 0.444f, kCardH * 0.119f, kCardW * 0.71f, kCardH * 0.135f));
    Text* title = AddLabel(topBar, "titleText", RectLayout::Fill(), "", 68, palette::cream, true);
    title->SetFont(1);
    title->SetWrap(false);
    // Large enough to read at arm's length on any phone, sideways too, where
    // the stage is drawn smallest.
    Text* action = AddLabel(face, "CurrentAction", RectLayout::At(kCardW / 2, kCardH * 0.624f, kInstructionW, kInstructionH),
                            "", kInstructionSize, palette::ink);
    action->SetLineSpacing(1.0f);
    face->SetActive(false);

    Element* button = body->AddChild("mainButton");
    button->SetLayout(RectLayout::Fill());
    button->Add<Image>("", Color32(0, 0, 0, 0));
    button->Add<Button>();
    SetSpokenName(button, TextId::XCardSpoken);
}

void AddClips(Animator* anim) {
    const std::string body = "CardBody";
    const std::string front = "CardBody/frontCardImg";
    const std::string prompt = "CardBody/frontCardImg/TapToOpen";
    const std::string face = "CardBody/Face";
    const std::string dim = "Backdrop";
    // The explanation panel fades while the card is large, so that the open
    // card is all one reads; the code alone decides whether it is shown.
    const std::string info = "infoParent";

    Clip& popup = anim->AddClip("Popup", 0.5f);
    popup.AddTrack(body, Prop::PosX, {{0, kLargeX}})
        .AddTrack(body, Prop::PosY, {{0, kLargeY}})
        .AddTrack(body, Prop::Scale, {{0, 0.2f, Ease::OutBack}, {0.45f, 1}})
        .AddTrack(body, Prop::Rotation, {{0, -12, Ease::OutQuad}, {0.45f, 0}})
        .AddTrack(body, Prop::Opacity, {{0, 0, Ease::OutQuad}, {0.2f, 1}})
        .AddTrack(front, Prop::Active, {{0, 1}})
        .AddTrack(prompt, Prop::Active, {{0, 1}})
        .AddTrack(prompt, Prop::Opacity, {{0, 0}, {0.25f, 0}, {0.45f, 1}})
        .AddTrack(face, Prop::Active, {{0, 0}})
        .AddTrack(dim, Prop::Active, {{0, 1}})
        .AddTrack(dim, Prop::Opacity, {{0, 0}, {0.3f, 1}});
    anim->defaultClip = "Popup";

    Clip& minimize = anim->AddClip("Minimize", 0.5f);
    minimize.AddTrack(body, Prop::PosX, {{0, kLargeX, Ease::InOutQuad}, {0.5f, kSmallX}})
        .AddTrack(body, Prop::PosY, {{0, kLargeY, Ease::InOutQuad}, {0.5f, kSmallY}})
        .AddTrack(body, Prop::Scale, {{0, 1, Ease::InOutQuad}, {0.5f, kSmallScale}})
        .AddTrack(body, Prop::Rotation, {{0, 0}})
        .AddTrack(body, Prop::Opacity, {{0, 1}})
        .AddTrack(dim, Prop::Opacity, {{0, 1}, {0.4f, 0}})
        .AddTrack(dim, Prop::Active, {{0, 1, Ease::Step}, {0.45f, 0}})
        .AddTrack(prompt, Prop::Opacity, {{0, 1}, {0.15f, 0}})
        .AddTrack(prompt, Prop::Active, {{0, 1, Ease::Step}, {0.15f, 0}})
        .AddTrack(info, Prop::Opacity, {{0, 0}, {0.5f, 1}});

    // Grows back from the corner and turns over half way: the front gives way to the face.
    Clip& maximize = anim->AddClip("Maximize", 0.6f);
    maximize.AddTrack(body, Prop::PosX, {{0, kSmallX, Ease::OutQuad}, {0.6f, kLargeX}})
        .AddTrack(body, Prop::PosY, {{0, kSmallY, Ease::OutQuad}, {0.6f, kLargeY}})
        .AddTrack(body, Prop::ScaleY, {{0, kSmallScale, Ease::OutQuad}, {0.6f, 1}})
        .AddTrack(body, Prop::ScaleX, {{0, kSmallScale, Ease::InQuad}, {0.25f, 0, Ease::OutBack}, {0.6f, 1}})
        .AddTrack(body, Prop::Rotation, {{0, 0}})
        .AddTrack(body, Prop::Opacity, {{0, 1}})
        .AddTrack(front, Prop::Active, {{0, 1, Ease::Step}, {0.25f, 0}})
        .AddTrack(face, Prop::Active, {{0, 0, Ease::Step}, {0.25f, 1}})
        .AddTrack(dim, Prop::Active, {{0, 1}})
        .AddTrack(dim, Prop::Opacity, {{0, 0}, {0.3f, 1}})
        .AddTrack(prompt, Prop::Active, {{0, 0}})
        .AddTrack(info, Prop::Opacity, {{0, 1}, {0.3f, 0}});

    // Opened as it pops up: turns over where it stands, the front giving way to the face.
    Clip& turn = anim->AddClip("Turn", 0.5f);
    turn.AddTrack(body, Prop::PosX, {{0, kLargeX}})
        .AddTrack(body, Prop::PosY, {{0, kLargeY}})
        .AddTrack(body, Prop::ScaleY, {{0, 1}})
        .AddTrack(body, Prop::ScaleX, {{0, 1, Ease::InQuad}, {0.2f, 0, Ease::OutBack}, {0.5f, 1}})
        .AddTrack(body, Prop::Rotation, {{0, 0}})
        .AddTrack(body, Prop::Opacity, {{0, 1}})
        .AddTrack(front, Prop::Active, {{0, 1, Ease::Step}, {0.2f, 0}})
        .AddTrack(face, Prop::Active, {{0, 0, Ease::Step}, {0.2f, 1}})
        .AddTrack(prompt, Prop::Active, {{0, 0}})
        .AddTrack(dim, Prop::Active, {{0, 1}})
        .AddTrack(dim, Prop::Opacity, {{0, 1}});

    // Flies off the top of the stage, turning as it goes.
    Clip& close = anim->AddClip("Close", 0.6f);
    close.AddTrack(body, Prop::PosY, {{0, kLargeY, Ease::InQuad}, {0.6f, -900}})
        .AddTrack(body, Prop::PosX, {{0, kLargeX, Ease::InQuad}, {0.6f, kLargeX + 260}})
        .AddTrack(body, Prop::Rotation, {{0, 0, Ease::InQuad}, {0.6f, 28}})
        .AddTrack(body, Prop::Scale, {{0, 1, Ease::OutQuad}, {0.15f, 1.06f, Ease::InQuad}, {0.6f, 0.8f}})
        .AddTrack(dim, Prop::Opacity, {{0, 1}, {0.45f, 0}})
        .AddTrack(dim, Prop::Active, {{0, 1, Ease::Step}, {0.55f, 0}});
}

}  // namespace

void BuildActionCard(Element* root) {
    root->SetLayout(RectLayout::Fill());

    Element* dim = root->AddChild("Backdrop");
    dim->SetLayout(RectLayout::Fill());
    Bleeding(dim->Add<Image>("", Color32(8, 10, 28, 170)));

    BuildExplanationPanel(root);
    BuildCardBody(root);
    AddClips(root->Add<Animator>());
}
