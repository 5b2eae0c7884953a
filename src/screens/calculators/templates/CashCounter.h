#pragma once
class SceneLoader;
namespace kt {
class Element;
}

// The cash counter inside `screen` (SceneLoader.endGameParent), with its CashCounter:
// child 0 holds the note rows, above them the wheel's white circle comes in at
// position 1 while the counter shows, and the counter's coin with the total
// covers it.
void BuildCashCounter(kt::Element* screen, SceneLoader* scene);
