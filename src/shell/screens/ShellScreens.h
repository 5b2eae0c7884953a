#pragma once
namespace kt {
class Engine;
}
// The Selection, Animation, Menu and Game screens, the exit panel and the six
// edition intro animations.
void RegisterShellScreens(kt::Engine& engine);
