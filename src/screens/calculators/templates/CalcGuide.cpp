#include "CalcGuide.h"

#include "../../../engine/Element.h"
#include "../../../engine/Image.h"
#include "../../kit/TemplateKit.h"
#include "../../shell/SceneLoader.h"
#include "../../shell/screens/TutorialStep.h"
#include "CalculatorSection.h"

using kt::Element;
using kt::Rect;
using kt::RectLayout;
using kt::Vec2;
using namespace calc_layout;

namespace {

constexpr float kSpotX = kLeft + 5, kSpotW = kWidth - 10;

struct Page {
    Rect spot;     // the part the page explains
    Rect callout;  // its text, over the deed area; it takes the taps that land on it
    Vec2 arrowFrom, arrowTo;
};

const Page kPages[5] = {
    // 0: the land bar.
    {{kSpotX, kBarY - kBarH / 2 - 10, kSpotW, kBarH + 20},
     {70, 96, 1102, 320},
     {621, 416},
     {621, kBarY - kBarH / 2 - 24}},
    // 1: the mortgage and the sales.
    {{kSpotX, kMortgageY - 85, kSpotW, kSaleY + kSaleH / 2 - kMortgageY + 100},
     {70, 96, 1102, 320},
     {900, 416},
     {900, kMortgageY - 100}},
    // 2: the list of checks.
    {{kSpotX, kChecksY - kChecksH / 2 - 10, kSpotW, kChecksH + 20},
     {70, 96, 1102, 320},
     {180, 416},
     {180, kChecksY - kChecksH / 2 - 24}},
    // 3: NEXT.
    {{kNextX - kButtonW / 2 - 20, kButtonsY - kButtonH / 2 - 20, kButtonW + 40, kButtonH + 40},
     {70, 96, 1102, 320},
     {kNextX, 416},
     {kNextX, kButtonsY - kButtonH / 2 - 34}},
    // 4: the total and EXIT.
    {{kSpotX, kTotalY - 55, kSpotW, kButtonsY + kButtonH / 2 + 20 - (kTotalY - 55)},
     {70, 96, 1102, 320},
     {kExitX, 416},
     {kExitX, kTotalY - 68}},
};

}  // namespace

Element* BuildCalcGuide(Element* parent, SceneLoader* scene) {
    // The pages explain the title deed's calculator: they keep to the deed's frame.
    Element* guide = AddGroup(parent, "calcWizards", RectLayout::At(621, 1104, 1242, 2208));
    for (int i = 0; i < 5; ++i) {
        const Page& p = kPages[i];
        TutorialLook look;
        look.spot = TutorialLook::Spot::Box;
        look.spotRect = p.spot;
        look.callout = p.callout;
        look.arrow = true;
        look.arrowFrom = p.arrowFrom;
        look.arrowTo = p.arrowTo;
        look.passAll = true;
        Element* page = AddTutorialStep(guide, "calcWizards" + std::to_string(i), look);
        const Rect& c = p.callout;
        AddBox(page, "Callout", RectLayout::At(c.x + c.w / 2, c.y + c.h / 2, c.w, c.h), kt::Color32(0, 0, 0, 0));
        AddStepLabel(page, "Tuto", Rect{c.x + 50, c.y + 30, c.w - 100, c.h - 60}, 50);
        page->SetActive(i == 0);
    }
    guide->SetActive(false);
    scene->calcWizards = guide;
    return guide;
}
