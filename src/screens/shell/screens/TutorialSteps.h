#pragma once
// The tutorial steps of the Selection and Game screens, fitted to where those
// screens put their parts. The steps start hidden; the tutorial (Wizard) shows
// them one by one and writes their texts.
namespace kt {
class Element;
}
class SceneLoader;

// Step 0, over the edition choice, and the replay's exit button.
void BuildSelectionTutorial(kt::Element* root, SceneLoader* scene);
// Steps 0..2 (the START value, the calculator button, the colour wheel) as the
// last children of the wheel side, and the replay's exit button.
void BuildWheelTutorial(kt::Element* wheelSide, SceneLoader* scene);
// Steps 3..8 over an open title deed, their labels and their next button.
void BuildDeedTutorial(kt::Element* layer, SceneLoader* scene);
