#pragma once
// The calculator selector of the Game screen (CalculationMode.calculatorSelector):
// a menu over the game, opened by the end-game button. Its first button
// leaves for the menu, its second asks whether to end the game with the
// end-game calculator, its third opens the cash counter; the close button
// (and the back key) shuts it.
#include <functional>

namespace kt {
class Element;
}

class CalculationMode;

// What the selector's buttons do: the screen's operations.
struct SelectorActions {
    std::function<void()> exitScene, askEndGame, openCashCounter, close;
    // The end-game question's YES and NO.
    std::function<void()> openEndGameCalculator, keepPlaying;
};

kt::Element* BuildCalculatorSelector(kt::Element* parent, CalculationMode* mode, const SelectorActions& on);
