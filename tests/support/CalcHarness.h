#pragma once
// The Game screen of a later run with the calculator at hand: taps on the
// calculator button, the wheel, the land buttons, the transaction buttons and
// the checks, and the calculator's state read back.
#include <vector>

#include "support/AppHarness.h"

namespace kt {
class Element;
}

class MortgageCalculator;

class CalcHarness : public AppHarness {
public:
    // The calculator guide runs on the first calculation of a run; `guide`
    // false plays a later calculation.
    explicit CalcHarness(bool guide = false, int edition = 0, bool english = true);

    // The calculator of the open panel, or null.
    MortgageCalculator* Calc() const;
    bool TapCalculatorButton();
    // Opens the panel of wheel button `wheel` and lets it settle.
    bool OpenColour(int wheel);
    // The calculator button, then that colour.
    bool StartCalculation(int wheel);
    bool TapLand(int card);
    bool TapKind(int kind);
    // A transaction: the land, then the transaction button.
    bool Make(int card, int kind);
    bool TapNext();
    bool TapExit();
    // The shown checks of the open panel, top first.
    std::vector<kt::Element*> Checks() const;
    std::vector<int> CheckAmounts() const;
    // Taps check `index`, then YES or NO in the dialog.
    bool Remove(int index, bool yes);
    int TrackSum() const;
    bool CalculatorButtonTakesTaps() const;
};
