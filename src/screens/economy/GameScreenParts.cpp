#include "GameScreenParts.h"

#include <cmath>
#include <string>

#include "../../engine/Button.h"
#include "../../engine/Element.h"
#include "../../engine/Image.h"
#include "../../engine/Text.h"
#include "../../game/ColorWheel.h"
#include "../kit/BackCloses.h"
#include "../kit/Bilingual.h"
#include "../kit/TemplateKit.h"
#include "ColorButton.h"
#include "templates/ConditionFace.h"
#include "templates/NewsScreen.h"

using namespace kt;

namespace {

constexpr float kWheelSize = 1000;
constexpr int kSegments = ColorWheel::kGroupCount;

// One segment per group of ColorWheel, whose slots are the same in every
// edition. The names, the group's slots two digits each, and the tags, the
// index of the group's panel in the first edition, stay as the page and its
// tests know them; the tenth button's tag is replaced per edition at Game set-up.
constexpr const char* kWheelButtonNames[kSegments] = {"0001",   "020304", "050607", "080910", "111213",
                                                      "141516", "171819", "2021",   "2223",   "24252627"};

// One dot per land of the group, drawn on the segment.
std::string LandDots(int group) {
    std::string dots;
    for (size_t i = 0; i < ColorWheel::Slots(group).size(); ++i) dots += "\u25CF";
    return dots;
}

RectLayout WheelSquare() {
    RectLayout r;
    r.anchorMin = r.anchorMax = Vec2(0.5f, 0.5f);
    r.size = Vec2(kWheelSize, kWheelSize);
    return r;
}

// The wheel's centre invites the tap, in the language in force: it lives on
// the circle (which the tutorial and calculators move between layers) and
// follows the language itself.
void AddTapPrompt(Element* circle) {
    Element* prompt = circle->AddChild("TapPrompt");
    prompt->SetLayout(RectLayout::Fill());
    Element* icon = prompt->AddChild("TapIcon");
    icon->SetLayout(RectLayout::At(500, 410, 150, 150));
    icon->Add<Image>("icon_tap", palette::teal)->raycastTarget = false;
    Element* words = prompt->AddChild("TapText");
    words->SetLayout(RectLayout::At(500, 590, 460, 140));
    auto* text = words->Add<Text>("", 54);
    text->SetColor(palette::ink);
    text->SetBold(true);
    text->SetWrap(false);
    ShowText(words, TextId::WheelPrompt);
}

}  // namespace

WheelParts BuildColorWheel(Element* parent) {
    WheelParts parts;
    Element* circle = parent->AddChild("bigWhiteCircle");
    circle->SetLayout(WheelSquare());
    circle->Add<Image>("wheel_center")->raycastTarget = false;
    AddTapPrompt(circle);
    parts.bigWhiteCircle = circle;

    Element* wheel = parent->AddChild("colorButtonsParent");
    wheel->SetLayout(WheelSquare());
    for (int k = 0; k < kSegments; ++k) {
        Element* segment = wheel->AddChild(kWheelButtonNames[k]);
        segment->tag = std::to_string(static_cast<int>(ColorWheel::PanelOf(k, 0)));
        segment->SetLayout(RectLayout::Fill());
        auto* image = segment->Add<Image>("wheel_seg_" + std::to_string(k));
        image->hitShape.kind = Image::HitShape::RingSector;
        image->hitShape.inner = 0.5f;
        image->hitShape.outer = 0.98f;
        image->hitShape.startDeg = k * 36.0f;
        image->hitShape.endDeg = (k + 1) * 36.0f;
        // Halfway along the ring, upright.
        const float angle = (k * 36 + 18) * 3.14159265f / 180;
        const float radius = kWheelSize / 2 * 0.74f;
        Element* lands = segment->AddChild("Lands");
        lands->SetLayout(RectLayout::At(kWheelSize / 2 + radius * std::sin(angle), kWheelSize / 2 - radius * std::cos(angle),
                                        240, 80));
        auto* dots = lands->Add<Text>(LandDots(k), 52);
        dots->SetColor(Color32(255, 255, 255, 235));
        dots->SetWrap(false);
        dots->SetShadow(0, 3, Color32(0, 0, 0, 150));
        auto* colorButton = segment->Add<ColorButton>();
        colorButton->group = k;
        segment->Add<Button>()->Bind([colorButton] { colorButton->ColorPressed(); });
    }
    parts.colorButton10 = wheel->Child(kSegments - 1);
    // The last child is not a colour button and stays unpainted: a thin rim that lets taps through.
    Element* rim = wheel->AddChild("WheelRim");
    rim->SetLayout(RectLayout::Fill());
    auto* rimImage = rim->Add<Image>();
    rimImage->SetSvg(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1000 1000'>"
        "<circle cx='500' cy='500' r='492' fill='none' stroke='#ffffff' stroke-opacity='0.85' stroke-width='6'/>"
        "<circle cx='500' cy='500' r='248' fill='none' stroke='#ffffff' stroke-opacity='0.85' stroke-width='6'/>"
        "</svg>");
    rimImage->raycastTarget = false;
    parts.colorButtonsParent = wheel;
    return parts;
}

Element* BuildNewsLayer(Element* parent) {
    Element* news = parent->AddChild("newsUpdate");
    news->SetLayout(RectLayout::Fill());
    for (int language = 0; language < 2; ++language) {
        Element* set = news->AddChild(language == 0 ? "Eng" : "BM");
        set->SetLayout(RectLayout::Fill());
        for (int k = 0; k < kNewsCount; ++k) {
            Element* screen = set->AddChild("News" + std::to_string(k));
            BuildNewsScreen(screen, k, static_cast<Language>(language));
            screen->SetActive(false);
        }
    }
    // Short animations' news: a banner over the top of the opening title deed.
    Element* banner = news->AddChild("newsBanner");
    banner->SetLayout(RectLayout::At(621, 200, 1180, 330));
    banner->Add<Image>("", palette::night)->SetRound(28);
    Element* bar = banner->AddChild("BreakingBar");
    bar->SetLayout(RectLayout::At(590, 60, 1180, 120));
    bar->Add<Image>("", Color32(214, 32, 44))->SetRound(28);
    auto* breaking = bar->AddChild("Breaking")->Add<Text>("BREAKING NEWS", 56);
    breaking->element->SetLayout(RectLayout::Fill());
    breaking->SetColor(palette::white);
    breaking->SetBold(true);
    auto* headline = banner->AddChild("Headline")->Add<Text>("", 50);
    headline->element->SetLayout(RectLayout::At(590, 175, 1120, 110));
    headline->SetColor(palette::white);
    headline->SetBold(true);
    auto* verdict = banner->AddChild("Verdict")->Add<Text>("", 52);
    verdict->element->SetLayout(RectLayout::At(590, 275, 1120, 80));
    verdict->SetColor(palette::gold);
    verdict->SetBold(true);
    banner->SetActive(false);
    kt::Button* skip = AddSkipButton(news, "SkipNews", nullptr);
    CloseOnBack(skip->element, [skip] { skip->Click(); });
    skip->element->SetActive(false);
    news->SetActive(false);
    return news;
}

Element* BuildEmojiParent(Element* parent) {
    // The faces shrink onto the title deed's ring: they keep to the deed's
    // frame, centred and as tall as designed, however tall the screen.
    Element* faces = parent->AddChild("emojiParent");
    faces->SetLayout(RectLayout::At(621, 1104, 1242, 2208));
    for (int cond = 0; cond < 7; ++cond) {
        Element* face = faces->AddChild("Emoji" + std::to_string(cond));
        BuildConditionFace(face, cond);
        face->SetActive(false);
    }
    return faces;
}
