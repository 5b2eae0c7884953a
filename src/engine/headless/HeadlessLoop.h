#pragma once
// Runs the engine's frame loop on virtual time, as a phone would run it:
// frames fall on a 60 Hz grid, but only when something is due (input, a
// timed call, a running animation); idle stretches cost nothing.
//
//   HeadlessLoop loop(engine);
//   loop.Advance(30);                         // thirty virtual seconds
//   loop.RunUntil(90, [&] { return shown(); }); // stops early when shown
#include <cstdint>
#include <functional>

namespace kt {

class Engine;

class HeadlessLoop {
public:
    explicit HeadlessLoop(Engine& e) : engine(e) {}
    double Now() const { return frame / 60.0; }
    int64_t FrameIndex() const { return frame; }
    // Runs one frame at the current time (after input, say).
    void Frame();
    // Advances virtual time by `seconds`, running every frame that is due.
    void Advance(double seconds);
    // Like Advance up to `end`; returns true as soon as `stop` holds after a frame.
    bool RunUntil(double end, const std::function<bool()>& stop);
    int64_t framesRun = 0;

private:
    Engine& engine;
    int64_t frame = 0;
};

}  // namespace kt
