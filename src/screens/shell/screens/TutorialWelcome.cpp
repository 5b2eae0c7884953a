/*
 * Builds the pop-up that offers the tutorial: a dim over the whole screen, and a white card with a
 * picture, an empty heading, a start button and a skip button. Two clips on the root drive it, one
 * that brings it in and one that fades it out and switches it off.
 */
#include "TutorialWelcome.h"

#include "../../../engine/Animator.h"
#include "../../../engine/Button.h"
#include "../../../engine/Element.h"
#include "../../../engine/Image.h"
#include "../../../engine/Text.h"
#include "../../kit/Bilingual.h"
#include "../../kit/TemplateKit.h"

using kt::Ease;
using kt::Element;
using kt::Prop;
using kt::RectLayout;

void BuildTutorialWelcome(Element* root) {
    root->SetLayout(RectLayout::Fill());
    Bleeding(root->Add<kt::Image>("", kt::Color32(8, 14, 36, 170)));  // keeps taps off the screen below
    Element* card = AddBox(root, "Card", RectLayout::At(621, 1104, 1000, 1180), palette::white, 56)->element;
    // Glow, Picture and Accent come before the heading and make it child 3 of the card, so adding
    // or moving a part above it would break that index.
    AddBox(card, "Glow", RectLayout::At(500, 360, 560, 560), kt::Color32(255, 210, 63, 70), 280)->raycastTarget = false;
    AddPicture(card, "Picture", RectLayout::At(500, 360, 680, 510), "welcome_tutorial")->raycastTarget = false;
    AddBox(card, "Accent", RectLayout::At(500, 690, 140, 12), palette::gold, 6)->raycastTarget = false;
    Element* heading = AddGroup(card, "Heading", RectLayout::At(500, 800, 900, 170));
    AddLabel(heading, "Text", RectLayout::Fill(), "", 72, palette::navy, true);
    // Neither this button nor the skip button gets a handler here; their taps do nothing until
    // listeners are added.
    kt::Button* start = AddIconButton(card, "Button", RectLayout::At(500, 1010, 210, 210), "icon_play", palette::red, nullptr);
    SetSpokenName(start->element, TextId::StartTutorialSpoken);
    kt::Button* skip = AddTextButton(card, "SkipTutorial", RectLayout::At(800, 120, 340, 160), "", palette::navy,
                                     palette::white, nullptr);
    kt::Text* label = skip->element->GetInChildren<kt::Text>();
    label->SetSize(56);
    ShowText(label->element, TextId::Skip);
    auto* pulse = start->element->Add<kt::Animator>();
    kt::Clip& beat = pulse->AddClip("Pulse", 1.2f);
    beat.loop = true;
    beat.ambient = "pulse";
    pulse->defaultClip = "Pulse";

    auto* anim = root->Add<kt::Animator>();
    // An empty track path means the root itself, and "Card" its child of that name. The fade is
    // done at 0.25 while the card goes on growing until 0.45.
    anim->AddClip("Open", 0.45f)
        .AddTrack("", Prop::Opacity, {{0, 0}, {0.25f, 1}})
        .AddTrack("Card", Prop::Scale, {{0, 0.8f, Ease::OutBack}, {0.45f, 1}});
    // It stays off until it is destroyed.
    anim->AddClip("StartTutorial", 0.45f)
        .AddTrack("", Prop::Opacity, {{0, 1, Ease::InQuad}, {0.45f, 0}})
        .AddTrack("Card", Prop::Scale, {{0, 1, Ease::InQuad}, {0.4f, 0.7f}})
        .AddTrack("", Prop::Active, {{0, 1, Ease::Step}, {0.45f, 0}});
    anim->defaultClip = "Open";
}
