#pragma once
// The Game screen's own part of a kept game, beyond what its models hold:
// the pause, calculation mode and the end-game calculator, and the views
// that show the models' state once it is put back. Whoever builds the screen
// provides it, so the keeper knows no screen.
#include "../../game/GameRecord.h"

class KeptGameView {
public:
    virtual ~KeptGameView() = default;
    // Writes the screen's part into the record.
    virtual void Capture(GameRecord& record) const = 0;
    // Puts the whole game back on the screen. True when the end-game
    // calculator took it over: its sheets come back a frame later and it then
    // tells the keeper (GameKeeper::Restored).
    virtual bool Restore(const GameRecord& record) = 0;
};
