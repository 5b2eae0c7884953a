#pragma once
namespace kt {
class Element;
}
// The X card's template, registered under the name PrefabManager.actionCard holds.
void BuildActionCard(kt::Element* root);

// The open card's instruction, in layout units: its size draws at 14.3 CSS px
// where the stage is drawn smallest (a phone held sideways, 360 px tall), and
// every instruction of the deck fits its box.
constexpr float kInstructionSize = 88;
constexpr float kInstructionW = 860, kInstructionH = 940;
