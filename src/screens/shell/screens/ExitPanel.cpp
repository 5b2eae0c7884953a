/*
 * Builds the quit question and the update offer on one shared panel: a shade, a card with a label
 * bar and two buttons, and the motion that opens and fades it. The motion finds the card by the
 * name "Body", so a panel passed to AddQuestionMotion needs a child of that name.
 */
#include "ExitPanel.h"

#include "../../../engine/Animator.h"
#include "../../../engine/Element.h"
#include "../../../engine/Engine.h"
#include "../../../engine/Image.h"
#include "../../kit/TemplateKit.h"
#include "../../prefs/PrefsManager.h"

using kt::Ease;
using kt::Prop;
using kt::RectLayout;

namespace {

kt::Element* BuildQuestionPanel(kt::Element* root, const char* question) {
    root->SetLayout(RectLayout::Fill());
    Bleeding(root->Add<kt::Image>("", palette::shade));
    kt::Element* body = AddBox(root, "Body", RectLayout::At(621, 1104, 940, 620), palette::cream, 48)->element;
    kt::Element* bar = AddBox(body, "BlackBar", RectLayout::At(470, 170, 860, 220), palette::navy, 32)->element;
    AddLabel(bar, "Question", RectLayout::Fill(20), question, 84, palette::white, true);
    // Positions are centres within the 940 wide card: the bar sits at the middle, 470, and the
    // buttons at 250 and 690, each 220 from it.
    AddTextButton(body, "Yes", RectLayout::At(250, 470, 360, 160), TextId::Yes, palette::red, palette::white, nullptr);
    AddTextButton(body, "No", RectLayout::At(690, 470, 360, 160), TextId::No, palette::teal, palette::white, nullptr);

    AddQuestionMotion(root);
    return body;
}

}  // namespace

void AddQuestionMotion(kt::Element* root) {
    auto* anim = root->Add<kt::Animator>();
    anim->AddClip("Open", 0.3f)
        .AddTrack("", Prop::Opacity, {{0, 0}, {0.2f, 1}})
        .AddTrack("Body", Prop::Scale, {{0, 0.85f, Ease::OutBack}, {0.3f, 1}});
    // Starts from the values "Open" ends on, 1 and 1, so the panel does not jump when it closes.
    anim->AddClip("FadeOut", 0.45f)
        .AddTrack("", Prop::Opacity, {{0, 1, Ease::InQuad}, {0.45f, 0}})
        .AddTrack("Body", Prop::Scale, {{0, 1}, {0.45f, 0.9f}});
    anim->defaultClip = "Open";
}

void BuildExitPanel(kt::Element* root) { BuildQuestionPanel(root, "QUIT?"); }

// The offer carries a badge above its card.
void BuildUpdatePanel(kt::Element* root) {
    kt::Element* body = BuildQuestionPanel(root, "UPDATE?");
    // Centred 150 above the card's top edge and 240 high, the badge ends 30 above the card.
    kt::Element* badge = AddDecor(body, "Badge", RectLayout::At(470, -150, 240, 240), "", palette::gold, 120)->element;
    AddDecor(badge, "Icon", RectLayout::Fill(50), "icon_update", palette::navy);
}
