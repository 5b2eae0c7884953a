#pragma once
// A title deed that a player has claimed on their asset sheet, with what it
// holds; the end-game tally keeps them in order of claiming, and every other
// sheet blocks the entry at `index`.
#include <string>

// A title deed's printed values in RM.
struct TitlePrices {
    int price = 0;  // the title deed itself
    int house = 0;  // each house
    int hotel = 0;  // the hotel
};

struct TakenTitle {
    enum class Holding { Owned, Houses, Hotel, Mortgage };

    std::string titleName;  // the title deed's name on the sheet
    std::string owner;      // the claiming player, a token colour
    int index = 0;          // the entry's place on the title-deed tab, 1..28
    TitlePrices prices;
    Holding holding = Holding::Owned;
    int houses = 0;  // 1..4 with Holding::Houses

    // What it is worth at the end: its price with its buildings, or mortgaged half its price.
    int Value() const {
        switch (holding) {
            case Holding::Owned: return prices.price;
            case Holding::Houses: return prices.price + houses * prices.house;
            case Holding::Hotel: return prices.price + prices.hotel;
            case Holding::Mortgage: return prices.price / 2;
        }
        return 0;
    }
};
