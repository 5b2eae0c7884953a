#pragma once
// The Game screen of a later run at the end of a game: the players' tokens as
// quick play left them, the end-game calculator activated, and the steps a
// player takes on their card and asset sheet, each through a finger's tap.
#include <string>
#include <vector>

#include "support/AppHarness.h"

class EndGameCalc;
class PlayerCard;
class PropertyFlow;
class AssetSheet;

class EndGameTable : public AppHarness {
public:
    // `tokens` are token picture names ("ClsRed"); the calculator opens at once.
    explicit EndGameTable(std::vector<std::string> tokens = {"ClsBlue", "ClsRed"}, int edition = 0,
                          bool english = true);

    EndGameCalc* Calc() const;
    PlayerCard* Card(const std::string& name) const;
    // The sheet of that player, or null before their card was first tapped.
    AssetSheet* Sheet(const std::string& name) const;
    // Taps the player's card; the sheet it opens (or shows again).
    AssetSheet* OpenSheet(const std::string& name);
    // Title entry `index` (1..28) of the sheet.
    PropertyFlow* Entry(AssetSheet* sheet, int index) const;
    // Scrolls the title-deed tab to the entry and taps it.
    bool TapEntry(AssetSheet* sheet, int index);
    // Taps the named element inside the sheet (its tab, a button of the
    // building panel, a note row's "1000/Plus").
    bool TapIn(AssetSheet* sheet, const std::string& path);
    bool ShowTitleDeeds(AssetSheet* sheet);
    bool ShowCash(AssetSheet* sheet);
    // YES on an entry not yet owned and the building panel closed again.
    bool Claim(AssetSheet* sheet, int index);
    bool Finish(AssetSheet* sheet);
    std::vector<std::string> Ranks() const;  // by card, in order
};
