#pragma once
// The Game screen as the kept game reads and puts it back: its pause and
// calculation mode, the end-game calculator, and the economy's and the X
// cards' views over their restored models. It also brings the pause button's
// taps to the history.
#include "../../base/Signal.h"
#include "../../engine/Component.h"
#include "../../screens/prefs/KeptGameView.h"

class KeptGameScreen : public kt::Component, public KeptGameView {
public:
    void Capture(GameRecord& record) const override;
    bool Restore(const GameRecord& record) override;
    void Awake() override;

private:
    kt::Connection pauseHeard_;
};
