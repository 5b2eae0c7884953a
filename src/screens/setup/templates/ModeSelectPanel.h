#pragma once
namespace kt {
class Element;
}

// The mode selection panel ("ModeSelect"): its ModeSelect and FastGame on the
// root, child 0 the frame, children 1 to 4 the pages.
void BuildModeSelect(kt::Element* root);
