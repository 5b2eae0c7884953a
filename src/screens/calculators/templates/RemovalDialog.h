#pragma once
// The dialog that asks before a check of the calculator is removed
// (SceneLoader.yesNoParent): child 0 the question bar, whose child 0 is the
// question; child 1 "Parent", the holder of the copy of the check; then the
// YES button (SceneLoader.yesButton, its action set at each opening) and the
// NO button.
namespace kt {
class Element;
}

class SceneLoader;

kt::Element* BuildRemovalDialog(kt::Element* parent, SceneLoader* scene);
