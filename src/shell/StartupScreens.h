#pragma once
namespace kt {
class Engine;
}
// The start-up logo screen, the Welcome screen, the welcome pages and the
// information panel.
void RegisterStartupScreens(kt::Engine& engine);
