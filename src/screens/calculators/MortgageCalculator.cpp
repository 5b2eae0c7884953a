/*
 * Prices the six transactions for one group of lands, lets the user enter them for a chosen land,
 * and keeps buttons, barriers, checks and total in step with the calculation. Start rounds the
 * amounts into finalValues, where the position is the transaction kind; a tap on a land sets
 * activeCityIndex, and AddToCalculation joins that land with a kind to make an entry. Entries and
 * total are held through the SceneLoader, so the panel only mirrors them: highlights and barriers
 * follow the chosen land, while the checks can also cover other lands. A tap on a check goes to
 * the SceneLoader, and RemoveFromCalculation takes back the entry with its marks.
 */
#include "MortgageCalculator.h"

#include <array>

#include "../kit/EditionCatalog.h"
#include "../economy/TitleDeedPanel.h"
#include "../economy/WheelSide.h"
#include "../../game/PriceRule.h"
#include "../../engine/Button.h"
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/GridLayout.h"
#include "../../engine/Image.h"
#include "../../engine/Text.h"
#include "../prefs/PrefsManager.h"
#include "../kit/AudioManager.h"
#include "../kit/Bilingual.h"
#include "../kit/PrefabManager.h"
#include "../shell/SceneLoader.h"
#include "../shell/UIManager.h"
#include "templates/CheckButton.h"

using namespace kt;

namespace {

void Show(Element* e, bool on) {
    if (e) e->SetActive(on);
}

constexpr Color32 kBlack{0, 0, 0, 255};

}  // namespace

void MortgageCalculator::Awake() {
    engine().Fill(audioManager, jsonLoad, prefabManager, sceneLoader, uiManager, prefsManager);
    if (sceneLoader) sceneLoader->mortCalc = this;
}

// FetchValues has to run first, since the amounts are worked out from the three fields it fills.
// Entries made earlier are not listed here; CheckOngoingCalc does that.
void MortgageCalculator::Start() {
    FetchValues();
    DisplayValues();
}

int MortgageCalculator::RawAmount(int kind, int mortgageValue, int houseValue, int hotelValue) {
    return Calculation::RawAmount(kind, mortgageValue, houseValue, hotelValue);
}

void MortgageCalculator::FetchValues() {
    const TitleDeedFigures& figures = prefabLoad->figures;
    mortgageValue = figures.mortgage;
    houseValue = figures.houseCost;
    // Unlike houseValue, this is already multiplied when RawAmount receives it: a deed with a
    // hotel cost of 100 gives 500.
    hotelValue = 5 * figures.hotelCost;
}

void MortgageCalculator::DisplayValues() {
    // RoundOff appends one amount per turn of the loop below, so the list must start empty for
    // finalValues[kind] to match its kind. The labels stand in the same order; a missing label is
    // skipped, but its amount is still kept.
    finalValues.clear();
    const std::array<Text*, kKindCount> labels = {mortgage, sellHouse1, sellHouse2, sellHouse3, sellHouse4, sellHotel};
    for (int kind = 0; kind < kKindCount; ++kind) {
        const int amount = RoundOff(RawAmount(kind, mortgageValue, houseValue, hotelValue));
        if (labels[kind]) labels[kind]->Set(std::to_string(amount));
    }
    const auto& names = prefabLoad->townNameList;
    const auto& indexes = prefabLoad->townIndexList;
    engine().Log("TownNameList Count at MortCalc: " + std::to_string(names.size()));
    // Names and card indexes are parallel lists, and the shorter one ends the loop. Each button's
    // listener holds its own copy of the card index, which later becomes activeCityIndex.
    for (size_t i = 0; i < names.size() && i < indexes.size(); ++i) {
        Element* button = engine().Instantiate(prefabManager->cityName, cityNameParent);
        if (!button) continue;
        button->name = std::to_string(indexes[i]);
        if (auto* label = button->GetInChildren<Text>()) label->Set(names[i]);
        StyleCityButton(button, false);
        button->Get<Button>()->AddListener([this, land = indexes[i]] { CityPressed(land); });
    }
    if (names.size() > 3)
        if (auto* grid = cityNameParent->Get<GridLayout>()) {
            // Splits the height left over evenly: in a bar 100 high, cells of 60 leave 40, so the
            // top padding is 20.
            grid->cellSize = Vec2(250, 60);
            // The one row stays in the middle of the bar, its names on one line.
            grid->padding.y = (cityNameParent->Layout().size.y - grid->cellSize.y) / 2;
            for (int i = 0; i < cityNameParent->ChildCount(); ++i)
                if (auto* label = cityNameParent->Child(i)->GetInChildren<Text>()) label->SetSize(40);
        }
    if (tdColor) tdColor->SetColor(prefabLoad->landColor);
    // No land is chosen yet, so both groups of transaction buttons start out covered; the first
    // tap on a land lifts the barriers.
    Show(mortgageBarrier, true);
    Show(sellBarrier, true);
    FillReminder();
}

void MortgageCalculator::FillReminder() {
    if (!reminderParent) return;
    if (Element* opener = reminderParent->Parent()->FindChild("OpenDropdown"))
        if (auto* label = opener->GetInChildren<Text>()) ShowText(label->element, TextId::CalcRent);
    // The figure's enum number is also the row's name, "Rent" plus that number, so renumbering the
    // enum or renaming rows breaks the match. Rows the template lacks are skipped.
    for (int key = static_cast<int>(TitleDeedFigures::Figure::OneLandRent);
         key <= static_cast<int>(TitleDeedFigures::Figure::HotelRent); ++key)
        if (Element* row = reminderParent->FindDeep("Rent" + std::to_string(key)))
            row->Get<Text>()->Set(std::to_string(prefabLoad->figures.Value(static_cast<TitleDeedFigures::Figure>(key))));
}

// The image colour is more than decoration: CityPressed finds the previously chosen button by its
// visibleFull colour. A chosen button gets black letters and the smaller shadow offset, the others
// the group's text colour and the larger one.
void MortgageCalculator::StyleCityButton(Element* button, bool chosen) {
    button->Get<Image>()->SetColor(chosen ? visibleFull : invisible);
    if (auto* label = button->GetInChildren<Text>()) {
        const Color32 ink = chosen ? kBlack : prefabLoad->textColor;
        label->SetColor(ink);
        // A light shadow under dark letters, a dark one under light letters.
        const bool dark = ink.r + ink.g + ink.b < 3 * 128;
        // The offsets are stored with y up, hence the sign change in the call: (7, -7) is passed
        // as 7, 7. The threshold above is the channel sum 384, so an ink of 200, 100, 80 (380)
        // counts as dark and gets the light shadow.
        const Vec2 shadow = chosen ? halfShadow : fullShadow;
        label->SetShadow(shadow.x, -shadow.y, dark ? Color32(255, 255, 255, 110) : Color32(0, 0, 0, 110));
    }
}

// Has a side effect besides the result: an extra call outside DisplayValues would append an amount
// that belongs to no kind.
int MortgageCalculator::RoundOff(int input) {
    const int result = Calculation::RoundOff(input);
    finalValues.push_back(result);
    return result;
}

bool MortgageCalculator::GuideRuns() const { return prefsManager->firstTimeMortgage; }

void MortgageCalculator::CityPressed(int land) {
    audioManager->NextPreviousPressed();
    // The listener supplies the land, but the button to restyle comes from the engine's current
    // selection. Without a selection nothing changes, and a second tap on the chosen land keeps
    // its marks as they are.
    Element* tapped = engine().currentSelection.get();
    if (tapped == activeCityObj) {
        engine().Log("Do nothing");
    } else if (tapped) {
        ResetPressed();
        activeCityIndex = land;
        activeCityObj = tapped;
        // The old button must be reset before the new one is styled, or this search could stop at
        // the new one. One match is enough, because only one button wears visibleFull at a time.
        for (int i = 0; i < cityNameParent->ChildCount(); ++i) {
            Element* city = cityNameParent->Child(i);
            if (city->Get<Image>()->GetColor() == visibleFull) {
                StyleCityButton(city, false);
                break;
            }
        }
        StyleCityButton(tapped, true);
        ShowPressed(activeCityIndex);
    }
    if (GuideRuns()) sceneLoader->CalcWizNext();
}

void MortgageCalculator::PaintHighlight(int kind, Color32 color) {
    if (Element* button = buttonParent->Child(kind))
        if (Element* highlight = button->FindChild("Highlight")) highlight->Get<Image>()->SetColor(color);
}

// The five sale kinds share one barrier, so an entry for any one of them covers all the sale
// buttons of that land.
Element* MortgageCalculator::BarrierFor(int kind) const { return kind == kMortgage ? mortgageBarrier : sellBarrier; }

void MortgageCalculator::ResetPressed() {
    for (int kind = 0; kind < kKindCount; ++kind) PaintHighlight(kind, invisible);
    Show(mortgageBarrier, false);
    Show(sellBarrier, false);
}

// Rebuilds the barriers from the land's entries. Highlights are only added here, so ResetPressed
// has to clear those of the previous land first. A land with just a mortgage entry gets that
// highlight and the mortgage barrier, and its sales stay open.
void MortgageCalculator::ShowPressed(int index) {
    Show(mortgageBarrier, false);
    Show(sellBarrier, false);
    for (const Calculation::Entry& entry : sceneLoader->calculationModel.EntriesOf(index)) {
        PaintHighlight(entry[kButton], visiblePartial);
        Show(BarrierFor(entry[kButton]), true);
    }
}

void MortgageCalculator::AddToCalculation(int add) {
    // The barriers stand until a land is chosen and over what it already has;
    // this holds without them too.
    Calculation& calc = sceneLoader->calculationModel;
    // The size test keeps finalValues[add] within range, also when DisplayValues has not filled
    // the list yet.
    if (!calc.Allows(activeCityIndex, add) || add >= static_cast<int>(finalValues.size())) return;
    audioManager->NextPreviousPressed();
    Show(BarrierFor(add), true);
    PaintHighlight(add, visiblePartial);
    InstantiateCheck(add);
    // Emptiness is tested before Add, so the button is disabled by the first entry only;
    // RemoveFromCalculation enables it again.
    if (calc.Empty() && sceneLoader->mortgageButton) sceneLoader->mortgageButton->SetInteractable(false);
    calc.Add(activeCityIndex, add, finalValues[add]);
    ShowTotal();
    if (GuideRuns()) sceneLoader->CalcWizNext();
}

// Card indexes count from 1: city 1 reads shortForms[0]. Anything outside the list yields an empty
// text, held in a static because the result is a reference.
const std::string& MortgageCalculator::ShortForm(int city) const {
    static const std::string none;
    return city >= 1 && city <= static_cast<int>(shortForms.size()) ? shortForms[city - 1] : none;
}

Element* MortgageCalculator::AddCheck(Color32 background, Color32 text, int amount, const std::string& shortForm,
                                      int kind) {
    Element* check = engine().Instantiate(prefabManager->checkButton, buttonContentParent);
    if (!check) return nullptr;
    check->Get<Image>()->SetColor(background);
    for (int i = 0; i < 2; ++i) {
        auto* label = check->Child(i)->Get<Text>();
        label->Set(i == 0 ? std::to_string(amount) : shortForm);
        label->SetColor(text);
    }
    // Relies on the template's child order: 0 amount, 1 short form, 2 house mark, 3 hotel mark.
    // The sale kinds for houses are numbered by house count, so kSellHouse3 writes "3". A mortgage
    // shows neither mark.
    if (kind >= kSellHouse1 && kind <= kSellHouse4) {
        check->Child(2)->SetActive(true);
        CheckHouseCount(check)->Get<Text>()->Set(std::to_string(kind));
    }
    if (kind == kSellHotel) check->Child(3)->SetActive(true);
    FitChecks();
    return check;
}

void MortgageCalculator::InstantiateCheck(int add) {
    const int amount = finalValues[add];
    engine().Log("ActiveCityIndex: " + std::to_string(activeCityIndex - 1));
    engine().Log("ShortForm: " + ShortForm(activeCityIndex));
    Element* check = AddCheck(prefabLoad->landColor, prefabLoad->textColor, amount, ShortForm(activeCityIndex), add);
    if (!check) return;
    SceneLoader* scene = sceneLoader;
    // The land is copied because activeCityIndex moves on with the next tap, while this check must
    // go on naming the land it was made for.
    const int city = activeCityIndex;
    check->Get<Button>()->AddListener([scene, city, add] { scene->CheckRemoval(city, add); });
    // Puts the newest check at the top of the list.
    check->SetAsFirstSibling();
}

void MortgageCalculator::ShowTotal() {
    if (!finalTotal) return;
    ShowFilled(finalTotal->element, TextId::CalcTotal, std::to_string(sceneLoader->calculationTotal));
}

void MortgageCalculator::RemoveFromCalculation(int city, int kind, Element* destroy) {
    audioManager->NextPreviousPressed();
    // Only the land on show has its buttons here: another land of the group
    // keeps its entry, its highlight and its barrier.
    if (city == activeCityIndex) {
        PaintHighlight(kind, invisible);
        Show(BarrierFor(kind), false);
    }
    // The entry goes before the total is shown and before the emptiness test below. While the
    // guide runs, removing the last entry advances the guide and leaves the mortgage button
    // disabled.
    sceneLoader->calculationModel.Remove(city, kind);
    ShowTotal();
    DropCheck(destroy);
    sceneLoader->ClearRemovalDialog();
    if (GuideRuns())
        sceneLoader->CalcWizNext();
    else if (sceneLoader->calculationModel.Empty() && sceneLoader->mortgageButton)
        sceneLoader->mortgageButton->SetInteractable(true);
}

void MortgageCalculator::CheckOngoingCalc() {
    ShowTotal();
    const auto& track = sceneLoader->calculationModel.Entries();
    SceneLoader* scene = sceneLoader;
    // Goes from the last entry to the first, in keeping with InstantiateCheck, which puts each new
    // check on top.
    for (auto it = track.rbegin(); it != track.rend(); ++it) {
        const int city = (*it)[kCity], button = (*it)[kButton], amount = (*it)[kAmount];
        Color32 background = prefabLoad->landColor, text = prefabLoad->textColor;
        // An entry may belong to another group, so its colours come from its own deed, at card
        // index minus 1. The panel's colours serve only when the index is outside the list.
        if (city >= 1 && city <= static_cast<int>(jsonLoad->LoadList.size())) {
            const TitleDeedLands& deed = jsonLoad->LoadList[city - 1];
            background = deed.tdColor;
            text = ToColor32(deed.textColor);
        }
        Element* check = AddCheck(background, text, amount, ShortForm(city), button);
        if (check)
            check->Get<Button>()->AddListener(
                [scene, city, button] { scene->SeparateCheckRemoval(city, button); });
    }
}

void MortgageCalculator::DropCheck(Element* check) {
    if (!check) return;
    // Hidden at once, so that the list closes up before the check is gone.
    check->SetActive(false);
    engine().Destroy(check);
    FitChecks();
}

// Must run after each change to the list. Only active checks count, which is why DropCheck hides a
// check before it calls this.
void MortgageCalculator::FitChecks() {
    int shown = 0;
    for (int i = 0; i < buttonContentParent->ChildCount(); ++i) shown += buttonContentParent->Child(i)->ActiveSelf();
    auto* grid = buttonContentParent->Get<GridLayout>();
    const int columns = grid && grid->columns > 0 ? grid->columns : 1;
    // Rounds up to whole rows, and the last row has no spacing below it: 5 checks in 2 columns
    // make 3 rows, and with cells of 50 and spacing of 10 the height is 3 * 60 - 10 = 170. An
    // empty list gets height 0.
    const int rows = (shown + columns - 1) / columns;
    const float cell = grid ? grid->cellSize.y + grid->spacing.y : kCheckH;
    buttonContentParent->SetSize(Vec2(0, rows > 0 ? rows * cell - (grid ? grid->spacing.y : 0) : 0));
}

// Closes the panel but leaves the entries and the calculation flag as they are, so the calculation
// can go on with another panel; ExitPressed is the way that ends it.
void MortgageCalculator::NextPressed() {
    audioManager->NextPreviousPressed();
    engine().Log("Total: " + std::to_string(sceneLoader->calculationTotal));
    if (Element* news = sceneLoader->wheel ? sceneLoader->wheel->newsUpdate.get() : nullptr) news->SetSiblingIndex(1);
    sceneLoader->ExitTitleDeed();
    if (GuideRuns()) sceneLoader->CalcWizNext();
}

void MortgageCalculator::ExitPressed() {
    audioManager->NextPreviousPressed();
    sceneLoader->ResetCircle();
    sceneLoader->RestartActionCard();
    if (sceneLoader->mortgageButton) sceneLoader->mortgageButton->SetInteractable(true);
    // Takes the screen out of calculation mode, which NextPressed does not do.
    sceneLoader->calculation = false;
    if (Element* news = sceneLoader->wheel ? sceneLoader->wheel->newsUpdate.get() : nullptr) news->SetSiblingIndex(1);
    sceneLoader->ExitTitleDeed();
    if (GuideRuns()) sceneLoader->FinishCalcWiz();
    // The history notes a calculation that held anything; the kept game hears of it either way.
    sceneLoader->calculationModel.End();
}
