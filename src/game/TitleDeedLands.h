#pragma once
// One title deed of an edition, as it reads in the edition file: every field
// is named after its key there. Absent keys leave the defaults below.
#include <string>

#include "../base/Color.h"

struct TitleDeedLands {
    std::string townName;
    std::string streetName;
    int purchase = 0;
    int buildHouse = 0;
    int buildHotel = 0;  // five times the hotel cost the panel shows
    int oneLandRent = 0;
    int twoLandRent = 0;
    int threeLandRent = 0;
    int fourLandRent = 0;
    int oneHouseRent = 0;
    int twoHouseRent = 0;
    int threeHouseRent = 0;
    int fourHouseRent = 0;
    int hotelRent = 0;
    int mortgage = 0;
    int interest = 0;
    int cardIndex = 0;
    kt::Color32 tdColor;
    kt::Color textColor;

    bool operator==(const TitleDeedLands&) const = default;
};
