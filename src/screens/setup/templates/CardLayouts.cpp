/*
 * Builds the layouts a hand of title deeds is dealt into: BuildCardLayout picks a table of places
 * by card count and variant, adds an empty deed card at each place, and records a Deal clip in
 * which the cards pop up one after another. The clip finds its cards by name, so a card and its
 * tracks must share one.
 */
#include "CardLayouts.h"

#include <string>
#include <vector>

#include "../../../engine/Animator.h"
#include "../../../engine/Element.h"
#include "DeedCards.h"
#include "HandLayout.h"

using kt::Element;
using kt::Prop;
using kt::RectLayout;

namespace {

// A card's centre, size and tilt inside the cards area (1160 x 1100).
struct Place {
    float x, y, w, h, tilt;
};

const std::vector<std::vector<Place>> kFour = {
    {{290, 275, 500, 520, 0}, {870, 275, 500, 520, 0}, {290, 825, 500, 520, 0}, {870, 825, 500, 520, 0}},
    {{300, 285, 480, 510, -4}, {860, 265, 480, 510, 3}, {310, 835, 480, 510, 2}, {850, 815, 480, 510, -3}},
    {{190, 270, 360, 500, 0}, {580, 270, 360, 500, 0}, {970, 270, 360, 500, 0}, {580, 830, 360, 500, 0}},
};

const std::vector<std::vector<Place>> kThree = {
    {{190, 550, 360, 620, 0}, {580, 550, 360, 620, 0}, {970, 550, 360, 620, 0}},
    {{310, 280, 460, 520, 0}, {850, 280, 460, 520, 0}, {580, 825, 460, 520, 0}},
    {{225, 580, 380, 620, -8}, {580, 535, 380, 620, 0}, {935, 580, 380, 620, 8}},
};

}  // namespace

void BuildCardLayout(Element* root, int cards, int variant) {
    // Every count but 4 takes the three-card tables; variant is not checked and must be 0 to 2.
    const std::vector<Place>& places = (cards == 4 ? kFour : kThree)[variant];
    root->SetLayout(hand_layout::CardsRect());
    auto* anim = root->Add<kt::Animator>();
    // Cards start 0.12 s apart and take 0.3 s: with four, the last runs from 0.36 to 0.66 s in a
    // clip of 0.78 s.
    kt::Clip& deal = anim->AddClip("Deal", 0.3f + 0.12f * places.size());
    for (size_t j = 0; j < places.size(); ++j) {
        const Place& p = places[j];
        RectLayout at = RectLayout::At(p.x, p.y, p.w, p.h);
        at.rotation = p.tilt;
        const std::string name = "Card" + std::to_string(j);
        AddDeedCard(root, name, at);
        const float start = 0.12f * j;
        deal.AddTrack(name, Prop::Scale, {{0, 0.6f}, {start, 0.6f, kt::Ease::OutBack}, {start + 0.3f, 1}})
            .AddTrack(name, Prop::Opacity, {{0, 0}, {start, 0}, {start + 0.15f, 1}});
    }
    anim->defaultClip = "Deal";
}
