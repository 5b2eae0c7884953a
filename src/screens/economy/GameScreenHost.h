#pragma once
// The wheel side's ties to the Game screen it stands in: what its panels ask
// of the screen (its calculation mode, the panels over the wheel) and what
// they tell it, which the screen and its tutorial act on. The screen that
// builds the wheel side answers the one and hears the other.
#include "../../base/Signal.h"

namespace kt {
class Element;
}

class GameScreenHost {
public:
    virtual bool Calculating() const = 0;
    // The calculator selector, a page of the calculators' guide or a developer panel is over the wheel.
    virtual bool PanelsCoverWheel() const = 0;
    // The dialog that asks before a check leaves the calculation.
    virtual kt::Element* RemovalDialog() const = 0;

protected:
    ~GameScreenHost() = default;
};

// What the colour buttons and the title deeds' panels tell the screen around them.
struct DeedPanelNews {
    struct Tap {};
    struct CalculatorOpened {
        kt::Element* calculator;
    };
    kt::Signal<Tap> colourTapped;  // its deed is open
    kt::Signal<Tap> deedStarted;   // a deed's panel shows its figures from now on
    kt::Signal<Tap> infoTapped;
    kt::Signal<Tap> calculationTapped;  // the deed's toggle, with calculation mode off
    kt::Signal<Tap> exitAsked;          // its EXIT, or its time up out of calculation mode
    kt::Signal<CalculatorOpened> calculatorOpened;  // a colour tap opened the deed, calculator and all
};
