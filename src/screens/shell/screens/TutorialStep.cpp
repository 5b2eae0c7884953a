/*
 * Builds the hidden root of a tutorial step: an image, the TutorialShade that draws on it, and the
 * callout's label if the look has a text area. The label starts empty and its text is written
 * later.
 */
#include "TutorialStep.h"

#include "../../../engine/Element.h"
#include "../../../engine/Image.h"
#include "../../../engine/Text.h"
#include "../../kit/TemplateKit.h"
#include "TutorialShade.h"

using kt::Element;
using kt::Rect;
using kt::RectLayout;
using kt::Vec2;

namespace {

constexpr float kStageW = kt::Engine::kStageWidth;

}  // namespace

Element* AddTutorialStep(Element* parent, const std::string& name, const TutorialLook& look) {
    // A root of the screen's own height fills it, and spreads with it.
    const RectLayout at = look.height == kt::Engine::kStageHeight ? RectLayout::Fill()
                                                                  : RectLayout::At(kStageW / 2, look.height / 2, kStageW, look.height);
    // A look 2880 high puts the root's centre at y 1440, so it still starts at y 0 and the
    // designed coordinates keep counting from the parent's top.
    Element* step = AddGroup(parent, name, at);
    Bleeding(step->Add<kt::Image>());
    step->Add<TutorialShade>()->look = look;
    if (look.textArea.w > 0) AddStepLabel(step, "Text", look.textArea, look.textSize, look.textAlign);
    step->SetActive(false);
    return step;
}

kt::Text* AddStepLabel(Element* parent, const std::string& name, const Rect& area, float size, kt::TextAlign align,
                       bool bold) {
    const Vec2 c = area.Center();
    kt::Text* label = AddLabel(parent, name, RectLayout::At(c.x, c.y, area.w, area.h), "", size, palette::navy, bold, align);
    label->SetLineSpacing(1.1f);
    return label;
}
