#pragma once
namespace kt {
class Engine;
}
// The three developer panels: "SavingGame" (child 0 holds a header, then the
// save, load and game-options buttons at 1, 2 and 3), "SelectionDevOpt" (the
// stored preferences and the version check) and "GameDevOpt" (the Game
// screen's clocks). Each has a close button that acts as the back key does.
void RegisterDeveloperPanels(kt::Engine& engine);
