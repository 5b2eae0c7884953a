#pragma once
namespace kt {
class Element;
}

// Layout `variant` of a hand of `cards` (4: "FourCards0".."FourCards2" for up
// to four players, 3: "ThreeCards0".."ThreeCards2" for five or six); child j
// of a layout is card j.
constexpr int kCardLayoutVariants = 3;
void BuildCardLayout(kt::Element* root, int cards, int variant);
