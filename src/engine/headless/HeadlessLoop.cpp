/*
 * Jumps virtual time from one frame with work to the next.
 */
#include "HeadlessLoop.h"

#include <cmath>

#include "../Engine.h"
#include "../Scheduler.h"

namespace kt {

void HeadlessLoop::Frame() {
    engine.RunFrame(Now());
    ++framesRun;
}

bool HeadlessLoop::RunUntil(double end, const std::function<bool()>& stop) {
    const int64_t last = static_cast<int64_t>(std::floor(end * 60.0 + 1e-6));
    while (true) {
        double wake = engine.NextWake();
        if (wake < 0) break;
        // Rounds up to the grid: a wake at 1.01 falls on frame 61.
        int64_t next = static_cast<int64_t>(std::ceil((wake - Scheduler::kDueTolerance) * 60.0));
        // Time moves on at least one frame, except that the very first may be frame 0.
        if (next <= frame) next = frame + (framesRun == 0 && frame == 0 ? 0 : 1);
        if (next > last) break;
        frame = next;
        Frame();
        if (stop && stop()) return true;
    }
    // Idle time still passes.
    if (last > frame) frame = last;
    return false;
}

void HeadlessLoop::Advance(double seconds) { RunUntil(Now() + seconds, nullptr); }

}  // namespace kt
