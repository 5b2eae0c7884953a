#pragma once
namespace kt {
class Engine;
}

// The card layouts of a hand: "FourCards0".."FourCards2" for up to four
// players and "ThreeCards0".."ThreeCards2" for five or six; child j of a
// layout is card j.
void RegisterCardLayouts(kt::Engine& engine);
