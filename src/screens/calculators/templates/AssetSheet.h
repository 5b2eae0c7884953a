#pragma once
namespace kt {
class Element;
}

// The asset sheet of edition `edition` (0 Classic .. 5 Isle) under `root`,
// with an AssetSheet: its 28 title entries come from the edition's title deeds (the
// printed land price, the house cost and, for a hotel, the four houses and
// the hotel together, the deed's buildHotel) and its cash tab counts the
// bank notes.
void BuildAssetSheet(kt::Element* root, int edition);
