#pragma once
// Where the title-deed card sits on the stage. The condition face shrinks onto
// the card's condition ring, so both builders read these.
namespace deed_layout {

constexpr float kCardW = 1160, kCardH = 2100;
constexpr float kCardX = 621, kCardY = 1104;  // centre, stage units
constexpr float kCardLeft = kCardX - kCardW / 2, kCardTop = kCardY - kCardH / 2;

// The condition ring, in card units.
constexpr float kRingX = 1000, kRingY = 252, kRingSize = 240;

// The same point on the stage.
constexpr float kSpotX = kCardLeft + kRingX, kSpotY = kCardTop + kRingY;

}  // namespace deed_layout
