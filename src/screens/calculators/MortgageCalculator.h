#pragma once
// The mortgage and sale calculator of one title-deed panel. The user chooses a
// land of the group, then mortgages it or sells its buildings back to the bank
// at half of today's price; each transaction becomes an entry of the
// calculation (CalculationMode.calculationModel) and a check in the list. The
// calculation outlives the panel: a panel that opens in calculation mode shows
// every earlier entry again.
//
// The panel template sets the element fields; Awake finds the long-lived
// components and makes this the screen's newest calculator; Start runs after
// the panel's own Start, which has computed the values the calculator reads.
#include <array>
#include <string>
#include <vector>

#include "../../base/Color.h"
#include "../../engine/Component.h"
#include "../../base/Geometry.h"
#include "../../game/Calculation.h"
#include "../../game/TitleDeedFigures.h"
#include "../../game/TitleDeedLands.h"

namespace kt {
class Button;
class Element;
class Image;
class Text;
}  // namespace kt

class AudioManager;
class CalculationMode;
class PrefabManager;
class PrefsManager;

// The title deed a calculator works on, as its panel gives it before the calculator starts.
struct CalculatorDeed {
    TitleDeedFigures figures;        // under the condition at opening
    std::vector<std::string> names;  // the group's lands, as the land bar names them
    std::vector<int> lands;          // and their card indexes
    kt::Color32 color{255, 255, 255, 255};
    kt::Color32 ink{0, 0, 0, 255};                         // of the text on that colour
    const std::vector<TitleDeedLands>* edition = nullptr;  // every land, for the colours of earlier checks
};

class MortgageCalculator : public kt::Component {
public:
    // Transaction kinds, in the order of the panel's buttons.
    enum Kind {
        kMortgage = Calculation::kMortgage,
        kSellHouse1 = Calculation::kSellHouse1,
        kSellHouse2 = Calculation::kSellHouse2,
        kSellHouse3 = Calculation::kSellHouse3,
        kSellHouse4 = Calculation::kSellHouse4,
        kSellHotel = Calculation::kSellHotel,
        kKindCount = Calculation::kKindCount
    };
    // An entry of the calculation: card index of the land, kind, amount in RM.
    enum Field { kCity = Calculation::kLand, kButton = Calculation::kKind, kAmount = Calculation::kAmount };

    CalculatorDeed deed;
    // The amounts on the panel: the total and one per transaction kind.
    struct Labels {
        kt::Text* finalTotal = nullptr;
        kt::Text* mortgage = nullptr;
        kt::Text* sellHouse1 = nullptr;
        kt::Text* sellHouse2 = nullptr;
        kt::Text* sellHouse3 = nullptr;
        kt::Text* sellHouse4 = nullptr;
        kt::Text* sellHotel = nullptr;
    } labels;
    // The section's parts, as the template builds them.
    struct Parts {
        kt::Element* cityNameParent = nullptr;                      // the land bar
        std::array<kt::Element*, kKindCount> transactionButtons{};  // by kind
        kt::Element* mortgageBarrier = nullptr;
        kt::Element* sellBarrier = nullptr;
        kt::Element* buttonContentParent = nullptr;  // the checks
        kt::Element* reminderParent = nullptr;       // the rent reminder of the drop-down
        kt::Element* animationParent = nullptr;
        kt::Image* tdColor = nullptr;
    } parts;
    int activeCityIndex = 0;
    int hotelValue = 0;
    int houseValue = 0;
    int mortgageValue = 0;
    kt::Button* exitButton = nullptr;
    kt::Button* nextButton = nullptr;
    kt::Element* activeCityObj = nullptr;
    std::vector<std::string> shortForms;
    std::vector<int> finalValues;
    static constexpr kt::Color32 invisible{0, 0, 0, 0};
    static constexpr kt::Color32 visibleFull{255, 255, 255, 255};
    static constexpr kt::Color32 visiblePartial{255, 255, 255, 100};
    // Text-shadow offsets with y pointing up, as the shadows are drawn below right.
    static constexpr kt::Vec2 fullShadow{7, -7};
    static constexpr kt::Vec2 halfShadow{3, -3};

    void Awake() override;
    void Start() override;

    void FetchValues();
    void DisplayValues();
    void CheckOngoingCalc();
    // A tap on the button of land `land` (its card index).
    void CityPressed(int land);
    void ResetPressed();
    void ShowPressed(int index);
    // Rounds as the calculation does and keeps the result in finalValues.
    int RoundOff(int input);
    void AddToCalculation(int add);
    void InstantiateCheck(int add);
    void RemoveFromCalculation(int city, int kind, kt::Element* destroy);
    // The calculation's total on the panel.
    void ShowTotal();
    void NextPressed();
    void ExitPressed();

    // The amount of transaction `kind` before rounding.
    static int RawAmount(int kind, int mortgageValue, int houseValue, int hotelValue);
    // The highlight of transaction button `kind`.
    void PaintHighlight(int kind, kt::Color32 color);
    // The barrier that guards `kind`: the mortgage barrier or the sale barrier (may be none).
    kt::Element* BarrierFor(int kind) const;
    // Takes a check off the list.
    void DropCheck(kt::Element* check);

private:
    AudioManager* audioManager = nullptr;
    PrefabManager* prefabManager = nullptr;
    CalculationMode* calculationMode = nullptr;
    PrefsManager* prefsManager = nullptr;
    bool GuideRuns() const;
    Calculation& Model() const;
    void FillReminder();
    void StyleCityButton(kt::Element* button, bool chosen);
    // The checks' holder is as tall as its rows, so that the list scrolls over them.
    void FitChecks();
    kt::Element* AddCheck(kt::Color32 background, kt::Color32 text, int amount, const std::string& shortForm, int kind);
    const std::string& ShortForm(int city) const;
    // What calculation mode asks of the calculator on show.
    void HearMode();
    void TakeOffEarlierCheck(int city, int kind, kt::Element* check);
    std::vector<kt::Connection> modeHeard_;
};
