#pragma once
#include "../../../game/Language.h"

namespace kt {
class Element;
}

constexpr int kNewsCount = 13;  // 0 the stable economy, 1-6 rising prices, 7-12 falling

// Builds news screen `index` in one language into `root`: an animated
// "breaking news" broadcast whose first clip is the time it stays on screen.
void BuildNewsScreen(kt::Element* root, int index, Language language);
