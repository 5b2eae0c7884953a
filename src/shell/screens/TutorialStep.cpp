/*
 * Creates a tutorial step as a hidden element whose image carries the whole look as one SVG.
 * AddTutorialStep adds the picture, then the optional text, then for passTaps the clear boxes
 * around the spotlight, and returns the root. TutorialSvg and its helpers just turn a TutorialLook
 * into SVG text in the step's own units. The picture is made once here, so a later change to the
 * look does not reach it.
 */
#include "TutorialStep.h"

#include <cmath>

#include "../../platform/Element.h"
#include "../../platform/Image.h"
#include "../../platform/Text.h"
#include "../TemplateKit.h"

using kt::Element;
using kt::Rect;
using kt::RectLayout;
using kt::Vec2;

namespace {

constexpr float kStageW = kt::Engine::kStageWidth;
constexpr float kStageH = kt::Engine::kStageHeight;
constexpr float kCalloutRound = 44;
constexpr float kSpotRound = 48;
constexpr float kArrowHead = 46;

// SVG text with numbers as whole stage units.
class Markup {
public:
    Markup& operator<<(const char* text) {
        out += text;
        return *this;
    }
    Markup& operator<<(const std::string& text) {
        out += text;
        return *this;
    }
    Markup& operator<<(float v) {
        out += std::to_string(static_cast<long>(std::lround(v)));
        return *this;
    }
    std::string out;
};

// A quarter turn of the spotlight's rounded corner to (x, y).
void Corner(Markup& m, float x, float y) { m << "A" << kSpotRound << " " << kSpotRound << " 0 0 1 " << x << " " << y; }

// The spotlight as a sub-path, for an even-odd hole in the dim.
std::string SpotPath(const TutorialLook& look) {
    const Rect& r = look.spotRect;
    Markup m;
    if (look.spot == TutorialLook::Spot::Circle) {
        const float radius = r.w / 2;
        const Vec2 c = r.Center();
        m << "M" << c.x - radius << " " << c.y << "a" << radius << " " << radius << " 0 1 0 " << 2 * radius << " 0a"
          << radius << " " << radius << " 0 1 0 " << -2 * radius << " 0Z";
        return m.out;
    }
    // Runs clockwise from just right of the top-left corner. Both sides must be at least 96, twice
    // the corner radius, or the straight edges run backwards.
    const float k = kSpotRound;
    m << "M" << r.x + k << " " << r.y << "H" << r.x + r.w - k;
    Corner(m, r.x + r.w, r.y + k);
    m << "V" << r.y + r.h - k;
    Corner(m, r.x + r.w - k, r.y + r.h);
    m << "H" << r.x + k;
    Corner(m, r.x, r.y + r.h - k);
    m << "V" << r.y + k;
    Corner(m, r.x + k, r.y);
    m << "Z";
    return m.out;
}

std::string Arrow(const TutorialLook& look) {
    const Vec2 a = look.arrowFrom, b = look.arrowTo;
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Ends less than one unit apart give no arrow, which also keeps the divisions by `length`
    // below away from zero.
    if (length < 1) return "";
    // The curve's control point sits off the middle by `bend`.
    const Vec2 control((a.x + b.x) / 2 - dy / length * look.bend, (a.y + b.y) / 2 + dx / length * look.bend);
    // A quadratic curve arrives along the line from its control point to its end, so this
    // direction, scaled to length 1, lines the head up with the bent shaft.
    float tx = b.x - control.x, ty = b.y - control.y;
    const float t = std::sqrt(tx * tx + ty * ty);
    tx /= t;
    ty /= t;
    // The shaft stops at the head's base, 46 short of the tip. An unbent arrow straight up to
    // (621, 976) has its base at (621, 1022) and the head's other corners 28.52 to either side,
    // written as 592 and 650.
    const Vec2 base(b.x - tx * kArrowHead, b.y - ty * kArrowHead);
    const float half = kArrowHead * 0.62f;
    Markup m;
    m << "<path d='M" << a.x << " " << a.y << "Q" << control.x << " " << control.y << " " << base.x << " " << base.y
      << "' fill='none' stroke='#FFD23F' stroke-width='14' stroke-linecap='round'/>";
    m << "<path d='M" << b.x << " " << b.y << "L" << base.x - ty * half << " " << base.y + tx * half << "L"
      << base.x + ty * half << " " << base.y - tx * half
      << "Z' fill='#FFD23F' stroke='#FFD23F' stroke-width='6' stroke-linejoin='round'/>";
    return m.out;
}

void AddBlocker(Element* step, float x0, float y0, float x1, float y1) {
    // A spotlight that touches or passes the stage's edge leaves no area on that side, and then no
    // box is added.
    if (x1 <= x0 || y1 <= y0) return;
    AddBox(step, "Blocker", RectLayout::At((x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0), kt::Color32(0, 0, 0, 0));
}

// The step's look as one picture.
std::string TutorialSvg(const TutorialLook& look) {
    const float w = kStageW, h = look.height;
    Markup m;
    m << "<svg xmlns='http://www.w3.org/2000/svg' width='" << w << "' height='" << h << "' viewBox='0 0 " << w << " "
      << h << "'>";
    const std::string spot = look.spot == TutorialLook::Spot::None ? std::string() : SpotPath(look);
    // By the even-odd rule a point inside both the outer rectangle and the spotlight is left
    // unfilled, which makes the hole; with an empty `spot` the dim is unbroken.
    m << "<path d='M0 0H" << w << "V" << h << "H0Z" << spot << "' fill='#0B1430' fill-opacity='0.68' fill-rule='evenodd'/>";
    if (!spot.empty()) {
        m << "<path d='" << spot << "' fill='none' stroke='#FFD23F' stroke-opacity='0.3' stroke-width='28'/>";
        m << "<path d='" << spot << "' fill='none' stroke='#FFD23F' stroke-width='9'/>";
    }
    if (look.arrow) m << Arrow(look);
    const Rect& c = look.callout;
    if (c.w > 0 && c.h > 0) {
        m << "<rect x='" << c.x << "' y='" << c.y + 12 << "' width='" << c.w << "' height='" << c.h << "' rx='"
          << kCalloutRound << "' fill='#000' fill-opacity='0.3'/>";
        m << "<rect x='" << c.x << "' y='" << c.y << "' width='" << c.w << "' height='" << c.h << "' rx='"
          << kCalloutRound << "' fill='#fff'/>";
    }
    m << "</svg>";
    return m.out;
}

}  // namespace

Element* AddTutorialStep(Element* parent, const std::string& name, const TutorialLook& look) {
    // Centring the root at half its own size puts its top-left corner at the origin: a height of
    // 2880 gives centre y 1440 and top 0.
    Element* step = AddGroup(parent, name, RectLayout::At(kStageW / 2, look.height / 2, kStageW, look.height));
    auto* image = step->Add<kt::Image>();
    image->SetSvg(TutorialSvg(look));
    // Must come before the blockers so that the text is child 0; with an empty area there is no
    // label at all.
    if (look.textArea.w > 0) AddStepLabel(step, "Text", look.textArea, look.textSize, look.textAlign);
    if (look.passAll) image->raycastTarget = false;
    if (look.passTaps) {
        // The dim takes no taps itself; four clear boxes take those around the spotlight.
        image->raycastTarget = false;
        const Rect& s = look.spotRect;
        // The side boxes keep to the spotlight's height so that the four do not overlap. A
        // spotlight {36, 590, 1170, 1000} gives y 0 to 590, y from 1590 down, x 0 to 36 and x from
        // 1206 on.
        AddBlocker(step, 0, 0, kStageW, s.y);
        AddBlocker(step, 0, s.y + s.h, kStageW, kStageH);
        AddBlocker(step, 0, s.y, s.x, s.y + s.h);
        AddBlocker(step, s.x + s.w, s.y, kStageW, s.y + s.h);
    }
    step->SetActive(false);
    return step;
}

// The label starts with empty text and is returned so that the caller can keep or restyle it.
kt::Text* AddStepLabel(Element* parent, const std::string& name, const Rect& area, float size, kt::TextAlign align,
                       bool bold) {
    const Vec2 c = area.Center();
    kt::Text* label = AddLabel(parent, name, RectLayout::At(c.x, c.y, area.w, area.h), "", size, palette::navy, bold, align);
    label->SetLineSpacing(1.1f);
    return label;
}
