#pragma once
namespace kt {
class Engine;
}

// Registers the questions and answers ("FAQ") and the rules ("Rules", with
// its pop-up) as templates.
void RegisterHelpTemplates(kt::Engine& engine);
