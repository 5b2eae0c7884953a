#pragma once
// The "ContinuePanel" template: the offer, after the logo, to go on with the
// game the app kept (its edition, players and START value), with "Yes" and
// "No" under child 0. It reads the game on offer from the GameKeeper.
namespace kt {
class Element;
}

void BuildContinuePanel(kt::Element* root);
// The "OtherWindowPanel" template: in place of the offer when another window
// of the app has the kept game open; its button goes on without the game.
void BuildOtherWindowPanel(kt::Element* root);
