#pragma once
namespace kt {
class Element;
class Engine;
}  // namespace kt

// The end-game calculator of the Game screen under `parent`, hidden until it
// is activated: its header, the menu button, the holder of the player cards
// and the token choice.
kt::Element* BuildEndGameCalc(kt::Element* parent);

// "PlayerCalc", the player card, and "TokenMarkerBlack" ... "TokenMarkerYellow",
// the markers of a claimed title deed.
void RegisterEndGameTemplates(kt::Engine& engine);
