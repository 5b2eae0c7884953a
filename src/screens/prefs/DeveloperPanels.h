#pragma once
namespace kt {
class Element;
}
// The three developer panels. Each has a close button that acts as the back
// key does.
// "SavingGame": child 0 holds a header, then the save, load and game-options
// buttons at 1, 2 and 3.
void BuildSavingGame(kt::Element* root);
// "SelectionDevOpt": the stored preferences and the version check.
void BuildSelectionDevOpt(kt::Element* root);
// "GameDevOpt": the Game screen's clocks.
void BuildGameDevOpt(kt::Element* root);
