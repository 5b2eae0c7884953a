/*
 * Builds the elements a token is chosen with: a bare button for one token, and one of five layouts
 * that place six slots and a header. The positions sit in a single table made on first use, and
 * the builder turns one row of it into elements. Slots and header start inactive, so the caller
 * has to activate each one it wants seen.
 */
#include "TokenTemplates.h"

#include <cmath>
#include <string>
#include <vector>

#include "../../../engine/Animator.h"
#include "../../../engine/Button.h"
#include "../../../engine/Element.h"
#include "../../../engine/Image.h"
#include "../../../engine/Text.h"
#include "../../kit/TemplateKit.h"

using kt::Element;
using kt::Prop;
using kt::RectLayout;

namespace {

constexpr float kAreaW = 1160, kAreaH = 1500;  // the token choice, centred on the page
constexpr float kAreaY = 1150;
constexpr float kSlot = 230;

struct Arrangement {
    std::vector<kt::Vec2> slots;
    kt::Vec2 header;
    float headerW, headerSize;
};

// Six slots round the header, 60 degrees apart.
std::vector<kt::Vec2> Ring() {
    std::vector<kt::Vec2> out;
    for (int i = 0; i < 6; ++i) {
        // The angle runs clockwise from the top. For i = 0 it is 30 degrees, giving x = 580 + 220
        // = 800 and y = 750 - 381 = 369.
        const float a = (30.0f + 60.0f * i) * 3.14159265f / 180.0f;
        out.push_back({580 + 440 * std::sin(a), 750 - 440 * std::cos(a)});
    }
    return out;
}

// Six slots on a wide smile under the header.
std::vector<kt::Vec2> Arc() {
    std::vector<kt::Vec2> out;
    for (int i = 0; i < 6; ++i) {
        // From -75 to 75 degrees, measured from straight down. The outer slots land at y 729 and
        // the two middle ones at y 1026, which makes the smile.
        const float a = (-75.0f + 30.0f * i) * 3.14159265f / 180.0f;
        out.push_back({580 + 420 * std::sin(a), 620 + 420 * std::cos(a)});
    }
    return out;
}

const std::vector<Arrangement>& Arrangements() {
    static const std::vector<Arrangement> all = {
        {Ring(), {580, 750}, 600, 56},
        {{{330, 560}, {830, 560}, {330, 900}, {830, 900}, {330, 1240}, {830, 1240}}, {580, 190}, 1100, 64},
        {{{200, 720}, {580, 720}, {960, 720}, {200, 1110}, {580, 1110}, {960, 1110}}, {580, 260}, 1100, 64},
        {Arc(), {580, 190}, 1100, 64},
        {{{250, 300}, {580, 300}, {910, 300}, {250, 1200}, {580, 1200}, {910, 1200}}, {580, 750}, 1100, 64},
    };
    return all;
}

}  // namespace

void BuildToken(Element* root) {
    root->SetLayout(RectLayout::Fill());
    root->Add<kt::Image>();
    root->Add<kt::Button>();
}

void BuildTokenArrangement(Element* root, int layout) {
    // `layout` has to be 0 to 4, and kTokenArrangements has to match the number of rows in the
    // table.
    const Arrangement& a = Arrangements()[layout];
    root->SetLayout(RectLayout::At(621, kAreaY, kAreaW, kAreaH));
    for (size_t i = 0; i < a.slots.size(); ++i) {
        Element* slot = AddGroup(root, "Slot" + std::to_string(i), RectLayout::At(a.slots[i].x, a.slots[i].y, kSlot, kSlot));
        auto* pop = slot->Add<kt::Animator>();
        pop->AddClip("Pop", 0.3f).AddTrack("", Prop::Scale, {{0, 0.3f, kt::Ease::OutBack}, {0.3f, 1}});
        pop->defaultClip = "Pop";
        slot->SetActive(false);
    }
    kt::Text* header = AddLabel(root, "selectTokenText", RectLayout::At(a.header.x, a.header.y, a.headerW, 260), "",
                                a.headerSize, palette::gold, true);
    header->SetLineSpacing(1.1f);
    header->element->SetActive(false);
}
