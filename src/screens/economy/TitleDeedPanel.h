#pragma once
// The controller of one open title-deed panel: the fourteen figures of the
// group's first deed under the current condition, the colours, the names and
// captions in both languages, and the lists the calculator reads.
//
// The panel template sets the element fields; Awake finds the long-lived
// components, Start fills the panel. One panel per tap on the colour wheel.
#include <array>
#include <string>
#include <vector>

#include "../../base/Color.h"
#include "../../engine/Component.h"
#include "../../game/TitleDeedFigures.h"

namespace kt {
class Element;
class Image;
class Text;
}  // namespace kt

class EconManager;
class MortgageCalculator;
class EditionCatalog;
class UIManager;
class WheelSide;
class AudioManager;
class PrefsManager;

class TitleDeedPanel : public kt::Component {
public:
    static constexpr float kAutoHideDelay = 180;

    // Set by the template.
    kt::Text* townNames = nullptr;            // the title; child 0 of its element is the subtitle
    kt::Element* placeHolderParent = nullptr;  // caption labels
    kt::Element* valueTextParent = nullptr;    // the fourteen value labels
    std::array<kt::Text*, TitleDeedFigures::kCount> valueLabels{};  // by TitleDeedFigures::Figure
    kt::Element* transactionParent = nullptr;  // the calculator area, hidden at first
    MortgageCalculator* mortCalc = nullptr;    // the calculator, child 6
    kt::Element* infoButton = nullptr;
    std::vector<kt::Image*> colorChangeList;
    std::vector<kt::Text*> switchTextColor;
    std::vector<kt::Text*> calcLangTexts;
    std::vector<kt::Text*> loanCaptions;  // the mortgage and interest rows

    // The shared UIManager.objectToLoad, taken in Start.
    std::vector<int>* objectToLoadList = nullptr;
    TitleDeedFigures printed;  // the first deed's, as on the card
    TitleDeedFigures figures;  // under the condition at opening; the calculator reads them
    std::vector<kt::Text*> switchableText;
    kt::Color32 landColor;
    kt::Color32 textColor;
    std::vector<std::string> townNameList;
    std::vector<int> townIndexList;

    static const std::array<const char*, 8> shortNamePlant;
    static const std::array<const char*, 8> shortNameIndus;
    static const std::array<const char*, 4> shortNameUtil;
    static const std::array<const char*, 4> shortNamePark;
    static const std::array<const char*, 4> shortNameTransport;
    static const std::array<const char*, 8> shortNameEntry;
    static const std::array<const char*, 28> shortFormClsPktGrd;
    static const std::array<const char*, 28> shortFormSS;
    static const std::array<const char*, 28> shortFormMetro;
    static const std::array<const char*, 28> shortFormIsle;
    static const std::array<const char*, 4> shortFormUtil;
    static const std::array<const char*, 8> shortFormPlant;
    static const std::array<const char*, 8> shortFormIndus;
    static const std::array<const char*, 8> shortFormEntry;

    void Awake() override;
    void Start() override;

    void AddLoad();
    void MatchValues();
    void MatchLanguage();
    void CheckLanguageCalculator();
    void TogglePressed();
    void ExitPressed();

    // The panel's kind: 0 "Utility" .. 5 "EntryPoint"; -1 for "TwoLand" and "ThreeLand".
    int Kind() const;
    bool IsLandPanel() const { return Kind() < 0; }

    // The calculator's name for an ordinary land.
    static std::string ShortName(const std::string& townName);

private:
    // Long-lived and screen components, found in Awake.
    EconManager* econCond = nullptr;
    EditionCatalog* editionCatalog = nullptr;
    UIManager* uiManager = nullptr;
    WheelSide* wheelSide = nullptr;
    AudioManager* audioManager = nullptr;
    PrefsManager* prefsManager = nullptr;

    void MatchColors();
    void MatchNames();
    void MatchNumbers();
    void AutoHide();
};
