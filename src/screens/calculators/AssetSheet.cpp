#include "AssetSheet.h"

#include "../../engine/Button.h"
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/SoundSource.h"
#include "../../engine/Text.h"
#include "../../game/EndGameTally.h"
#include "../../game/MoneyText.h"
#include "../prefs/PrefsManager.h"
#include "../kit/Bilingual.h"
#include "../kit/AudioManager.h"
#include "PropertyFlow.h"
#include "TokenColors.h"

using kt::Element;

namespace {

constexpr kt::Color32 kGreen{0, 255, 0, 255};
constexpr kt::Color32 kRed{255, 0, 0, 255};
constexpr kt::Color32 kWhite{255, 255, 255, 255};
constexpr kt::Color32 kBlocked{214, 210, 200, 255};

kt::Button* ButtonOf(Element* e) { return e ? e->Get<kt::Button>() : nullptr; }

void Paint(kt::Button* button, kt::Color32 c) {
    if (button)
        if (auto* image = button->element->Get<kt::Image>()) image->SetColor(c);
}

void Tappable(kt::Button* button, bool on) {
    if (button) button->SetInteractable(on);
}

void SwitchOn(Element* option, bool on) {
    if (kt::Button* button = ButtonOf(option)) button->enabled = on;
}

void Show(Element* e, bool on) {
    if (e) e->SetActive(on);
}

}  // namespace

void AssetSheet::Awake() { engine().Fill(audioManager, prefsManager); }

void AssetSheet::SettingUp(const std::string& cashHeader, const std::string& propertyHeader, const std::string& owner,
                           const std::string& token, EndGameTally* claims) {
    audioManager->ColorWheelPressed();
    if (header.cashHeaderBtnImg) header.cashHeaderBtnImg->SetSvg(cashHeader);
    if (header.propertyHeaderBtnImg) header.propertyHeaderBtnImg->SetSvg(propertyHeader);
    player = owner;
    tally = claims;
    ShowPlayer(token);
    AdjustTakenTitles();
}

void AssetSheet::ShowPlayer(const std::string& token) {
    const int colour = tokens::IndexOf(player);
    if (colour < 0) return;
    if (header.playerBadge) header.playerBadge->SetColor(tokens::kFill[colour]);
    if (header.playerToken) header.playerToken->SetPicture(token);
    if (header.playerName) {
        ShowText(header.playerName->element, TextId::ColourWord, static_cast<size_t>(tokens::WordIndexOf(player)));
        header.playerName->SetColor(tokens::Ink(colour));
    }
}

void AssetSheet::MarkAnswer(kt::Button* answer, kt::Color32 color, bool chosen) {
    if (!answer) return;
    Paint(answer, color);
    answer->SetInteractable(true);
    answer->enabled = !chosen;
    if (Element* mark = answer->element->FindChild("Chosen")) mark->SetActive(chosen);
}

void AssetSheet::Start() {
    if (footer.totalTDText) ShowFilled(footer.totalTDText->element, TextId::SheetOwned, "0");
    if (footer.totalMGText) ShowFilled(footer.totalMGText->element, TextId::SheetMortgaged, "0");
    if (building.ownQuestion) ShowText(building.ownQuestion->element, TextId::SheetOwnQuestion);
    if (footer.totalCashAmountText) ShowFilled(footer.totalCashAmountText->element, TextId::SheetCashTotal, "0");
    for (const Caption& c : captions) ShowText(c.text->element, c.id);
}

void AssetSheet::OnEnable() { AdjustTakenTitles(); }

// A blocked entry is switched off and greyed by hand rather than drawn as
// disabled, which would also fade the colour of the owner's marker on it.
void AssetSheet::AdjustTakenTitles() {
    if (!tally || !tabs.propertyPanel) return;
    for (Element* entry : entries) {
        kt::Button* button = ButtonOf(entry);
        if (!button || button->enabled) continue;
        button->enabled = true;
        if (auto* image = entry->Get<kt::Image>()) image->SetColor(kWhite);
        for (int k = entry->ChildCount() - 1; k >= 0; --k)
            if (tokens::IsMarker(entry->Child(k)->templateName)) engine().Destroy(entry->Child(k));
    }
    for (const TakenTitle& taken : tally->Titles()) {
        if (taken.owner == player) continue;
        Element* entry = EntryAt(taken.index);
        kt::Button* button = ButtonOf(entry);
        if (!button) continue;
        button->enabled = false;
        if (auto* image = entry->Get<kt::Image>()) image->SetColor(kBlocked);
        engine().Instantiate(tokens::MarkerOf(taken.owner), entry);
    }
}

Element* AssetSheet::EntryAt(int index) const {
    return index >= 1 && index <= static_cast<int>(entries.size()) ? entries[index - 1] : nullptr;
}

void AssetSheet::ActivateCashPropertyPanel() {
    audioManager->NextPreviousPressed();
    if (Element* tapped = engine().currentSelection.get()) tapped->SetAsLastSibling();
    if (tabs.propertyPanel) tabs.propertyPanel->SetActive(!tabs.propertyPanel->ActiveSelf());
    if (tabs.cashPanel) tabs.cashPanel->SetActive(!tabs.cashPanel->ActiveSelf());
    Tappable(tabs.propertyPanelBtn, !tabs.propertyPanelBtn->Interactable());
    Tappable(tabs.cashPanelBtn, !tabs.cashPanelBtn->Interactable());
}

void AssetSheet::ShowCash(const PileChanged&) {
    sounds.normalButtonPress->Play();
    if (footer.totalCashAmountText)
        ShowFilled(footer.totalCashAmountText->element, TextId::SheetCashTotal, GroupThousands(totalCashAmount));
    changed.Emit({});
}

void AssetSheet::SetOption(Element* option, bool usable) {
    kt::Button* button = ButtonOf(option);
    Paint(button, usable ? activeColorCode : nonActiveColorCode);
    Tappable(button, usable);
}

void AssetSheet::SetHouseText(const std::string& text) {
    if (building.houseBtnObj)
        if (auto* label = building.houseBtnObj->FindDeep("Count")) label->Get<kt::Text>()->Set(text);
}

void AssetSheet::ShowMark(Element* mark) {
    Show(building.houseBox, mark == building.houseBox);
    Show(building.hotelBox, mark == building.hotelBox);
    Show(building.mortgageBox, mark == building.mortgageBox);
}

void AssetSheet::PropertySelected() { SelectProperty(engine().currentSelection.get()); }

void AssetSheet::SelectProperty(Element* tapped) {
    audioManager->NextPreviousPressed();
    PropertyFlow* entry = tapped ? tapped->Get<PropertyFlow>() : nullptr;
    if (!entry) return;
    activeProperty = tapped;
    activeEntry = entry;
    // The heading names the entry as the list does, and follows the language as it does.
    if (building.deedName) {
        Element* label = tapped->FindChild("Name");
        const Bilingual* names = label ? label->Get<Bilingual>() : nullptr;
        SetBilingualText(building.deedName->element, names ? names->eng : entry->title, names ? names->bm : entry->title);
    }
    if (entry->owned) {
        MarkAnswer(building.propertyYesBtn, kGreen, true);
        MarkAnswer(building.propertyNoBtn, kWhite, false);
        if (!entry->noProperty) {
            SetOption(building.houseBtnObj, true);
            SetOption(building.hotelBtnObj, true);
        }
        SetOption(building.mortgageBtnObj, true);
        if (entry->mortgage) {
            Show(building.mortgageBox, true);
            Tappable(ButtonOf(building.mortgageBtnObj), false);
        } else if (entry->hotel) {
            Show(building.hotelBox, true);
            Tappable(ButtonOf(building.hotelBtnObj), false);
        } else if (entry->house) {
            Show(building.houseBox, true);
            Tappable(ButtonOf(building.houseBtnObj), false);
            houseAmount = entry->houseAmount;
            SetHouseText(std::to_string(houseAmount));
            Tappable(building.houseAddBtn, true);
            Tappable(building.houseRemoveBtn, true);
        }
    } else {
        MarkAnswer(building.propertyNoBtn, kRed, true);
        MarkAnswer(building.propertyYesBtn, kWhite, false);
    }
    Show(building.buildingPanel, true);
}

void AssetSheet::Owned(const std::string& own) {
    audioManager->NextPreviousPressed();
    if (!activeEntry) return;
    const bool yes = own == "yes";
    if (!activeEntry->noProperty) {
        SetOption(building.houseBtnObj, yes);
        SetOption(building.hotelBtnObj, yes);
    }
    SetOption(building.mortgageBtnObj, yes);
    const int position = activeEntry->index;
    if (!yes) {
        Tappable(building.houseAddBtn, false);
        Tappable(building.houseRemoveBtn, false);
        SetHouseText("1");
        MarkAnswer(building.propertyYesBtn, kWhite, false);
        MarkAnswer(building.propertyNoBtn, kRed, true);
        ShowMark(nullptr);
        houseAmount = 1;
        if (tally) tally->Release(activeEntry->title);
        activeEntry->Reset();
    } else {
        activeEntry->PropertyOwned();
        MarkAnswer(building.propertyYesBtn, kGreen, true);
        MarkAnswer(building.propertyNoBtn, kWhite, false);
        if (tally)
            tally->Claim(activeEntry->title, player, position,
                         {activeEntry->propertyValue, activeEntry->houseValue, activeEntry->hotelValue});
    }
    CountTitles();
}

void AssetSheet::HousePressed() {
    sounds.normalButtonPress->Play();
    if (!activeEntry) return;
    activeEntry->HouseOwned(houseIconSpr);
    Hold(TakenTitle::Holding::Houses, activeEntry->houseAmount);
    ShowMark(building.houseBox);
    SwitchOn(building.houseBtnObj, false);
    SwitchOn(building.hotelBtnObj, true);
    SwitchOn(building.mortgageBtnObj, true);
    Tappable(building.houseAddBtn, true);
    Tappable(building.houseRemoveBtn, true);
}

void AssetSheet::HouseAdjusted(int val) {
    sounds.normalButtonPress->Play();
    houseAmount += val;
    if (houseAmount < 1)
        houseAmount = 1;
    else if (houseAmount > 4)
        houseAmount = 4;
    else if (activeEntry) {
        activeEntry->HouseAdded(val);
        Hold(TakenTitle::Holding::Houses, activeEntry->houseAmount);
    }
    SetHouseText(std::to_string(houseAmount));
}

void AssetSheet::HotelPressed() {
    sounds.normalButtonPress->Play();
    if (!activeEntry) return;
    houseAmount = 1;
    activeEntry->HasMortgageHotel(hotelIconSpr, false, true);
    Hold(TakenTitle::Holding::Hotel, 0);
    ShowMark(building.hotelBox);
    SetHouseText("1");
    SwitchOn(building.hotelBtnObj, false);
    SwitchOn(building.houseBtnObj, true);
    SwitchOn(building.mortgageBtnObj, true);
    Tappable(building.houseAddBtn, false);
    Tappable(building.houseRemoveBtn, false);
}

void AssetSheet::MortgagePressed() {
    sounds.normalButtonPress->Play();
    if (!activeEntry) return;
    houseAmount = 1;
    activeEntry->HasMortgageHotel(mortgageIconSpr, true, false);
    Hold(TakenTitle::Holding::Mortgage, 0);
    ShowMark(building.mortgageBox);
    SetHouseText("1");
    SwitchOn(building.mortgageBtnObj, false);
    SwitchOn(building.houseBtnObj, activeEntry->noProperty);
    SwitchOn(building.hotelBtnObj, activeEntry->noProperty);
    Tappable(building.houseAddBtn, false);
    Tappable(building.houseRemoveBtn, false);
}

void AssetSheet::Hold(TakenTitle::Holding holding, int houses) {
    if (tally && activeEntry) tally->Hold(activeEntry->index, holding, houses);
    CountTitles();
}

void AssetSheet::CountTitles() {
    if (!tally) return;
    const EndGameTally::Holdings held = tally->HoldingsOf(player);
    totalTD = held.titles;
    totalMG = held.mortgaged;
}

void AssetSheet::BuildingPanelClosed() {
    sounds.nextPreviousButtonPress->Play();
    houseAmount = 1;
    for (Element* option : {building.houseBtnObj, building.hotelBtnObj, building.mortgageBtnObj}) {
        SetOption(option, false);
        SwitchOn(option, true);
    }
    SetHouseText("1");
    Tappable(building.houseAddBtn, false);
    Tappable(building.houseRemoveBtn, false);
    // The amounts follow once the panel closes; the counts as each answer is given.
    if (tally) {
        const EndGameTally::Holdings held = tally->HoldingsOf(player);
        totalTDAmount = held.titlesValue;
        totalMortgageAmount = held.mortgageValue;
    }
    WriteTotals();
    for (kt::Button* answer : {building.propertyYesBtn, building.propertyNoBtn}) {
        MarkAnswer(answer, kWhite, false);
        Tappable(answer, false);
    }
    ShowMark(nullptr);
    Show(building.buildingPanel, false);
    changed.Emit({});
}

void AssetSheet::WriteTotals() {
    if (footer.totalTDText) ShowFilled(footer.totalTDText->element, TextId::SheetOwned, std::to_string(totalTD));
    if (footer.totalTDAmountText) footer.totalTDAmountText->Set("RM" + GroupThousands(totalTDAmount));
    if (footer.totalMGText) ShowFilled(footer.totalMGText->element, TextId::SheetMortgaged, std::to_string(totalMG));
    if (footer.totalMortgageAmountText) footer.totalMortgageAmountText->Set("RM" + GroupThousands(totalMortgageAmount));
}

void AssetSheet::FinishedInput() {
    audioManager->cashRegister->Play();
    finished.Emit({totalCashAmount, totalTDAmount, totalMortgageAmount});
    element->SetActive(false);
    changed.Emit({});
}
