#pragma once
namespace kt {
class Engine;
}

// Opens the logo screen and, in the first frame, registers the app's other
// screens and templates and creates the components that live for the whole run.
void StartApp(kt::Engine& engine);
