#pragma once
namespace kt {
class Element;
}
// The edition's title, an important message to scroll through, and PLAY,
// usable once the message has been scrolled to its end.
void BuildMenuScreen(kt::Element* root);
