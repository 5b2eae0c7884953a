#pragma once
// Pictures of the end-game calculator drawn from data: the tab headers of an
// asset sheet in each token colour and language.
#include <string>

#include "../../../game/Language.h"

enum class SheetTab { Cash, TitleDeeds };

// A 600 x 200 tab in the colour of token colour `colorIndex` (0..5), its
// title in English or BM beside a small picture of notes or title deeds.
std::string SheetTabSvg(int colorIndex, Language language, SheetTab tab);
