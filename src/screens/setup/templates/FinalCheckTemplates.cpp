/*
 * Lays out the quick-play summary: BuildFinalCheck works out the rows and the gap between them,
 * has AddIcon build a block for each player, and records a Show clip that fades the blocks in by
 * turn. The blocks start without token, deeds or cash; playerIcons and titledeeds on the
 * FinalCheck component tell where those belong.
 */
#include "FinalCheckTemplates.h"

#include <algorithm>
#include <string>

#include "../../../engine/Animator.h"
#include "../../../engine/Element.h"
#include "../../../engine/Image.h"
#include "../../../engine/Text.h"
#include "../../kit/TemplateKit.h"
#include "../FinalCheck.h"
#include "DeedCards.h"

using kt::Element;
using kt::Prop;
using kt::RectLayout;

namespace {

constexpr float kToken = 160;
constexpr float kBlockW = 520;
constexpr float kHeaderH = 72, kHeaderGap = 10;
constexpr float kTop = 420, kBottom = 1900;  // the page's room between its title and its buttons

// One player: the token with the player's number on it, the cash line beside
// it and the title-deed headers under it, all placed from the token's corner.
Element* AddIcon(Element* root, int player, int cards, float left, float top) {
    Element* icon = AddPicture(root, "Player" + std::to_string(player + 1), RectLayout::At(left + kToken / 2, top + kToken / 2, kToken, kToken), "")
                        ->element;
    icon->Get<kt::Image>()->raycastTarget = false;
    // The headers go in before the cash line, so that Cash ends up as child number `cards`, the
    // position titledeeds points to.
    for (int j = 0; j < cards; ++j)
        AddDeedHeader(icon, "Header" + std::to_string(j),
                      RectLayout::At(kBlockW / 2, kToken + 16 + kHeaderH / 2 + j * (kHeaderH + kHeaderGap), kBlockW, kHeaderH));
    AddLabel(icon, "Cash", RectLayout::At(kToken + 20 + (kBlockW - kToken - 20) / 2, kToken / 2, kBlockW - kToken - 20, 100), "", 54,
             palette::gold, true);
    // On the token's head, where the picture is widest above its base.
    kt::Text* position = AddLabel(icon, "Position", RectLayout::At(kToken / 2, kToken * 0.265f, 80, 70), std::to_string(player + 1), 56,
                                  palette::white, true);
    position->SetShadow(0, 3, kt::Color32(0, 0, 0, 90));
    return icon;
}

}  // namespace

void BuildFinalCheck(Element* root, int players) {
    root->SetLayout(RectLayout::Fill());
    auto* check = root->Add<FinalCheck>();
    const int cards = players < 5 ? 4 : 3;
    check->titledeeds = cards;
    const int rows = (players + 1) / 2;
    const float blockH = kToken + 16 + cards * (kHeaderH + kHeaderGap);
    // Up to 90 between rows, less if room is short; a single row must not divide by zero. Six
    // players: three rows of 422 leave 214 of 1480, or 107 a gap, cut to 90; top is then 420 + 34
    // / 2 = 437.
    const float gap = rows > 1 ? std::min(90.0f, (kBottom - kTop - rows * blockH) / (rows - 1)) : 0;
    const float top = kTop + (kBottom - kTop - rows * blockH - (rows - 1) * gap) / 2;
    auto* anim = root->Add<kt::Animator>();
    kt::Clip& show = anim->AddClip("Show", 0.25f + 0.1f * players);
    for (int i = 0; i < players; ++i) {
        const int row = i / 2;
        // An odd last player sits at 621, midway between the columns at 336 and 906.
        const bool alone = i == players - 1 && players % 2 == 1;
        const float centre = alone ? 621 : (i % 2 == 0 ? 336 : 906);
        Element* icon = AddIcon(root, i, cards, centre - kBlockW / 2, top + row * (blockH + gap));
        check->playerIcons.push_back(icon);
        const float start = 0.1f * i;
        show.AddTrack(icon->name, Prop::Opacity, {{0, 0}, {start, 0}, {start + 0.25f, 1}});
    }
    anim->defaultClip = "Show";
}
