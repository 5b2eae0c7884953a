#pragma once
// The browser build's engine and its entry points. The page's script owns the
// clock and the frame loop: it calls kt_start once, tells the core the window
// (kt_viewport) and applies what kt_render writes (the first screen, for the
// first paint), then calls kt_frame at app time t, applies the commands the
// frame wrote, and sleeps until the time kt_frame returns. An app exports
// kt_start itself and hands its start-up to StartWebApp:
//
//   extern "C" EMSCRIPTEN_KEEPALIVE void kt_start(double seed, int reducedMotion) {
//       kt::StartWebApp(seed, reducedMotion != 0, StartApp);
//   }
#include <functional>

namespace kt {

class Engine;

// Makes the engine with the browser's services and the given random seed
// (and the system's wish for less motion), then runs `start` on it.
void StartWebApp(double seed, bool reducedMotion, const std::function<void(Engine&)>& start);

}  // namespace kt
