#pragma once
// Where a player's hand sits on the quick-play page: the token on top, the
// dealt cards below it. A card layout is copied into the token's element, so
// its place is given relative to the token.
#include "../../../base/Geometry.h"

namespace hand_layout {

constexpr float kTokenX = 621, kTokenY = 385, kToken = 230;  // stage units, under the edition's badge
constexpr float kCardsY = 1070, kCardsW = 1160, kCardsH = 1100;

inline kt::RectLayout TokenRect() { return kt::RectLayout::At(kTokenX, kTokenY, kToken, kToken); }
inline kt::RectLayout CardsRect() {
    return kt::RectLayout::At(kToken / 2, kToken / 2 + kCardsY - kTokenY, kCardsW, kCardsH);
}

}  // namespace hand_layout
