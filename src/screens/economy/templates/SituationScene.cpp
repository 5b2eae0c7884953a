/*
 * Shows the picture named after the index, lays extra pieces over it for indexes 3 and 7, and
 * gives the whole a looping idle clip. The extras are siblings of the picture, not children, so
 * the motion, which names "Picture" as its path, does not carry them along.
 */
#include "SituationScene.h"

#include <string>

#include "../../../engine/Animator.h"
#include "../../../engine/Element.h"
#include "../../../engine/Image.h"
#include "../../../engine/Text.h"
#include "../../kit/TemplateKit.h"

using namespace kt;

void BuildSituationScene(Element* root, int index) {
    root->SetLayout(RectLayout::Fill(10));
    AddDecor(root, "Picture", Span(0, 0, 1, 1), "situation_" + std::to_string(index));
    if (index == 3) {
        AddDecor(root, "GrandOpening", Span(0.18f, 0.03f, 0.82f, 0.27f), "engOpening");
        AddDecor(root, "Signboard", Span(0.66f, 0.44f, 0.97f, 0.86f), "engParking");
    }
    if (index == 7) {
        AddDecor(root, "TextBar", Span(0, 0.78f, 1, 1), "", Color32(10, 14, 30, 200));
        Text* text = AddLabel(root, "Text", Span(0.02f, 0.78f, 0.98f, 1), "CRIME RATE INCREASED", 40,
                              Color32(255, 236, 120), true);
        text->SetWrap(false);
    }
    // A gentle motion that the renderer runs by itself while the scene shows.
    auto* anim = root->Add<Animator>();
    // The clip has no tracks: its motion comes from the ambient name and path set below. Index 0
    // pulses, the other indexes bob.
    Clip& idle = anim->AddClip("Idle", 2.4f);
    idle.loop = true;
    idle.ambient = index == 0 ? "pulse" : "bob";
    idle.ambientPath = "Picture";
    anim->defaultClip = "Idle";
}
