/*
 * Works the end-game calculator as the players would, from their cards to their asset sheets. The
 * constructor seats the players and activates the calculator; OpenSheet then gives the sheet that
 * the entry, tab and claim methods take as their argument. Cards and sheets are looked up by
 * player name at each call. Steps made of several taps stop at the first refusal and leave the
 * earlier ones done.
 */
#include "support/EndGameTable.h"

#include "screens/calculators/EndGameCalc.h"
#include "screens/calculators/PlayerCard.h"
#include "screens/calculators/PropertyFlow.h"
#include "screens/calculators/AssetSheet.h"
#include "engine/ScrollView.h"
#include "screens/shell/UIManager.h"

using kt::Element;

namespace {

// Walks a path one name at a time, each found at any depth below the element before it, so the
// steps need not be direct children. For "1000/Plus" the slash is at 4: the first pass finds
// "1000", the second starts at 5 and finds "Plus". A name that is not found ends the walk with
// null.
Element* Under(Element* root, const std::string& path) {
    Element* e = root;
    size_t from = 0;
    while (e && from <= path.size()) {
        size_t slash = path.find('/', from);
        const std::string part = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        e = e->FindDeep(part);
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return e;
}

}  // namespace

EndGameTable::EndGameTable(std::vector<std::string> tokens, int edition, bool english)
    : AppHarness(OnGame(edition, english)) {
    // The tokens have to be in place before Activate, so that the calculator opens with these
    // players.
    Ui()->tokenColors = std::move(tokens);
    Calc()->Activate();
    loop.Frame();
}

EndGameCalc* EndGameTable::Calc() const { return engine.Find<EndGameCalc>(); }

PlayerCard* EndGameTable::Card(const std::string& name) const {
    Element* card = Calc()->parentHolder->FindChild(name);
    return card ? card->Get<PlayerCard>() : nullptr;
}

AssetSheet* EndGameTable::Sheet(const std::string& name) const {
    // Sheets hang under the calculator's own element, the cards under its parentHolder, both under
    // the same player name.
    Element* sheet = Calc()->element->FindChild(name);
    return sheet ? sheet->Get<AssetSheet>() : nullptr;
}

AssetSheet* EndGameTable::OpenSheet(const std::string& name) {
    PlayerCard* card = Card(name);
    // The tap lands on the first child of the card's active colour set. The sheet is looked up
    // only afterwards, since the first tap is what brings it into being.
    if (!card || !card->activeColorSet || !Tap(card->activeColorSet->Child(0))) return nullptr;
    return Sheet(name);
}

PropertyFlow* EndGameTable::Entry(AssetSheet* sheet, int index) const {
    // Entries count from 1 and match their child position, so the index is used without a shift.
    Element* entry = sheet->propertyPanel->Child(index);
    return entry ? entry->Get<PropertyFlow>() : nullptr;
}

bool EndGameTable::TapEntry(AssetSheet* sheet, int index) {
    Element* entry = sheet->propertyPanel->Child(index);
    auto* view = sheet->propertyPanel->Parent()->Get<kt::ScrollView>();
    if (!entry || !view) return false;
    // The rectangles below are read from the layout, so it has to be current first.
    engine.UpdateLayout();
    // Taking the difference cancels the present scroll position. An entry at y 900 in a panel at
    // -300 lies 1200 down the list; scrolling to 1000 leaves it 200 below the top of the view,
    // where a tap can reach it.
    const float top = entry->WorldRect().y - sheet->propertyPanel->WorldRect().y;
    view->ScrollTo(top - 200);
    return Tap(entry);
}

bool EndGameTable::TapIn(AssetSheet* sheet, const std::string& path) { return Tap(Under(sheet->element, path)); }

bool EndGameTable::ShowTitleDeeds(AssetSheet* sheet) {
    // A tab already on show needs no tap and counts as success.
    return sheet->propertyPanel->ActiveSelf() || TapIn(sheet, "propertyPanelBtn");
}

bool EndGameTable::ShowCash(AssetSheet* sheet) { return sheet->cashPanel->ActiveSelf() || TapIn(sheet, "cashPanelBtn"); }

bool EndGameTable::Claim(AssetSheet* sheet, int index) {
    // The order matters: the deed tab must be showing to tap the entry, and the entry opens the
    // building panel that holds the YES and closing buttons.
    return ShowTitleDeeds(sheet) && TapEntry(sheet, index) && TapIn(sheet, "propertyYesBtn") &&
           TapIn(sheet, "BuildingPanelClosed");
}

bool EndGameTable::Finish(AssetSheet* sheet) { return TapIn(sheet, "FinishedInput"); }

// Children without a PlayerCard are left out, so positions count cards, not children.
std::vector<std::string> EndGameTable::Ranks() const {
    std::vector<std::string> out;
    for (int i = 0; i < Calc()->parentHolder->ChildCount(); ++i)
        if (PlayerCard* card = Calc()->parentHolder->Child(i)->Get<PlayerCard>()) out.push_back(card->RankText());
    return out;
}
