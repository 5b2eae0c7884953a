/*
 * Creates child elements that carry a text label or a picture and returns the new component, so
 * that a caller can go on adjusting it. Each builder adds the child, gives it its layout and then
 * attaches the component; Span supplies layouts that scale with the parent.
 */
#pragma once
// Small builders shared by the economy's templates.
#include <string>

#include "../../platform/Color.h"
#include "../../platform/Element.h"
#include "../../platform/Image.h"
#include "../../platform/RenderSink.h"
#include "../../platform/Text.h"

namespace economy_kit {

const kt::Color32 kInk(30, 34, 52);
const kt::Color32 kMuted(104, 110, 130);
const kt::Color32 kPaper(255, 255, 255);
const kt::Color32 kNight(14, 20, 44);

inline kt::Text* AddLabel(kt::Element* parent, const std::string& name, const kt::RectLayout& at,
                          const std::string& text, float size, kt::Color32 color, bool bold = false,
                          kt::TextAlign align = kt::TextAlign::Center) {
    kt::Element* e = parent->AddChild(name);
    e->SetLayout(at);
    auto* label = e->Add<kt::Text>(text, size);
    label->SetColor(color);
    label->SetBold(bold);
    label->SetAlign(align);
    return label;
}

// A picture or plain rectangle that lets taps through.
inline kt::Image* AddPicture(kt::Element* parent, const std::string& name, const kt::RectLayout& at,
                             const std::string& picture, kt::Color32 tint = kt::kWhite32, float round = 0) {
    kt::Element* e = parent->AddChild(name);
    e->SetLayout(at);
    auto* image = e->Add<kt::Image>(picture, tint);
    image->raycastTarget = false;
    // A round of 0 skips the call and leaves the image's own corner setting as it is.
    if (round > 0) image->SetRound(round);
    return image;
}

// Anchored to fractions of the parent's rectangle, so it fits any parent.
inline kt::RectLayout Span(float x0, float y0, float x1, float y1) {
    kt::RectLayout r;
    r.anchorMin = kt::Vec2(x0, y0);
    r.anchorMax = kt::Vec2(x1, y1);
    // The size adds nothing to the anchored span: Span(0, 0.5f, 1, 1) is exactly the lower half of
    // the parent, as y grows downward.
    r.size = kt::Vec2(0, 0);
    return r;
}

}  // namespace economy_kit
