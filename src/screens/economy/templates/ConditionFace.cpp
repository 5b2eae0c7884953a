/*
 * Builds a condition's face, verdict label and backdrop, with two clips that work as a pair:
 * Appear brings them in large, and Shrink starts from those end values, so the face moves to the
 * deed's ring without a jump.
 */
#include "ConditionFace.h"

#include <string>

#include "../../../engine/Animator.h"
#include "../../../engine/Element.h"
#include "../../../engine/Image.h"
#include "../../../engine/Text.h"
#include "../../kit/TemplateKit.h"
#include "DeedLayout.h"

using namespace kt;

namespace {

constexpr float kFaceX = 621, kFaceY = 950, kFaceSize = 640;
constexpr float kBackdrop = 0.7f;

// Condition 0 is blue, 1 to 3 red, and higher ones green.
Color32 VerdictColor(int cond) {
    if (cond == 0) return Color32(160, 196, 255);
    if (cond <= 3) return Color32(255, 120, 120);
    return Color32(120, 232, 132);
}

}  // namespace

void BuildConditionFace(Element* root, int cond) {
    root->SetLayout(RectLayout::Fill());
    // Starts transparent, as the clips drive its alpha; taps pass through it.
    Bleeding(root->Add<Image>("", Color32(0, 0, 0, 0)))->raycastTarget = false;
    AddDecor(root, "Face", RectLayout::At(kFaceX, kFaceY, kFaceSize, kFaceSize), "face_" + std::to_string(cond));
    Text* verdict = AddLabel(root, "Verdict", RectLayout::At(621, 1430, 1180, 170), "", 100, VerdictColor(cond), true);
    verdict->SetFont(1);
    verdict->SetShadow(0, 6, Color32(0, 0, 0, 200));

    // The scale that leaves the face 40 units smaller than the ring: a ring of 200 would give 160
    // / 640, or 0.25.
    const float small = (deed_layout::kRingSize - 40) / kFaceSize;
    auto* anim = root->Add<Animator>();
    Clip& appear = anim->AddClip("Appear", 0.6f);
    appear.AddTrack("", Prop::ColorA, {{0, 0, Ease::OutQuad}, {0.3f, kBackdrop}});
    // Single keys put the face back at its start if Appear plays after Shrink has moved it.
    appear.AddTrack("Face", Prop::PosX, {{0, kFaceX}});
    appear.AddTrack("Face", Prop::PosY, {{0, kFaceY}});
    appear.AddTrack("Face", Prop::Scale, {{0, 0.2f, Ease::OutBack}, {0.5f, 1}});
    appear.AddTrack("Verdict", Prop::Opacity, {{0, 0}, {0.2f, 0, Ease::OutQuad}, {0.5f, 1}});
    appear.AddTrack("Verdict", Prop::Scale, {{0, 0.6f}, {0.2f, 0.6f, Ease::OutBack}, {0.6f, 1}});
    Clip& shrink = anim->AddClip("Shrink", 2.0f);
    shrink.AddTrack("", Prop::ColorA, {{0, kBackdrop, Ease::OutQuad}, {0.5f, 0}});
    shrink.AddTrack("Face", Prop::PosX, {{0, kFaceX, Ease::InOutQuad}, {0.8f, deed_layout::kSpotX}});
    shrink.AddTrack("Face", Prop::PosY, {{0, kFaceY, Ease::InOutQuad}, {0.8f, deed_layout::kSpotY}});
    shrink.AddTrack("Face", Prop::Scale, {{0, 1, Ease::InOutQuad}, {0.8f, small}});
    shrink.AddTrack("Verdict", Prop::Opacity, {{0, 1, Ease::OutQuad}, {0.3f, 0}});
    anim->defaultClip = "Appear";
}
