#pragma once
namespace kt {
class Engine;
}
// The X card's template.
void RegisterXCardTemplates(kt::Engine& engine);
