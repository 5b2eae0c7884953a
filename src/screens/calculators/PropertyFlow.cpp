/*
 * Keeps the state of one title entry and shows it on the entry's own children, which it finds by
 * position. Each change sets the flags, the badge or tick and finalValue together, so the worth
 * can be read without working it out again. A badge replaces the tick: gaining a house, hotel or
 * mortgage hides the tick that PropertyOwned shows, and Reset hides both.
 */
#include "PropertyFlow.h"

#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/Text.h"

// Integer division drops the half: a price of 75 gives 37.
void PropertyFlow::Start() { mortgageValue = propertyValue / 2; }

void PropertyFlow::ShowBadge(const std::string& icon, const std::string& count) {
    kt::Element* badge = element->Child(0);
    if (!badge) return;
    if (auto* image = badge->Get<kt::Image>()) image->SetPicture(icon);
    if (auto* text = badge->GetInChildren<kt::Text>()) text->Set(count);
    // The count sits on a disc of its own, shown only with houses.
    if (kt::Element* disc = badge->Child(0)) disc->SetActive(!count.empty());
    badge->SetActive(true);
}

void PropertyFlow::ShowTick(bool on) {
    if (kt::Element* tick = element->Child(1)) tick->SetActive(on);
}

void PropertyFlow::PropertyOwned() {
    owned = true;
    finalValue = propertyValue;
    ShowTick(true);
}

void PropertyFlow::HouseOwned(const std::string& houseIcon) {
    engine().Log("House Owned");
    ShowBadge(houseIcon, "1");
    ShowTick(false);
    houseAmount = 1;
    house = true;
    mortgage = false;
    hotel = false;
    finalValue = propertyValue + houseValue;
}

void PropertyFlow::HouseAdded(int val) {
    houseAmount += val;
    if (kt::Element* badge = element->Child(0))
        if (auto* text = badge->GetInChildren<kt::Text>()) text->Set(std::to_string(houseAmount));
    // val may be negative: taking a house off moves the count and the worth back by the same step.
    finalValue += val * houseValue;
}

void PropertyFlow::HasMortgageHotel(const std::string& icon, bool mortgageB, bool hotelB) {
    ShowBadge(icon, "");
    ShowTick(false);
    if (hotelB) {
        // The hotel takes the place of a mortgage or houses, so the worth restarts from the land:
        // with land 200, mortgage 100 and hotel 900, a mortgaged entry goes from 100 to 200 + 900
        // = 1100.
        int base = finalValue;
        if (mortgage) {
            mortgage = false;
            base = propertyValue;
        } else if (house) {
            house = false;
            houseAmount = 1;
            base = propertyValue;
        }
        hotel = true;
        finalValue = base + hotelValue;
    }
    if (mortgageB) {
        hotel = false;
        house = false;
        houseAmount = 1;
        mortgage = true;
        finalValue = mortgageValue;
    }
}

void PropertyFlow::Reset() {
    owned = hotel = mortgage = house = false;
    houseAmount = 1;
    finalValue = 0;
    if (kt::Element* badge = element->Child(0)) badge->SetActive(false);
    ShowTick(false);
    engine().Log("Reset running");
}
