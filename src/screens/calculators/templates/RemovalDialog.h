#pragma once
// The dialog that asks before a check of the calculator is removed
// (CalculationMode.yesNoParent): child 0 the question bar, whose child 0 is the
// question; child 1 "Parent", the holder of the copy of the check; then the
// YES button (CalculationMode.yesButton, its action set at each opening) and the
// NO button.
namespace kt {
class Element;
}

class CalculationMode;

kt::Element* BuildRemovalDialog(kt::Element* parent, CalculationMode* mode);
