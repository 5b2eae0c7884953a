#pragma once
namespace kt {
class Element;
}

// Builds the face of condition `cond` (0..6) into `root`: child 0 the face,
// child 1 its verdict label; clip 0 "Appear", clip 1 "Shrink" onto the
// title-deed card's condition ring.
void BuildConditionFace(kt::Element* root, int cond);
