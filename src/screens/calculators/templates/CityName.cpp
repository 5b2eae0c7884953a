#include "CityName.h"

#include "../../../engine/Button.h"
#include "../../../engine/Element.h"
#include "../../../engine/Image.h"
#include "../../../engine/Text.h"
#include "../../kit/TemplateKit.h"

using kt::RectLayout;

void BuildCityName(kt::Element* root) {
    root->SetLayout(RectLayout::At(170, 80, 340, 160));
    root->Add<kt::Image>("", kt::Color32(0, 0, 0, 0))->SetRound(30);
    root->Add<kt::Button>();
    kt::Text* label = AddLabel(root, "Label", RectLayout::Fill(8), "", 42, palette::white, true);
    label->SetFont(1);  // the narrow face keeps the longest town on one line
    label->SetLineSpacing(0.95f);
    // A clear strip across the middle, 160 tall, that takes the taps.
    RectLayout strip;
    strip.anchorMin = kt::Vec2(0, 0.5f);
    strip.anchorMax = kt::Vec2(1, 0.5f);
    strip.size = kt::Vec2(0, 160);
    AddBox(root, "TapArea", strip, kt::Color32(0, 0, 0, 0));
}
