#pragma once
namespace kt {
class Element;
}
// The play screen: the edition's logo, the START value with its countdown,
// the colour wheel, the news and faces, the calculator and end-game buttons,
// with the economy (EconManager) and the X cards (ActionCard).
void BuildGameScreen(kt::Element* root);
