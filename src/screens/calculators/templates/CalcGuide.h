#pragma once
// The calculator guide (SceneLoader.calcWizards): five pages over the
// title-deed layer, each pointing at the part of the calculator it explains,
// with its text child "Tuto". Page 0 shows first. The pages lie in stage
// units, as the calculator section does, so that a NEXT or EXIT button moved
// into a page keeps its place; they let every tap through to the calculator.
namespace kt {
class Element;
}

class SceneLoader;

kt::Element* BuildCalcGuide(kt::Element* parent, SceneLoader* scene);
