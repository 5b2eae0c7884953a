/*
 * Turns a title deed into the panel's figures and lets them be read by name or scaled all at once.
 * Printed copies the deed's fields into a new value, and Scaled makes another from that, so
 * neither changes its source. Value and Scaled both reach the fields through FieldOf, which keeps
 * the match between a Figure and its field in one place.
 */
#include "TitleDeedFigures.h"

#include "PriceRule.h"
#include "TitleDeedLands.h"

TitleDeedFigures TitleDeedFigures::Printed(const TitleDeedLands& deed) {
    TitleDeedFigures f;
    f.landCost = deed.purchase;
    f.houseCost = deed.buildHouse;
    // Whole-number division drops the remainder: a buildHotel of 1003 gives 200. Scaled later
    // works from this smaller figure, not from the deed's own.
    f.hotelCost = deed.buildHotel / 5;
    // Index 0 stands for one land, or one house in the next array, so FieldOf reads FourLandRent
    // at index 3.
    f.landRent = {deed.oneLandRent, deed.twoLandRent, deed.threeLandRent, deed.fourLandRent};
    f.houseRent = {deed.oneHouseRent, deed.twoHouseRent, deed.threeHouseRent, deed.fourHouseRent};
    f.hotelRent = deed.hotelRent;
    f.mortgage = deed.mortgage;
    f.interest = deed.interest;
    return f;
}

namespace {

// One switch for reading and for writing.
template <class Figures>
auto& FieldOf(Figures& f, TitleDeedFigures::Figure figure) {
    using Figure = TitleDeedFigures::Figure;
    // With a const Figures the result is a const reference, which serves Value; otherwise it can
    // be assigned to, which serves Scaled. The single auto& return needs every field to have the
    // same type, so a figure that is not an int would not compile here.
    switch (figure) {
        case Figure::LandCost: return f.landCost;
        case Figure::HouseCost: return f.houseCost;
        case Figure::HotelCost: return f.hotelCost;
        case Figure::OneLandRent: return f.landRent[0];
        case Figure::TwoLandRent: return f.landRent[1];
        case Figure::ThreeLandRent: return f.landRent[2];
        case Figure::FourLandRent: return f.landRent[3];
        case Figure::OneHouseRent: return f.houseRent[0];
        case Figure::TwoHouseRent: return f.houseRent[1];
        case Figure::ThreeHouseRent: return f.houseRent[2];
        case Figure::FourHouseRent: return f.houseRent[3];
        case Figure::HotelRent: return f.hotelRent;
        case Figure::Mortgage: return f.mortgage;
        case Figure::Interest: break;
    }
    // Interest leaves the switch to end here, which gives the function a return on every path. A
    // value outside the enum would land here as well.
    return f.interest;
}

}  // namespace

int TitleDeedFigures::Value(Figure figure) const { return FieldOf(*this, figure); }

TitleDeedFigures TitleDeedFigures::Scaled(float multiplier) const {
    TitleDeedFigures scaled;
    // The cast relies on the enumerators running from 0 to kCount - 1 without gaps. A figure added
    // to the enum needs kCount raised too, or the last one would keep its default of 0 in the
    // result.
    for (int k = 0; k < kCount; ++k) {
        const Figure figure = static_cast<Figure>(k);
        // The right side reads this object and the left side writes the new one, so each figure is
        // scaled once from its unscaled value and the order of the loop does not matter.
        FieldOf(scaled, figure) = PriceRule::Scaled(Value(figure), multiplier);
    }
    return scaled;
}
