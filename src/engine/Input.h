#pragma once
// Keys and touches as the per-frame steps see them in one frame.

namespace kt {

enum class Key { Back, Space };

struct Input {
    bool backDown = false;     // the back key went down in this frame
    bool spaceDown = false;
    int touchCount = 0;        // touches on the screen now
    int previousTouchCount = 0;
    bool KeyDown(Key k) const { return k == Key::Back ? backDown : spaceDown; }
    // `n` touches are on the screen and were not in the previous frame.
    bool TouchesArrived(int n) const { return touchCount >= n && previousTouchCount < n; }
};

}  // namespace kt
