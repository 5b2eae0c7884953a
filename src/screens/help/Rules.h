#pragma once
// The rules screen: the section buttons of the current language; a section
// button opens a pop-up with the section's paragraphs, and the section on the
// spaces of the board adds three buttons that show a picture of each rent
// condition. The back button closes the innermost layer first: picture, then
// pop-up, then the screen. Opened by InfoPanel.OpenRules, kept in
// UIManager.rules.
#include <array>
#include <string>

#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Object.h"

namespace kt {
class Image;
class Text;
}  // namespace kt

class AudioManager;
class PrefsManager;

class Rules : public kt::Component {
public:
    PrefsManager* prefsManager = nullptr;
    AudioManager* audioManager = nullptr;
    kt::Ref<kt::Element> ButtonParentBM;
    kt::Ref<kt::Element> ButtonParentEng;
    kt::Ref<kt::Element> conditionButtonParent;  // inside the open pop-up
    kt::Ref<kt::Element> ConditionContainer;
    static constexpr const char* kPopUpTemplate = "RulesPopUp";
    std::string rulesPopPrefab = kPopUpTemplate;
    kt::Ref<kt::Element> rulesPopObject;
    kt::Ref<kt::Text> ruleText;                  // the open pop-up's text
    kt::Image* conditionSpr = nullptr;           // inside ConditionContainer
    std::array<std::string, 3> conditionSprEng = {"condition_Eng_1", "condition_Eng_2", "condition_Eng_3"};
    std::array<std::string, 3> conditionSprBM = {"condition_BM_1", "condition_BM_2", "condition_BM_3"};

    void Awake() override;
    void Start() override;
    // The handler of every section button, bound with the index one past the
    // section's last paragraph; the tapped button's name is its first.
    void OpenPopUp(int _end);
    // The handler of the condition buttons "0".."2" of the spaces section.
    void ShowConditions();
    void Exit();
    // The close button on a condition picture: the picture goes, its section stays.
    void CloseConditions();

private:
    bool popUp = false;
    bool ConditionPopUp = false;
    // Sizes the pop-up's scrolled page to its text and buttons.
    void FitPopUp();
};

// The "Rules" template and the template of its pop-up, under `root`.
void BuildRules(kt::Element* root);
void BuildRulesPopUp(kt::Element* root);
