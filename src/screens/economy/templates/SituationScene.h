#pragma once
namespace kt {
class Element;
}

// Builds situation scene `index` (0..12, the news it belongs to) into `root`:
// a small animated picture that fills the deed area it is placed in.
void BuildSituationScene(kt::Element* root, int index);
