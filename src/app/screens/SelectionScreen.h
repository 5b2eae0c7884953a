#pragma once
namespace kt {
class Element;
}
// The edition choice: six edition buttons, the disclaimer in both languages,
// the first visit's entrance behind the screen cover, and the overlay layer.
void BuildSelectionScreen(kt::Element* root);
