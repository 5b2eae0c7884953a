#pragma once
namespace kt {
class Element;
}
// The chosen edition's intro animation, then on to the Game screen.
void BuildAnimationScreen(kt::Element* root);
