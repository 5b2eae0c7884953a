#pragma once
namespace kt {
class Element;
}
// The play screen: the edition's logo, the START value with its countdown,
// the colour wheel, the news and faces, the calculator and end-game buttons,
// with the economy (EconManager) and the X cards (ActionCard).
void BuildGameScreen(kt::Element* root);
// The same screen as a viewer shows the host's game on it: no clocks of its
// own, no kept game, and no control that would change a game (pause, the
// calculator, END GAME, the history). Returns the screen's SceneLoader's element.
kt::Element* BuildViewedGameScreen(kt::Element* root);
