#pragma once
// Calculation mode of the Game screen: whether it is on, the calculation it
// holds, its banner over the START area, the calculator guide of a first
// calculation, the dialog that asks before a check is removed, and the
// calculator selector opened by the end-game button. The title-deed panel's
// MortgageCalculator works on it and hears what it asks of the calculator on
// show (`removalConfirmed`, `guideTurned`); what lies outside the calculators (the
// wheel, the X cards, the title deed's closing) the screen does when it hears
// `left`.
#include <functional>
#include <string>
#include <vector>

#include "../../base/Color.h"
#include "../../base/Signal.h"
#include "../../engine/Component.h"
#include "../../engine/Object.h"
#include "../../game/Calculation.h"

namespace kt {
class Button;
class Element;
class Image;
class Text;
}  // namespace kt

class AudioManager;
class MortgageCalculator;
class PrefsManager;

// The calculator's NEXT or EXIT: the title deed closes; after EXIT (`ended`)
// calculation mode is off and the wheel and the X cards come back.
struct CalculatorLeft {
    bool ended = false;
};
// YES in the removal dialog for `check`, the entry of `land` and `kind`. A
// check of the panel on show is the calculator's to take off (`earlier`
// false); for one listed again from earlier the entry is already gone, and
// the calculator takes the check off its list.
struct RemovalConfirmed {
    int land = 0, kind = 0;
    kt::Element* check = nullptr;
    bool earlier = false;
};
// The guide turned to `page`.
struct GuideTurned {
    int page = 0;
};

class CalculationMode : public kt::Component {
public:
    static constexpr bool kFindable = true;
    bool calculation = false;
    // The calculation's entries and total; calcTrack and calculationTotal read them.
    Calculation calculationModel;
    const int& calculationTotal = calculationModel.Total();
    const std::vector<Calculation::Entry>& calcTrack = calculationModel.Entries();
    kt::Ref<MortgageCalculator> mortCalc;  // the newest title-deed panel's
    kt::Button* mortgageButton = nullptr;  // the calculator button, which takes no taps while entries stand
    kt::Ref<kt::Element> calcReminder;     // the banner: title, subtitle, then the condition's face and text
    kt::Image* calcEmojiImg = nullptr;
    kt::Text* calcCondText = nullptr;
    kt::Ref<kt::Element> calcWizards;  // the guide's pages
    int calcWizardCount = 0;           // the guide's page on show
    kt::Ref<kt::Element> yesNoParent;  // the removal dialog
    kt::Button* yesButton = nullptr;
    kt::Ref<kt::Element> calculatorSelector;
    kt::Ref<kt::Element> endGameQuestion;  // in the selector: end the game for good?
    // The selector's button labels, written as it opens.
    struct SelectorLabels {
        kt::Text* mortgageCalcBtnText = nullptr;  // leaves for the menu
        kt::Text* endCalcBtnText = nullptr;
        kt::Text* cashCounterBtnText = nullptr;
    } selectorLabels;

    kt::Signal<CalculationSwitched> switched;
    kt::Signal<CalculatorLeft> left;
    kt::Signal<RemovalConfirmed> removalConfirmed;
    kt::Signal<GuideTurned> guideTurned;

    void Awake() override;

    // On, by the calculator button or a title deed's toggle; off by the calculator button.
    void SwitchOn();
    void SwitchOff();
    // The banner for economic condition `condition`: its face picture, and
    // its text in the colour of a stable market or of prices that pay the
    // seller more or less.
    void ShowCondition(int condition, const std::string& face, kt::Color32 stable, kt::Color32 more,
                       kt::Color32 less);

    // The calculator's NEXT (`end` false) and EXIT.
    void Leave(bool end);

    void OpenSelector();
    void CloseSelector();
    void AskEndGame();
    void ShowEndGameQuestion(bool on);

    void SetCalcWizLang();
    void CalcWizNext();
    void FinishCalcWiz();
    bool GuideRuns() const;
    // Puts a calculator's NEXT or EXIT into page `page` of the guide, in place
    // of the one an earlier panel left there.
    void MoveIntoCalcWizard(kt::Element* button, int page);

    // A tap on a check of the panel that made it, and on one listed again from earlier.
    void CheckRemoval(int city, int kind);
    void SeparateCheckRemoval(int city, int button);
    void CreateConfirm(kt::Element* refer);
    void CancelRemoval();
    void SeparateRemoveFromCalculation(int city, int button, kt::Element* destroy);
    // Hides the removal dialog and drops the copy of the check it showed.
    void ClearRemovalDialog();

private:
    void OpenRemovalDialog(kt::Element* check, std::function<void()> onYes);
    AudioManager* audioManager = nullptr;
    PrefsManager* prefsManager = nullptr;
};
