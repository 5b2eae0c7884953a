#pragma once
// The check of one calculator entry ("CheckButton"): a button painted in the
// land's colour with four children, in this order: 0 the amount, 1 the short
// form of the title deed, 2 the house badge (hidden; its text is the number
// of houses), 3 the hotel badge (hidden).
namespace kt {
class Element;
}

constexpr float kCheckW = 260, kCheckH = 160;

void BuildCheckButton(kt::Element* root);
// The house badge's text.
kt::Element* CheckHouseCount(const kt::Element* check);
// A copy of `check` as it looks now, under `parent`, that takes no taps.
kt::Element* CopyCheck(const kt::Element* check, kt::Element* parent);
