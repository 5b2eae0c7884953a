/*
 * Runs one player's sheet. SettingUp ties it to a PlayerCard, SelectProperty opens the building
 * panel on an entry, and the ownership, house, hotel and mortgage taps then change that entry's
 * PropertyFlow and the deed counts at once. The money totals wait: SelectProperty notes what the
 * entry was worth on opening, and BuildingPanelClosed books the difference, so the two must run as
 * a pair. Ownership is reported to EndGameCalc, whose takenTitles list decides which entries
 * AdjustTakenTitles blocks here. FinishedInput hands the totals to the card.
 */
#include "AssetSheet.h"

#include "../../engine/Button.h"
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/SoundSource.h"
#include "../../engine/Text.h"
#include "../prefs/GameKeeper.h"
#include "../prefs/PrefsManager.h"
#include "../kit/Bilingual.h"
#include "../kit/AudioManager.h"
#include "EndGameCalc.h"
#include "PlayerCard.h"
#include "PropertyFlow.h"
#include "TokenColors.h"

using kt::Element;

namespace {

constexpr kt::Color32 kGreen{0, 255, 0, 255};
constexpr kt::Color32 kRed{255, 0, 0, 255};
constexpr kt::Color32 kWhite{255, 255, 255, 255};
constexpr kt::Color32 kBlocked{214, 210, 200, 255};

// Accepts null and may return null, as the helpers below also accept, so callers can chain them
// for parts that were not set.
kt::Button* ButtonOf(Element* e) { return e ? e->Get<kt::Button>() : nullptr; }

void Paint(kt::Button* button, kt::Color32 c) {
    if (button)
        if (auto* image = button->element->Get<kt::Image>()) image->SetColor(c);
}

void Tappable(kt::Button* button, bool on) {
    if (button) button->SetInteractable(on);
}

// Works on enabled, which is separate from the interactable flag that Tappable sets. Making an
// option ready again means restoring both, as BuildingPanelClosed does.
void SwitchOn(Element* option, bool on) {
    if (kt::Button* button = ButtonOf(option)) button->enabled = on;
}

void Show(Element* e, bool on) {
    if (e) e->SetActive(on);
}

}  // namespace

void AssetSheet::Awake() { engine().Fill(endGameCalc, audioManager, prefsManager); }

// Uses audioManager at once, so Awake must have run. With a null card, activePlayer is emptied but
// player keeps its former value.
void AssetSheet::SettingUp(const std::string& cashHeader, const std::string& propertyHeader, PlayerCard* active) {
    audioManager->ColorWheelPressed();
    if (cashHeaderBtnImg) cashHeaderBtnImg->SetSvg(cashHeader);
    if (propertyHeaderBtnImg) propertyHeaderBtnImg->SetSvg(propertyHeader);
    activePlayer = active;
    if (active) {
        // Must come before ShowPlayer, which takes the colour from player and not from an
        // argument.
        player = active->player;
        active->playerSC2 = element;
    }
    ShowPlayer(active ? active->token : std::string());
}

void AssetSheet::ShowPlayer(const std::string& token) {
    const int colour = tokens::IndexOf(player);
    // A player that is no known colour leaves the badge as it was; a negative index must not reach
    // the fill table.
    if (colour < 0) return;
    if (playerBadge) playerBadge->SetColor(tokens::kFill[colour]);
    if (playerToken) playerToken->SetPicture(token);
    if (playerName) {
        ShowText(playerName->element, TextId::ColourWord, static_cast<size_t>(tokens::WordIndexOf(player)));
        playerName->SetColor(tokens::Ink(colour));
    }
}

void AssetSheet::MarkAnswer(kt::Button* answer, kt::Color32 color, bool chosen) {
    if (!answer) return;
    Paint(answer, color);
    answer->SetInteractable(true);
    // The chosen answer is blocked through enabled while it stays interactable. This also keeps a
    // repeated tap from moving the deed counts twice.
    answer->enabled = !chosen;
    if (Element* mark = answer->element->FindChild("Chosen")) mark->SetActive(chosen);
}

void AssetSheet::Start() {
    if (totalTDText) ShowFilled(totalTDText->element, TextId::SheetOwned, "0");
    if (totalMGText) ShowFilled(totalMGText->element, TextId::SheetMortgaged, "0");
    if (ownQuestion) ShowText(ownQuestion->element, TextId::SheetOwnQuestion);
    if (totalCashAmountText) ShowFilled(totalCashAmountText->element, TextId::SheetCashTotal, "0");
    for (const Caption& c : captions) ShowText(c.text->element, c.id);
}

void AssetSheet::OnEnable() { AdjustTakenTitles(); }

// A blocked entry is switched off and greyed by hand rather than drawn as
// disabled, which would also fade the colour of the owner's marker on it.
void AssetSheet::AdjustTakenTitles() {
    // Works in two passes: the first frees every entry that is blocked, the second blocks again
    // from the current list. A title given up on another sheet thus opens here at the next
    // showing.
    endGameCalc = engine().Find<EndGameCalc>();
    if (!endGameCalc || !propertyPanel) return;
    for (Element* entry : entries) {
        kt::Button* button = ButtonOf(entry);
        if (!button || button->enabled) continue;
        button->enabled = true;
        if (auto* image = entry->Get<kt::Image>()) image->SetColor(kWhite);
        // Goes backwards so that removing a child cannot shift the ones still to be checked.
        for (int k = entry->ChildCount() - 1; k >= 0; --k)
            if (endGameCalc->IsTokenMarker(entry->Child(k))) engine().Destroy(entry->Child(k));
    }
    for (const TakenTitle& taken : endGameCalc->takenTitles) {
        // A player's own titles stay open, which needs player to be set before the sheet is shown.
        if (taken.owner == player) continue;
        Element* entry = EntryAt(taken.index);
        kt::Button* button = ButtonOf(entry);
        if (!button) continue;
        button->enabled = false;
        if (auto* image = entry->Get<kt::Image>()) image->SetColor(kBlocked);
        // The marker becomes a child of the entry, which is where the first pass looks for it next
        // time.
        engine().Instantiate(endGameCalc->TokenMarkerOf(taken.owner), entry);
    }
}

Element* AssetSheet::EntryAt(int index) const {
    // Indices count from 1: 1 gives entries[0] and 28 gives entries[27], while 0 or a number past
    // the end gives null.
    return index >= 1 && index <= static_cast<int>(entries.size()) ? entries[index - 1] : nullptr;
}

void AssetSheet::ActivateCashPropertyPanel() {
    audioManager->NextPreviousPressed();
    if (Element* tapped = engine().currentSelection.get()) tapped->SetAsLastSibling();
    // Each panel and each tab button is flipped by itself, so the tabs alternate only if one side
    // starts on and the other off.
    if (propertyPanel) propertyPanel->SetActive(!propertyPanel->ActiveSelf());
    if (cashPanel) cashPanel->SetActive(!cashPanel->ActiveSelf());
    Tappable(propertyPanelBtn, !propertyPanelBtn->Interactable());
    Tappable(cashPanelBtn, !cashPanelBtn->Interactable());
}

// Ignores the event's contents and reads totalCashAmount, which the header binds to notes.Total().
void AssetSheet::ShowCash(const PileChanged&) {
    normalButtonPress->Play();
    if (totalCashAmountText) ShowFilled(totalCashAmountText->element, TextId::SheetCashTotal, std::to_string(totalCashAmount));
}

void AssetSheet::SetOption(Element* option, bool usable) {
    kt::Button* button = ButtonOf(option);
    Paint(button, usable ? activeColorCode : nonActiveColorCode);
    Tappable(button, usable);
}

void AssetSheet::SetHouseText(const std::string& text) {
    if (houseBtnObj)
        if (auto* label = houseBtnObj->FindDeep("Count")) label->Get<kt::Text>()->Set(text);
}

// Shows the box that is passed and hides the others; nullptr hides all three. An unset box would
// also match nullptr, but Show ignores it.
void AssetSheet::ShowMark(Element* mark) {
    Show(houseBox, mark == houseBox);
    Show(hotelBox, mark == hotelBox);
    Show(mortgageBox, mark == mortgageBox);
}

void AssetSheet::PropertySelected() { SelectProperty(engine().currentSelection.get()); }

void AssetSheet::SelectProperty(Element* tapped) {
    audioManager->NextPreviousPressed();
    PropertyFlow* entry = tapped ? tapped->Get<PropertyFlow>() : nullptr;
    if (!entry) return;
    activeProperty = tapped;
    activeEntry = entry;
    if (deedName) deedName->Set(tapped->name);
    // Notes the value before any edit, in one of two fields. The other must still be 0 from the
    // last closing, because BuildingPanelClosed tells from them how the entry stood when opened.
    if (entry->mortgage)
        currentMortgageAmount = entry->finalValue;
    else
        currentTDAmount = entry->finalValue;
    if (entry->owned) {
        MarkAnswer(propertyYesBtn, kGreen, true);
        MarkAnswer(propertyNoBtn, kWhite, false);
        // An entry marked noProperty is offered a mortgage but no house or hotel.
        if (!entry->noProperty) {
            SetOption(houseBtnObj, true);
            SetOption(hotelBtnObj, true);
        }
        SetOption(mortgageBtnObj, true);
        if (entry->mortgage) {
            Show(mortgageBox, true);
            // The option already in force takes no taps; a second mortgage tap would move the
            // entry between the counts again.
            Tappable(ButtonOf(mortgageBtnObj), false);
        } else if (entry->hotel) {
            Show(hotelBox, true);
            Tappable(ButtonOf(hotelBtnObj), false);
        } else if (entry->house) {
            Show(houseBox, true);
            Tappable(ButtonOf(houseBtnObj), false);
            // Takes over the entry's own number of houses, so that HouseAdjusted counts on from
            // there.
            houseAmount = entry->houseAmount;
            SetHouseText(std::to_string(houseAmount));
            Tappable(houseAddBtn, true);
            Tappable(houseRemoveBtn, true);
        }
    } else {
        MarkAnswer(propertyNoBtn, kRed, true);
        MarkAnswer(propertyYesBtn, kWhite, false);
    }
    Show(buildingPanel, true);
}

void AssetSheet::Owned(const std::string& own) {
    audioManager->NextPreviousPressed();
    if (!activeEntry) return;
    // Any text other than "yes" counts as no.
    const bool yes = own == "yes";
    if (!activeEntry->noProperty) {
        SetOption(houseBtnObj, yes);
        SetOption(hotelBtnObj, yes);
    }
    SetOption(mortgageBtnObj, yes);
    // Read before Reset below, so the report to endGameCalc does not depend on what Reset does to
    // the entry.
    const int position = activeEntry->index;
    if (!yes) {
        // The deed leaves the count it was in, so the mortgage flag has to be read before the
        // entry is reset.
        if (activeEntry->mortgage)
            totalMG -= 1;
        else
            totalTD -= 1;
        Tappable(houseAddBtn, false);
        Tappable(houseRemoveBtn, false);
        SetHouseText("1");
        MarkAnswer(propertyYesBtn, kWhite, false);
        MarkAnswer(propertyNoBtn, kRed, true);
        ShowMark(nullptr);
        houseAmount = 1;
        endGameCalc->Owned(false, activeProperty->name, player, position);
        activeEntry->Reset();
    } else {
        activeEntry->PropertyOwned();
        totalTD += 1;
        MarkAnswer(propertyYesBtn, kGreen, true);
        MarkAnswer(propertyNoBtn, kWhite, false);
        endGameCalc->Owned(true, activeProperty->name, player, position);
    }
}

void AssetSheet::HousePressed() {
    normalButtonPress->Play();
    if (!activeEntry) return;
    // Checked before the entry is changed: a mortgaged deed that gets a house goes back from the
    // mortgaged count to the owned one.
    if (activeEntry->mortgage) {
        totalTD += 1;
        totalMG -= 1;
    }
    activeEntry->HouseOwned(houseIconSpr);
    ShowMark(houseBox);
    SwitchOn(houseBtnObj, false);
    SwitchOn(hotelBtnObj, true);
    SwitchOn(mortgageBtnObj, true);
    Tappable(houseAddBtn, true);
    Tappable(houseRemoveBtn, true);
}

void AssetSheet::HouseAdjusted(int val) {
    normalButtonPress->Play();
    // The entry hears of a change only when the new number is within 1 to 4. From 2, +1 gives 3
    // and is passed on; from 4, +1 gives 5, is set back to 4 and the entry is not told.
    houseAmount += val;
    if (houseAmount < 1)
        houseAmount = 1;
    else if (houseAmount > 4)
        houseAmount = 4;
    else if (activeEntry)
        activeEntry->HouseAdded(val);
    SetHouseText(std::to_string(houseAmount));
}

void AssetSheet::HotelPressed() {
    normalButtonPress->Play();
    if (!activeEntry) return;
    // As with a house, the old mortgage flag must be read before HasMortgageHotel replaces it.
    if (activeEntry->mortgage) {
        totalTD += 1;
        totalMG -= 1;
    }
    houseAmount = 1;
    activeEntry->HasMortgageHotel(hotelIconSpr, false, true);
    ShowMark(hotelBox);
    SetHouseText("1");
    SwitchOn(hotelBtnObj, false);
    SwitchOn(houseBtnObj, true);
    SwitchOn(mortgageBtnObj, true);
    Tappable(houseAddBtn, false);
    Tappable(houseRemoveBtn, false);
}

void AssetSheet::MortgagePressed() {
    normalButtonPress->Play();
    if (!activeEntry) return;
    houseAmount = 1;
    activeEntry->HasMortgageHotel(mortgageIconSpr, true, false);
    ShowMark(mortgageBox);
    SetHouseText("1");
    SwitchOn(mortgageBtnObj, false);
    SwitchOn(houseBtnObj, activeEntry->noProperty);
    SwitchOn(hotelBtnObj, activeEntry->noProperty);
    Tappable(houseAddBtn, false);
    Tappable(houseRemoveBtn, false);
    // Moves the deed from the owned count to the mortgaged one; the option was switched off above
    // so that this happens once for each mortgage.
    totalTD -= 1;
    totalMG += 1;
}

void AssetSheet::BuildingPanelClosed() {
    nextPreviousButtonPress->Play();
    houseAmount = 1;
    // Options go back to greyed and untappable until an owned entry is opened, while enabled is
    // turned on again because the press handlers switch off the chosen one.
    for (Element* option : {houseBtnObj, hotelBtnObj, mortgageBtnObj}) {
        SetOption(option, false);
        SwitchOn(option, true);
    }
    SetHouseText("1");
    Tappable(houseAddBtn, false);
    Tappable(houseRemoveBtn, false);
    if (activeEntry) {
        if (activeEntry->mortgage) {
            // Zero means the entry was not mortgaged on opening. A deed worth 100 that is now
            // mortgaged for 50 adds 50 to the mortgage total and takes 100 off the deed total; one
            // that was already mortgaged changes nothing.
            if (currentMortgageAmount == 0) {
                totalMortgageAmount += activeEntry->finalValue;
                totalTDAmount -= currentTDAmount;
            }
        } else {
            // Undoes a mortgage noted on opening, if there was one, and books the change in value.
            // From 100 to 150 adds 50; from a mortgage of 50 to a hotel worth 300 takes off 50 and
            // adds 300 - 0.
            totalMortgageAmount -= currentMortgageAmount;
            totalTDAmount += activeEntry->finalValue - currentTDAmount;
        }
    }
    WriteTotals();
    for (kt::Button* answer : {propertyYesBtn, propertyNoBtn}) {
        MarkAnswer(answer, kWhite, false);
        // Has to follow MarkAnswer, which makes the answer tappable.
        Tappable(answer, false);
    }
    ShowMark(nullptr);
    Show(buildingPanel, false);
    // Cleared after the totals have used them, because SelectProperty fills just one of the two
    // next time.
    currentTDAmount = currentMortgageAmount = 0;
    KeepGameIn(engine());
}

void AssetSheet::WriteTotals() {
    if (totalTDText) ShowFilled(totalTDText->element, TextId::SheetOwned, std::to_string(totalTD));
    if (totalTDAmountText) totalTDAmountText->Set("RM" + std::to_string(totalTDAmount));
    if (totalMGText) ShowFilled(totalMGText->element, TextId::SheetMortgaged, std::to_string(totalMG));
    if (totalMortgageAmountText) totalMortgageAmountText->Set("RM" + std::to_string(totalMortgageAmount));
}

void AssetSheet::FinishedInput() {
    audioManager->cashRegister->Play();
    // If the card is gone the totals go nowhere, but the sheet still closes.
    if (PlayerCard* card = activePlayer.get())
        card->ChangeTextValue(totalCashAmount, totalTDAmount, totalMortgageAmount, player);
    element->SetActive(false);
    KeepGameIn(engine());
}
