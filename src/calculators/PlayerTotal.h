#pragma once
// One player card's total, as the end-game calculator ranks them.
#include <string>

struct PlayerTotal {
    int finalTotal = 0;
    std::string name;  // the card's name, a token colour
    int index = 0;     // the card's position among the player cards
};
