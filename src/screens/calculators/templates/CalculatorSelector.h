#pragma once
// The calculator selector of the Game screen (SceneLoader.calculatorSelector):
// a two-button menu over the game, opened by the end-game button. Its first
// button leaves for the menu, its second opens the end-game calculator; the
// close button shuts it.
namespace kt {
class Element;
}

class SceneLoader;

kt::Element* BuildCalculatorSelector(kt::Element* parent, SceneLoader* scene);
