#pragma once
namespace kt {
class Engine;
}
// Title-deed panels, situation scenes and the other templates of the economy.
void RegisterEconomyTemplates(kt::Engine& engine);
