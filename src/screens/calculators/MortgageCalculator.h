#pragma once
// The mortgage and sale calculator of one title-deed panel. The user chooses a
// land of the group, then mortgages it or sells its buildings back to the bank
// at half of today's price; each transaction becomes an entry of the
// calculation (SceneLoader.calculationModel) and a check in the list. The
// calculation outlives the panel: a panel that opens in calculation mode shows
// every earlier entry again.
//
// The panel template sets the element fields; Awake finds the long-lived
// components and makes this the screen's newest calculator; Start runs after
// the panel's own Start, which has computed the values the calculator reads.
#include <string>
#include <vector>

#include "../../base/Color.h"
#include "../../engine/Component.h"
#include "../../base/Geometry.h"
#include "../../game/Calculation.h"

namespace kt {
class Button;
class Element;
class Image;
class Text;
}  // namespace kt

class AudioManager;
class EditionCatalog;
class TitleDeedPanel;
class PrefabManager;
class PrefsManager;
class SceneLoader;
class UIManager;

class MortgageCalculator : public kt::Component {
public:
    // Transaction kinds: the children of buttonParent, in this order.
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

    TitleDeedPanel* prefabLoad = nullptr;
    AudioManager* audioManager = nullptr;
    EditionCatalog* jsonLoad = nullptr;
    PrefabManager* prefabManager = nullptr;
    SceneLoader* sceneLoader = nullptr;
    UIManager* uiManager = nullptr;
    PrefsManager* prefsManager = nullptr;
    kt::Text* finalTotal = nullptr;
    kt::Text* mortgage = nullptr;
    kt::Text* sellHouse1 = nullptr;
    kt::Text* sellHouse2 = nullptr;
    kt::Text* sellHouse3 = nullptr;
    kt::Text* sellHouse4 = nullptr;
    kt::Text* sellHotel = nullptr;
    int activeCityIndex = 0;
    int hotelValue = 0;
    int houseValue = 0;
    int mortgageValue = 0;
    kt::Button* exitButton = nullptr;
    kt::Button* nextButton = nullptr;
    kt::Element* activeCityObj = nullptr;
    kt::Element* buttonContentParent = nullptr;
    kt::Element* buttonParent = nullptr;
    kt::Element* cityNameParent = nullptr;
    kt::Element* mortgageBarrier = nullptr;
    kt::Element* reminderParent = nullptr;  // the rent reminder of the drop-down
    kt::Element* sellBarrier = nullptr;
    kt::Element* animationParent = nullptr;
    kt::Image* tdColor = nullptr;
    std::vector<std::string> shortForms;
    std::vector<int> finalValues;
    static constexpr kt::Color32 invisible{0, 0, 0, 0};
    static constexpr kt::Color32 visibleFull{255, 255, 255, 255};
    static constexpr kt::Color32 visiblePartial{255, 255, 255, 100};
    // Text-shadow offsets with y pointing up, as the shadows are drawn below right.
    kt::Vec2 fullShadow{7, -7};
    kt::Vec2 halfShadow{3, -3};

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
    bool GuideRuns() const;
    void FillReminder();
    void StyleCityButton(kt::Element* button, bool chosen);
    // The checks' holder is as tall as its rows, so that the list scrolls over them.
    void FitChecks();
    kt::Element* AddCheck(kt::Color32 background, kt::Color32 text, int amount, const std::string& shortForm, int kind);
    const std::string& ShortForm(int city) const;
};
