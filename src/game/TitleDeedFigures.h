#pragma once
// The fourteen figures a title-deed panel shows for its group: costs, rents
// and the loan, each by name.
#include <array>

struct TitleDeedLands;

struct TitleDeedFigures {
    // The figures in the order of the panel's value rows.
    enum class Figure {
        LandCost,
        HouseCost,
        HotelCost,
        OneLandRent,
        TwoLandRent,
        ThreeLandRent,
        FourLandRent,
        OneHouseRent,
        TwoHouseRent,
        ThreeHouseRent,
        FourHouseRent,
        HotelRent,
        Mortgage,
        Interest,
    };
    static constexpr int kCount = 14;

    int landCost = 0;
    int houseCost = 0;
    int hotelCost = 0;
    std::array<int, 4> landRent{};   // the owner holding one to four lands of the group
    std::array<int, 4> houseRent{};  // with one to four houses
    int hotelRent = 0;
    int mortgage = 0;
    int interest = 0;

    // As printed on the card; the hotel cost is a fifth of its hotel figure, truncated.
    static TitleDeedFigures Printed(const TitleDeedLands& deed);
    // Every figure under a condition's multiplier (PriceRule::Scaled).
    TitleDeedFigures Scaled(float multiplier) const;

    int Value(Figure figure) const;

    bool operator==(const TitleDeedFigures&) const = default;
};
