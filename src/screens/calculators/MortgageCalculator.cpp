#include "MortgageCalculator.h"

#include <array>

#include "../../game/MoneyText.h"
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
#include "CalculationMode.h"
#include "templates/CheckButton.h"

using namespace kt;

namespace {

void Show(Element* e, bool on) {
    if (e) e->SetActive(on);
}

constexpr Color32 kBlack{0, 0, 0, 255};

}  // namespace

void MortgageCalculator::Awake() {
    engine().Fill(audioManager, prefabManager, calculationMode, prefsManager);
    if (!calculationMode) return;
    calculationMode->mortCalc = this;
    HearMode();
}

// Only the newest calculator, the one on show, answers.
void MortgageCalculator::HearMode() {
    CalculationMode* mode = calculationMode;
    modeHeard_.push_back(mode->removalConfirmed.Connect([this, mode](const RemovalConfirmed& e) {
        if (mode->mortCalc.get() != this) return;
        if (e.earlier)
            TakeOffEarlierCheck(e.land, e.kind, e.check);
        else
            RemoveFromCalculation(e.land, e.kind, e.check);
    }));
    modeHeard_.push_back(mode->guideTurned.Connect([this, mode](const GuideTurned& e) {
        if (e.page == 3 && nextButton && mode->mortCalc.get() == this) mode->MoveIntoCalcWizard(nextButton->element, 3);
    }));
}

void MortgageCalculator::TakeOffEarlierCheck(int city, int kind, Element* check) {
    // Only the land on show has its buttons here: another land of the group
    // keeps its entry, its highlight and its barrier.
    if (city == activeCityIndex) {
        PaintHighlight(kind, invisible);
        Show(BarrierFor(kind), false);
    }
    ShowTotal();
    DropCheck(check);
}

void MortgageCalculator::Start() {
    FetchValues();
    DisplayValues();
}

int MortgageCalculator::RawAmount(int kind, int mortgageValue, int houseValue, int hotelValue) {
    return Calculation::RawAmount(kind, mortgageValue, houseValue, hotelValue);
}

void MortgageCalculator::FetchValues() {
    const TitleDeedFigures& figures = deed.figures;
    mortgageValue = figures.mortgage;
    houseValue = figures.houseCost;
    hotelValue = 5 * figures.hotelCost;
}

void MortgageCalculator::DisplayValues() {
    finalValues.clear();
    const std::array<Text*, kKindCount> amounts = {labels.mortgage,   labels.sellHouse1, labels.sellHouse2,
                                                   labels.sellHouse3, labels.sellHouse4, labels.sellHotel};
    for (int kind = 0; kind < kKindCount; ++kind) {
        const int amount = RoundOff(RawAmount(kind, mortgageValue, houseValue, hotelValue));
        if (amounts[kind]) amounts[kind]->Set(GroupThousands(amount));
    }
    const auto& names = deed.names;
    const auto& indexes = deed.lands;
    engine().Log("TownNameList Count at MortCalc: " + std::to_string(names.size()));
    for (size_t i = 0; i < names.size() && i < indexes.size(); ++i) {
        Element* button = engine().Instantiate(prefabManager->cityName, parts.cityNameParent);
        if (!button) continue;
        button->name = std::to_string(indexes[i]);
        if (auto* label = button->GetInChildren<Text>()) label->Set(names[i]);
        StyleCityButton(button, false);
        button->Get<Button>()->AddListener([this, land = indexes[i]] { CityPressed(land); });
    }
    if (names.size() > 3)
        if (auto* grid = parts.cityNameParent->Get<GridLayout>()) {
            grid->cellSize = Vec2(250, 60);
            // The one row stays in the middle of the bar, its names on one line.
            grid->padding.y = (parts.cityNameParent->Layout().size.y - grid->cellSize.y) / 2;
            for (int i = 0; i < parts.cityNameParent->ChildCount(); ++i)
                if (auto* label = parts.cityNameParent->Child(i)->GetInChildren<Text>()) label->SetSize(40);
        }
    if (parts.tdColor) parts.tdColor->SetColor(deed.color);
    Show(parts.mortgageBarrier, true);
    Show(parts.sellBarrier, true);
    FillReminder();
}

void MortgageCalculator::FillReminder() {
    if (!parts.reminderParent) return;
    if (Element* opener = parts.reminderParent->Parent()->FindChild("OpenDropdown"))
        if (auto* label = opener->GetInChildren<Text>()) ShowText(label->element, TextId::CalcRent);
    for (int key = static_cast<int>(TitleDeedFigures::Figure::OneLandRent);
         key <= static_cast<int>(TitleDeedFigures::Figure::HotelRent); ++key)
        if (Element* row = parts.reminderParent->FindDeep("Rent" + std::to_string(key)))
            row->Get<Text>()->Set(GroupThousands(deed.figures.Value(static_cast<TitleDeedFigures::Figure>(key))));
}

void MortgageCalculator::StyleCityButton(Element* button, bool chosen) {
    button->Get<Image>()->SetColor(chosen ? visibleFull : invisible);
    if (auto* label = button->GetInChildren<Text>()) {
        const Color32 ink = chosen ? kBlack : deed.ink;
        label->SetColor(ink);
        // A light shadow under dark letters, a dark one under light letters.
        const bool dark = ink.r + ink.g + ink.b < 3 * 128;
        const Vec2 shadow = chosen ? halfShadow : fullShadow;
        label->SetShadow(shadow.x, -shadow.y, dark ? Color32(255, 255, 255, 110) : Color32(0, 0, 0, 110));
    }
}

int MortgageCalculator::RoundOff(int input) {
    const int result = Calculation::RoundOff(input);
    finalValues.push_back(result);
    return result;
}

bool MortgageCalculator::GuideRuns() const { return prefsManager->firstTimeMortgage; }

Calculation& MortgageCalculator::Model() const { return calculationMode->calculationModel; }

void MortgageCalculator::CityPressed(int land) {
    audioManager->NextPreviousPressed();
    Element* tapped = engine().currentSelection.get();
    if (tapped == activeCityObj) {
        engine().Log("Do nothing");
    } else if (tapped) {
        ResetPressed();
        activeCityIndex = land;
        if (Element* before = activeCityObj) StyleCityButton(before, false);
        activeCityObj = tapped;
        StyleCityButton(tapped, true);
        ShowPressed(activeCityIndex);
    }
    if (GuideRuns()) calculationMode->CalcWizNext();
}

void MortgageCalculator::PaintHighlight(int kind, Color32 color) {
    if (Element* button = kind >= 0 && kind < kKindCount ? parts.transactionButtons[kind] : nullptr)
        if (Element* highlight = button->FindChild("Highlight")) highlight->Get<Image>()->SetColor(color);
}

Element* MortgageCalculator::BarrierFor(int kind) const {
    return kind == kMortgage ? parts.mortgageBarrier : parts.sellBarrier;
}

void MortgageCalculator::ResetPressed() {
    for (int kind = 0; kind < kKindCount; ++kind) PaintHighlight(kind, invisible);
    Show(parts.mortgageBarrier, false);
    Show(parts.sellBarrier, false);
}

void MortgageCalculator::ShowPressed(int index) {
    Show(parts.mortgageBarrier, false);
    Show(parts.sellBarrier, false);
    for (const Calculation::Entry& entry : calculationMode->calculationModel.EntriesOf(index)) {
        PaintHighlight(entry[kButton], visiblePartial);
        Show(BarrierFor(entry[kButton]), true);
    }
}

void MortgageCalculator::AddToCalculation(int add) {
    // The barriers stand until a land is chosen and over what it already has;
    // this holds without them too.
    Calculation& calc = Model();
    if (!calc.Allows(activeCityIndex, add) || add >= static_cast<int>(finalValues.size())) return;
    audioManager->NextPreviousPressed();
    Show(BarrierFor(add), true);
    PaintHighlight(add, visiblePartial);
    InstantiateCheck(add);
    if (calc.Empty() && calculationMode->mortgageButton) calculationMode->mortgageButton->SetInteractable(false);
    calc.Add(activeCityIndex, add, finalValues[add]);
    ShowTotal();
    if (GuideRuns()) calculationMode->CalcWizNext();
}

const std::string& MortgageCalculator::ShortForm(int city) const {
    static const std::string none;
    return city >= 1 && city <= static_cast<int>(shortForms.size()) ? shortForms[city - 1] : none;
}

Element* MortgageCalculator::AddCheck(Color32 background, Color32 text, int amount, const std::string& shortForm,
                                      int kind) {
    Element* check = engine().Instantiate(prefabManager->checkButton, parts.buttonContentParent);
    if (!check) return nullptr;
    check->Get<Image>()->SetColor(background);
    for (int i = 0; i < 2; ++i) {
        auto* label = check->Child(i)->Get<Text>();
        label->Set(i == 0 ? GroupThousands(amount) : shortForm);
        label->SetColor(text);
    }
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
    Element* check = AddCheck(deed.color, deed.ink, amount, ShortForm(activeCityIndex), add);
    if (!check) return;
    kt::Ref<CalculationMode> mode = calculationMode;
    const int city = activeCityIndex;
    check->Get<Button>()->AddListener([mode, city, add] {
        if (mode) mode->CheckRemoval(city, add);
    });
    check->SetAsFirstSibling();
}

void MortgageCalculator::ShowTotal() {
    if (!labels.finalTotal) return;
    ShowFilled(labels.finalTotal->element, TextId::CalcTotal, GroupThousands(Model().Total()));
}

void MortgageCalculator::RemoveFromCalculation(int city, int kind, Element* destroy) {
    audioManager->NextPreviousPressed();
    // Only the land on show has its buttons here: another land of the group
    // keeps its entry, its highlight and its barrier.
    if (city == activeCityIndex) {
        PaintHighlight(kind, invisible);
        Show(BarrierFor(kind), false);
    }
    Model().Remove(city, kind);
    ShowTotal();
    DropCheck(destroy);
    calculationMode->ClearRemovalDialog();
    if (GuideRuns())
        calculationMode->CalcWizNext();
    else if (Model().Empty() && calculationMode->mortgageButton)
        calculationMode->mortgageButton->SetInteractable(true);
}

void MortgageCalculator::CheckOngoingCalc() {
    ShowTotal();
    const auto& track = Model().Entries();
    kt::Ref<CalculationMode> mode = calculationMode;
    for (auto it = track.rbegin(); it != track.rend(); ++it) {
        const int city = (*it)[kCity], button = (*it)[kButton], amount = (*it)[kAmount];
        Color32 background = deed.color, text = deed.ink;
        if (deed.edition && city >= 1 && city <= static_cast<int>(deed.edition->size())) {
            const TitleDeedLands& land = (*deed.edition)[city - 1];
            background = land.tdColor;
            text = ToColor32(land.textColor);
        }
        Element* check = AddCheck(background, text, amount, ShortForm(city), button);
        if (check)
            check->Get<Button>()->AddListener(
                [mode, city, button] {
                    if (mode) mode->SeparateCheckRemoval(city, button);
                });
    }
}

void MortgageCalculator::DropCheck(Element* check) {
    if (!check) return;
    // Hidden at once, so that the list closes up before the check is gone.
    check->SetActive(false);
    engine().Destroy(check);
    FitChecks();
}

void MortgageCalculator::FitChecks() {
    int shown = 0;
    Element* checks = parts.buttonContentParent;
    for (int i = 0; i < checks->ChildCount(); ++i) shown += checks->Child(i)->ActiveSelf();
    auto* grid = checks->Get<GridLayout>();
    const int columns = grid && grid->columns > 0 ? grid->columns : 1;
    const int rows = (shown + columns - 1) / columns;
    const float cell = grid ? grid->cellSize.y + grid->spacing.y : kCheckH;
    checks->SetSize(Vec2(0, rows > 0 ? rows * cell - (grid ? grid->spacing.y : 0) : 0));
}

void MortgageCalculator::NextPressed() {
    audioManager->NextPreviousPressed();
    engine().Log("Total: " + std::to_string(Model().Total()));
    calculationMode->Leave(false);
}

void MortgageCalculator::ExitPressed() {
    audioManager->NextPreviousPressed();
    calculationMode->Leave(true);
}
