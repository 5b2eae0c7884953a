#pragma once
// A title deed that a player has claimed on their asset sheet; the end-game
// tally keeps them in order of claiming, and every other sheet blocks the
// entry at `index`.
#include <string>

struct TakenTitle {
    std::string titleName;  // the title deed's name on the sheet
    std::string owner;      // the claiming player, a token colour
    int index = 0;          // the entry's place on the title-deed tab, 1..28
};
