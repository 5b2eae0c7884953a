#pragma once
namespace kt {
class Engine;
}
// Registers every screen and every template of the app by the name the
// components open it under (the template names PrefabManager holds).
void RegisterAppScreens(kt::Engine& engine);
