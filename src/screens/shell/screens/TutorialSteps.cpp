#include "TutorialSteps.h"

#include <string>

#include "../../../engine/Animator.h"
#include "../../../engine/Button.h"
#include "../../../engine/Element.h"
#include "../../../engine/Image.h"
#include "../../../engine/Text.h"
#include "../SceneLoader.h"
#include "../../kit/Bilingual.h"
#include "../../kit/TemplateKit.h"
#include "TutorialStep.h"

using kt::Element;
using kt::Rect;
using kt::RectLayout;
using kt::TextAlign;
using kt::Vec2;
using Spot = TutorialLook::Spot;

namespace {

// The title deed's card lies at this offset on the stage (its own units are
// the stage's); the rows below are where its land table puts them.
constexpr float kCardX = 41, kCardY = 54;
constexpr float kRingX = kCardX + 1000, kRingY = kCardY + 252;
constexpr float kButtonsY = kCardY + 2000;
constexpr float kInfoX = kCardX + 200, kExitX = kCardX + 1160 - 200;

constexpr float kNextSize = 160;
const kt::Color32 kHouseGreen(40, 150, 84);
const kt::Color32 kHotelRed(206, 48, 60);

TutorialLook Look(Spot spot, Rect spotRect, Rect callout, Vec2 from, Vec2 to, float bend = 0) {
    TutorialLook look;
    look.spot = spot;
    look.spotRect = spotRect;
    look.callout = callout;
    look.arrow = true;
    look.arrowFrom = from;
    look.arrowTo = to;
    look.bend = bend;
    return look;
}

Rect Inset(const Rect& r, float dx, float dy) { return Rect{r.x + dx, r.y + dy, r.w - 2 * dx, r.h - 2 * dy}; }

// A circle spotlight of `radius` about a centre.
Rect Around(float cx, float cy, float radius) { return Rect{cx - radius, cy - radius, 2 * radius, 2 * radius}; }

// The first-run tutorial's way out, at the top left over a layer of steps (or
// beside it), clear of the screen's own buttons; the tutorial shows it with
// its own steps, not with a replay's.
constexpr float kSkipWidth = 340, kSkipHeight = 160;
const RectLayout kSkipAtCorner = RectLayout::At(210, 110, kSkipWidth, kSkipHeight);

void AddSkip(Element* layer, SceneLoader* scene, const RectLayout& at = kSkipAtCorner) {
    kt::Button* skip = AddTextButton(layer, "SkipTutorial", at, "", palette::navy, palette::white,
                                     [scene] { scene->SkipTutorial(); });
    kt::Text* label = skip->element->GetInChildren<kt::Text>();
    label->SetSize(52);  // LANGKAU fits the narrow one under the sound button
    ShowText(label->element, TextId::Skip);
    skip->element->SetActive(false);
}

void AddNextButton(Element* step, SceneLoader* scene, float cx, float cy) {
    SetSpokenName(AddIconButton(step, "NextWizard", RectLayout::At(cx, cy, kNextSize, kNextSize), "icon_next",
                                palette::teal, [scene] { scene->NextWizard(); })
                      ->element,
                  TextId::NextSpoken);
}

kt::Button* AddExitButton(Element* parent, float cx, float cy) {
    kt::Button* exit = AddIconButton(parent, "screenWizExit", RectLayout::At(cx, cy, kNextSize, kNextSize), "icon_exit",
                                     palette::red, nullptr);
    SetSpokenName(exit->element, TextId::ExitTutorialSpoken);
    exit->element->SetActive(false);
    return exit;
}

// The small picture beside a title-deed label: the row picture it explains.
enum class RowIcon { Land, House, Hotel };

void AddRowIcon(Element* step, RowIcon icon, float cx, float cy) {
    switch (icon) {
        case RowIcon::Land:
            AddBox(step, "LandIcon", RectLayout::At(cx, cy, 58, 58), palette::navy, 12)->raycastTarget = false;
            AddBox(step, "LandIconInside", RectLayout::At(cx, cy, 34, 34), palette::white, 6)->raycastTarget = false;
            break;
        case RowIcon::House:
            AddPicture(step, "HouseIcon", RectLayout::At(cx, cy, 70, 70), "icon_house", kHouseGreen)->raycastTarget = false;
            break;
        case RowIcon::Hotel:
            AddPicture(step, "HotelIcon", RectLayout::At(cx, cy, 76, 76), "icon_hotel", kHotelRed)->raycastTarget = false;
            break;
    }
}

// Three labels in a callout, one per row of the card, each with its row's picture.
void AddRowLabels(Element* step, SceneLoader* scene, const Rect& callout, float rowH, float size) {
    const RowIcon icons[3] = {RowIcon::Land, RowIcon::House, RowIcon::Hotel};
    const float top = callout.y + (callout.h - 3 * rowH) / 2 + 6;
    for (int i = 0; i < 3; ++i) {
        const float cy = top + rowH * (i + 0.5f);
        AddRowIcon(step, icons[i], callout.x + 90, cy);
        const int index = static_cast<int>(scene->titleDeedSwapLang.size());
        scene->titleDeedSwapLang.push_back(AddStepLabel(step, "titleDeedSwapLang" + std::to_string(index),
                                                        Rect{callout.x + 160, cy - rowH / 2, callout.w - 200, rowH},
                                                        size, TextAlign::Left));
    }
}

// One explanation in a callout.
void AddDeedLabel(Element* step, SceneLoader* scene, const Rect& area, float size) {
    const int index = static_cast<int>(scene->titleDeedSwapLang.size());
    scene->titleDeedSwapLang.push_back(AddStepLabel(step, "titleDeedSwapLang" + std::to_string(index), area, size));
}

}  // namespace

void BuildSelectionTutorial(Element* root, SceneLoader* scene) {
    Element* layer = AddGroup(root, "Tutorial", RectLayout::Fill());
    // The edition grid, with its six logos.
    // The callout covers the disclaimer below the grid; its width breaks the line after "KOTARAN".
    const Rect callout{60, 1700, 1122, 300};
    TutorialLook look = Look(Spot::Box, Rect{36, 590, 1170, 1000}, callout, Vec2(621, 1700), Vec2(621, 1604));
    look.passTaps = true;
    look.textArea = Rect{261, 1720, 720, 260};
    look.textSize = 54;
    scene->wizards.push_back(AddTutorialStep(layer, "wizards0", look));
    // Above the step, which MoveWiz puts last in its layer.
    AddSkip(root, scene);
    scene->screenWizExit = AddExitButton(root, callout.x + callout.w - 80, callout.y + callout.h);
}

void BuildWheelTutorial(Element* wheelSide, SceneLoader* scene) {
    Element* layer = AddGroup(wheelSide, "wheelWizards", RectLayout::Fill());

    // Step 0: the START value on its coin, with "Collect" under it.
    Rect callout{60, 1090, 1122, 280};
    TutorialLook look = Look(Spot::Circle, Around(621, 662, 300), callout, Vec2(621, 1090), Vec2(621, 976));
    look.textArea = Rect{141, 1105, 960, 190};
    look.textSize = 48;
    look.textAlign = TextAlign::Left;
    Element* start = AddTutorialStep(layer, "startValueWiz", look);
    AddNextButton(start, scene, 621, callout.y + callout.h);

    // Step 1: the calculator button.
    callout = Rect{60, 1520, 1122, 300};
    look = Look(Spot::Circle, Around(1000, 2070, 120), callout, Vec2(1000, 1820), Vec2(1000, 1942));
    look.textArea = Rect{110, 1540, 1022, 190};
    look.textSize = 48;
    Element* calculator = AddTutorialStep(layer, "mortgageWiz", look);
    AddNextButton(calculator, scene, 621, callout.y + callout.h);

    // Step 2: the colour wheel. Its root is centred on the wheel, so that the
    // big white circle keeps its place when it moves into this step.
    callout = Rect{90, 190, 1062, 610};
    look = Look(Spot::Circle, Around(621, 1440, 505), callout, Vec2(621, 800), Vec2(621, 925));
    look.passTaps = true;
    look.height = 2880;
    look.textArea = Rect{181, 220, 880, 540};
    look.textSize = 50;
    look.textAlign = TextAlign::Left;
    Element* wheel = AddTutorialStep(layer, "wizards2", look);

    // Beside the layer: the tutorial puts its steps to the front of it. Under
    // the sound button, left of the edition's logo.
    AddSkip(wheelSide, scene, RectLayout::At(190, 300, 300, kSkipHeight));
    scene->wizards = {start, calculator, wheel};
    scene->startValueWiz = start;
    scene->mortgageWiz = calculator;
    scene->screenWizExit = AddExitButton(wheelSide, callout.x + callout.w - 80, callout.y + callout.h);
}

void BuildDeedTutorial(Element* layer, SceneLoader* scene) {
    // As rigid as the title deed they explain, centred like it.
    Element* steps = AddGroup(layer, "deedWizards", RectLayout::At(621, 1104, 1242, 2208));

    // Step 3: the condition, on the card's ring.
    Rect callout{60, 560, 900, 560};
    Element* step = AddTutorialStep(
        steps, "wizards3",
        Look(Spot::Circle, Around(kRingX, kRingY, 150), callout, Vec2(800, 560), Vec2(928, 428), -30));
    AddDeedLabel(step, scene, Inset(callout, 40, 30), 48);
    scene->wizards.push_back(step);

    // Step 4: land, house and hotel cost.
    callout = Rect{60, 420, 1122, 320};
    step = AddTutorialStep(steps, "wizards4",
                           Look(Spot::Box, Rect{70, 862, 1102, 232}, callout, Vec2(621, 740), Vec2(621, 852)));
    AddRowLabels(step, scene, callout, 96, 48);
    scene->wizards.push_back(step);

    // Step 5: the rents to the owner of the title deed, of houses, of a hotel.
    callout = Rect{60, 430, 1122, 530};
    step = AddTutorialStep(steps, "wizards5",
                           Look(Spot::Box, Rect{70, 1092, 1102, 600}, callout, Vec2(621, 960), Vec2(621, 1082)));
    AddRowLabels(step, scene, callout, 160, 48);
    scene->wizards.push_back(step);

    // Step 6: the exit button.
    callout = Rect{60, 1520, 1122, 280};
    step = AddTutorialStep(steps, "wizards6",
                           Look(Spot::Circle, Around(kExitX, kButtonsY, 105), callout, Vec2(kExitX, 1800),
                                Vec2(kExitX, kButtonsY - 116)));
    AddDeedLabel(step, scene, Inset(callout, 140, 24), 48);  // narrow enough for two even lines
    scene->wizards.push_back(step);

    // Step 7: the information button.
    callout = Rect{60, 1440, 1122, 360};
    step = AddTutorialStep(steps, "wizards7",
                           Look(Spot::Circle, Around(kInfoX, kButtonsY, 105), callout, Vec2(kInfoX, 1800),
                                Vec2(kInfoX, kButtonsY - 116)));
    AddDeedLabel(step, scene, Inset(callout, 50, 24), 48);
    scene->wizards.push_back(step);

    // Step 8: the end, with its subtitle beside it under one parent.
    TutorialLook end;
    end.callout = Rect{121, 720, 1000, 480};
    step = AddTutorialStep(steps, "wizards8", end);
    AddPicture(step, "Badge", RectLayout::At(621, 720, 190, 190), "", palette::gold)->SetRound(95);
    AddPicture(step, "BadgeIcon", RectLayout::At(621, 720, 110, 110), "icon_tutorial", palette::navy)->raycastTarget = false;
    Element* banner = AddGroup(step, "EndBanner", RectLayout::At(621, 1000, 1000, 440));
    kt::Text* title = AddStepLabel(banner, "titleDeedSwapLang9", Rect{40, 40, 920, 170}, 92, TextAlign::Center, true);
    title->SetFont(1);
    AddLabel(banner, "Subtitle", RectLayout::At(500, 290, 920, 110), "", 66, palette::teal, true);
    scene->titleDeedSwapLang.push_back(title);
    scene->wizards.push_back(step);

    AddSkip(steps, scene);
    kt::Button* next = AddIconButton(steps, "tdWizNextButton", RectLayout::At(621, kButtonsY, 180, 180), "icon_next",
                                     palette::teal, [scene] { scene->NextWizard(); });
    SetSpokenName(next->element, TextId::NextSpoken);
    auto* pulse = next->element->Add<kt::Animator>();
    kt::Clip& clip = pulse->AddClip("Pulse", 1.2f);
    clip.loop = true;
    clip.ambient = "pulse";
    pulse->defaultClip = "Pulse";
    next->element->SetActive(false);
    scene->tdWizNextButton = next->element;
}
