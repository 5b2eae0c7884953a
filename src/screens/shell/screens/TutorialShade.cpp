/*
 * Draws a tutorial step's look as one SVG picture over the stage. Redraw moves the designed
 * rectangles and arrow ends to where the step's parts lie now, TutorialSvg turns the result into
 * markup, and the step's Image shows it. The same placed spotlight also sets the hole that lets
 * taps through. Redraw works on a copy, so the stored look keeps its designed units and repeated
 * redraws do not add up.
 */
#include "TutorialShade.h"

#include <cmath>

#include "../../../engine/Element.h"
#include "../../../engine/Engine.h"
#include "../../../engine/Image.h"

using kt::Rect;
using kt::Vec2;

namespace {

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
    // Rounds to the nearest whole number, so a fraction such as an opacity of 0.68 would come out
    // as 1; opacities are therefore written inside the literal text.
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
        // Two half turns, because an SVG arc that ends where it starts draws nothing. Only the
        // width counts: a rectangle at x 116, 1010 wide, with its centre at (621, 1440) starts at
        // 116, goes 1010 right and then 1010 back.
        m << "M" << c.x - radius << " " << c.y << "a" << radius << " " << radius << " 0 1 0 " << 2 * radius << " 0a"
          << radius << " " << radius << " 0 1 0 " << -2 * radius << " 0Z";
        return m.out;
    }
    // Runs clockwise from the end of the top left corner. The straight edges only run forward
    // while both sides are at least twice kSpotRound, 96 units.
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
    // Ends this close give no usable direction, and the divisions by `length` below need it above
    // zero.
    if (length < 1) return "";
    // The curve's control point sits off the middle by `bend`.
    const Vec2 control((a.x + b.x) / 2 - dy / length * look.bend, (a.y + b.y) / 2 + dx / length * look.bend);
    // A quadratic curve arrives along the line from its control point to its end, so this
    // direction turns the head with the curve. The control point is at least half of `length` away
    // from the end, so `t` is not zero.
    float tx = b.x - control.x, ty = b.y - control.y;
    const float t = std::sqrt(tx * tx + ty * ty);
    tx /= t;
    ty /= t;
    // The stroke stops at the back of the head, so its round cap does not show past the tip. A
    // straight arrow from (621, 1700) to (621, 1604) ends its stroke at y 1650, with head corners
    // at x 592 and 650.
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

// The look over a stage of size `stage`, its geometry already in stage units.
std::string TutorialSvg(const TutorialLook& look, Vec2 stage) {
    Markup m;
    m << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " << stage.x << " " << stage.y
      << "' preserveAspectRatio='none'>";
    const std::string spot = look.spot == TutorialLook::Spot::None ? std::string() : SpotPath(look);
    m << "<path d='M0 0H" << stage.x << "V" << stage.y << "H0Z" << spot
      << "' fill='#0B1430' fill-opacity='0.68' fill-rule='evenodd'/>";
    if (!spot.empty()) {
        m << "<path d='" << spot << "' fill='none' stroke='#FFD23F' stroke-opacity='0.3' stroke-width='28'/>";
        m << "<path d='" << spot << "' fill='none' stroke='#FFD23F' stroke-width='9'/>";
    }
    if (look.arrow) m << Arrow(look);
    // Drawn after the arrow, so the callout covers any part of the arrow that reaches under it.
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

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void TutorialShade::OnStageResized() {
    // A hidden step is skipped, since OnEnable draws it afresh when it is shown.
    if (element->ActiveInHierarchy()) Redraw();
}

void TutorialShade::Redraw() {
    kt::Image* image = element->Get<kt::Image>();
    if (!image) return;
    kt::Engine& e = engine();
    e.UpdateLayout();
    const Rect root = element->WorldRect();
    // A part's centre lies `spread` times as far down as designed, its size kept.
    const float spread = look.height > 0 ? root.h / look.height : 1;
    // Only the vertical centre spreads. With a designed height of 2000 and a root at y 0 that is
    // 2400 tall, a box at y 1000 and 200 high has its centre moved from 1100 to 1320, so it is
    // drawn at y 1220.
    auto place = [&](const Rect& r) {
        return Rect{root.x + r.x, root.y + (r.y + r.h / 2) * spread - r.h / 2, r.w, r.h};
    };
    // An arrow's end keeps its offset from the nearer of the two boxes it joins.
    auto follow = [&](Vec2 p) {
        const Rect& near = Distance(p, look.spotRect.Center()) <= Distance(p, look.callout.Center()) || look.callout.w <= 0
                               ? look.spotRect
                               : look.callout;
        const Vec2 from = near.Center(), to = place(near).Center();
        return Vec2(p.x - from.x + to.x, p.y - from.y + to.y);
    };
    TutorialLook drawn = look;
    drawn.spotRect = place(look.spotRect);
    drawn.callout = place(look.callout);
    drawn.arrowFrom = follow(look.arrowFrom);
    drawn.arrowTo = follow(look.arrowTo);
    const Vec2 stage = e.StageSize();
    image->SetSvg(TutorialSvg(drawn, stage));
    image->raycastTarget = !look.passAll;
    // The hole is given in fractions of the stage, hence the check for a zero size: a spotlight
    // 1170 wide on a stage 1242 wide gets a width of about 0.94.
    if (look.passTaps && stage.x > 0 && stage.y > 0) {
        const Rect& s = drawn.spotRect;
        image->hitShape.kind = kt::Image::HitShape::Hole;
        image->hitShape.hole = Rect{s.x / stage.x, s.y / stage.y, s.w / stage.x, s.h / stage.y};
    }
}
