#pragma once
// A land button of the calculator ("CityName"): a background image and one
// text with a shadow. Whatever the cell it is laid out in, it takes taps
// 150 units tall, as a finger needs.
namespace kt {
class Element;
}

void BuildCityName(kt::Element* root);
