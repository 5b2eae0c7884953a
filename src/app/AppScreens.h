#pragma once
namespace kt {
class Engine;
}
// The logo screen, which start-up builds before the first paint.
void RegisterFirstScreen(kt::Engine& engine);
// Registers every other screen and every template of the app by the name the
// components open it under (the template names PrefabManager holds). It runs
// in the first frame, after the logo screen is on show.
void RegisterAppScreens(kt::Engine& engine);
