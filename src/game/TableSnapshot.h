#pragma once
// The host's game as a viewer shows it, whole: what is on the host's screen
// that the viewer mirrors, with the host's clock at the moment it was taken.
// Times are the host's; a viewer turns them into its own through its clock
// offset.
#include "Economy.h"
#include "XCardScheduler.h"

struct TableSnapshot {
    static constexpr double kNone = -1;

    double time = 0;  // the host's clock when it was taken
    int edition = 0;
    int players = 0;  // 0 when no count was chosen
    int condition = 0;
    int start = Economy::startAtFirst;
    // Seconds from `time` to the end of START's countdown (when START
    // changes), or kNone when no countdown is under way.
    double countdownLeft = kNone;
    int card = -1;  // the X card on show, or -1
    bool cardOpen = false;
    bool paused = false;
    bool ended = false;

    bool operator==(const TableSnapshot&) const = default;
    // The same game on show, taken at any moment: equal but for the time
    // taken, the countdown ending at the same moment (within a millisecond).
    bool SameGame(const TableSnapshot& o) const;

    static TableSnapshot Of(const Economy& economy, const XCardScheduler& cards, int edition, int players, bool ended,
                            double now);
};
