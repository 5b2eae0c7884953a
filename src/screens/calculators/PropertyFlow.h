#pragma once
// One title deed on a player's asset sheet: whether the player owns it, with
// how many houses, a hotel or a mortgage, and what it is worth. The entry is a
// button; child 0 is its badge (a picture with a count text), child 1 the
// owned tick, and a token marker put on it by the sheet is a further child.
#include <string>

#include "../../engine/Component.h"

class PropertyFlow : public kt::Component {
public:
    // Printed values, set on the sheet template.
    int propertyValue = 0;
    int houseValue = 0;
    int hotelValue = 0;
    int mortgageValue = 0;  // propertyValue / 2, from the start
    bool owned = false;
    bool hotel = false;
    bool mortgage = false;
    bool house = false;
    bool noProperty = false;  // no buildings: the utilities and special lands
    int houseAmount = 1;
    int finalValue = 0;
    int index = 0;  // its place on the title-deed tab, 1..28

    void Start() override;

    void PropertyOwned();
    void HouseOwned(const std::string& houseIcon);
    void HouseAdded(int val);
    void HasMortgageHotel(const std::string& icon, bool mortgageB, bool hotelB);
    void Reset();

private:
    void ShowBadge(const std::string& icon, const std::string& count);
    void ShowTick(bool on);
};
