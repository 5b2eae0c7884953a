#pragma once
// The pop-ups open over the screen, one reference each, empty once that
// pop-up is destroyed: whoever opens one sets it, and any part of a screen
// asks here whether it is open. One for the app's run, beside the UIManager.
#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Object.h"

class Popups : public kt::Component {
public:
    static constexpr bool kFindable = true;
    kt::Ref<kt::Element> infoPanel;
    kt::Ref<kt::Element> exitPanel;
    kt::Ref<kt::Element> tutorialWelcome;
    kt::Ref<kt::Element> modeSelect;
    kt::Ref<kt::Element> actionCard;
    kt::Ref<kt::Element> FAQ;
    kt::Ref<kt::Element> rules;
    kt::Ref<kt::Element> titledeed;
    kt::Ref<kt::Element> updatePanel;
    kt::Ref<kt::Element> historyPanel;
};
