#pragma once
// The end of the game on the Game screen: once the cash counter or the
// end-game calculator opens, the game is over (the economy stays stopped).
// The counter lets the players back to the wheel; the calculator does not.
// What lies outside the calculators (the economy, the X cards, the wheel,
// the exit panel) the screen does when it hears them.
#include "../../base/Signal.h"
#include "../../engine/Component.h"
#include "../../engine/Object.h"

namespace kt {
class Element;
}

struct EndGameBegun {
    bool calculator = false;  // the end-game calculator, which also stops the X cards and hides the wheel's colours
};
struct CashCounterClosed {};
struct LeaveGameAsked {};

class GameEnd : public kt::Component {
public:
    static constexpr bool kFindable = true;
    bool endGame = false;
    kt::Ref<kt::Element> endGameParent;  // the cash counter's layer

    kt::Signal<EndGameBegun> begun;
    kt::Signal<CashCounterClosed> counterClosed;
    kt::Signal<LeaveGameAsked> leaveAsked;  // the end-game calculator's way out: the exit panel

    void Begin(bool calculator);
    void CloseCounter();
    void LeaveGame();
};
