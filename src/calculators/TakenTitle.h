#pragma once
// A title deed that a player has claimed on their asset sheet; the end-game
// calculator keeps them in order of claiming, and every other sheet blocks
// the entry at `index`.
#include <string>

struct TakenTitle {
    std::string titleName;  // the title entry's name
    std::string owner;      // the claiming sheet's name, a token colour
    int index = 0;          // the entry's position in the title-deed tab, 1..28
};
