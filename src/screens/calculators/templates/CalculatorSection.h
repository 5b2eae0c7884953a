#pragma once
// The calculator section of a title-deed panel: its child 6, hidden until
// calculation mode is on, holding the MortgageCalculator. The section's
// origin is the stage's top-left corner, whatever the card's place, so that
// its NEXT and EXIT buttons keep their place when the calculator guide (which
// is laid out in stage units) takes them over.
namespace kt {
class Element;
}

class TitleDeedPanel;

// Where the section's parts lie on the stage; the guide points at them.
namespace calc_layout {
constexpr float kLeft = 61, kWidth = 1120;      // the section's box
constexpr float kTop = 560, kBottom = 1960;
constexpr float kBarY = 820, kBarH = 170;       // the land bar (the group's colour)
constexpr float kMortgageY = 1000;              // the mortgage row
constexpr float kSaleY = 1255, kSaleH = 180;    // the five sale buttons
constexpr float kChecksY = 1525, kChecksH = 330;
constexpr float kTotalY = 1745;
constexpr float kButtonsY = 1870, kButtonH = 160;
constexpr float kNextX = 340, kExitX = 902, kButtonW = 480;
}  // namespace calc_layout

// `rentRows` are the rents by lands owned the reminder lists (2 to 4);
// `buildings` adds the rents with houses and the hotel.
kt::Element* BuildCalculatorSection(kt::Element* panel, TitleDeedPanel* load, int rentRows, bool buildings);
