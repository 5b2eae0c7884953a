#pragma once
namespace kt {
class Engine;
}

// Registers the app's screens and templates on the engine, creates the
// components that live for the whole run and opens the first screen.
void StartApp(kt::Engine& engine);
