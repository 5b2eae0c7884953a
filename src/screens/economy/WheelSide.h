#pragma once
// The Game screen's wheel side: the colour wheel with its big white circle,
// the START coin and its label, the edition's logo, the title-deed layer
// beside or over the wheel, and the news and faces a colour tap plays. Its
// panels (ColorButton, TitleDeedPanel) find it, ask the rest of the screen
// through `host` and tell it their news through `deedPanels`.
//
//   wheel->ShowWheelSide(false);   // a title deed opens
//   wheel->CloseTitleDeed(true);   // ...and closes, tutorial off
#include <string>
#include <vector>

#include "../../engine/Animator.h"
#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Image.h"
#include "../../engine/Object.h"
#include "../../engine/Text.h"
#include "GameScreenHost.h"

class EditionCatalog;

class WheelSide : public kt::Component {
public:
    static constexpr bool kFindable = true;
    GameScreenHost* host = nullptr;
    DeedPanelNews deedPanels;

    kt::Ref<kt::Element> mainGameParent;
    kt::Ref<kt::Element> wheelShade;  // keeps taps off the wheel side while a title deed is open beside it
    kt::Ref<kt::Element> interfaceParent;
    kt::Ref<kt::Element> bigWhiteCircle;
    kt::Ref<kt::Element> colorButtonsParent;
    kt::Ref<kt::Element> colorButton10;
    // The digit names the title-deed template of the edition's special lands.
    std::vector<std::string> colorButton10Tags;
    kt::Image* playScreenTitle = nullptr;
    kt::Image* endGameBtnImg = nullptr;
    kt::Animator* startValueAnim = nullptr;
    kt::Text* salaryValue = nullptr;
    kt::Text* collectText = nullptr;

    kt::Ref<kt::Element> mainTitledeedParent;
    kt::Ref<kt::Element> newsUpdate;
    kt::Ref<kt::Element> chosenCondScreen;
    kt::Ref<kt::Element> emojiParent;
    kt::Ref<kt::Element> activeEmoji;
    bool situationAnimActive = false;

    // The wheel in the edition's colours, each read aloud as the lands of its group.
    void PaintWheel(const EditionCatalog& catalog, int edition);
    // Shows the wheel side, or makes way for a title deed: on a wide screen,
    // where the deed opens beside it, the wheel stays in view, faded and out
    // of reach under wheelShade.
    void ShowWheelSide(bool on);
    // Takes the open title deed away and the faces with it; the layer itself
    // stays up while the tutorial shows it.
    void CloseTitleDeed(bool hideLayer);
    // The big white circle over another layer (at `index` among its
    // children), and back in its place on the wheel.
    void LiftCircle(kt::Element* layer, int index);
    void ResetCircle();
};
