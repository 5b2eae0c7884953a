#pragma once
namespace kt {
class Engine;
}

// Registers the mode selection and the token, card and summary templates
// under the names PrefabManager holds.
void RegisterSetupTemplates(kt::Engine& engine);
