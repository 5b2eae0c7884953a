/*
 * Holds what an image shows and decides at which stage points it takes taps. The setters store the
 * new look and mark the element's image dirty, so that the change reaches the renderer. Hits
 * narrows the rectangle from HitRect to the chosen shape, and InsidePoint picks a point from that
 * same rectangle.
 */
#include "Image.h"

#include <cmath>

#include "Element.h"
#include "Engine.h"

namespace kt {

void Image::Awake() { MarkDirty(Element::DirtyImage); }

void Image::SetPicture(const std::string& name) {
    // SetSvg leaves the name empty, so without the svg test an empty name given here would return
    // early and keep the markup.
    if (picture == name && svg.empty()) return;
    picture = name;
    svg.clear();
    MarkDirty(Element::DirtyImage);
}

void Image::SetSvg(const std::string& markup) {
    svg = markup;
    picture.clear();
    MarkDirty(Element::DirtyImage);
}

void Image::SetColor(Color32 c) {
    if (color == c) return;
    color = c;
    MarkDirty(Element::DirtyImage);
}

void Image::SetRound(float radius) {
    round = radius;
    MarkDirty(Element::DirtyImage);
}

Rect Image::HitRect() const {
    const Rect& r = element->WorldRect();
    if (!bleed) return r;
    const Vec2 stage = element->engine.StageSize();
    // A bleeding side moves to the stage's edge: x 100 and width 200 with Left set span 0 to 300.
    const float x0 = bleed & Left ? 0 : r.x, y0 = bleed & Top ? 0 : r.y;
    const float x1 = bleed & Right ? stage.x : r.x + r.w, y1 = bleed & Bottom ? stage.y : r.y + r.h;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

bool Image::Hits(Vec2 p) const {
    const Rect r = HitRect();
    if (!r.Contains(p)) return false;
    if (hitShape.kind == HitShape::Box) return true;
    if (hitShape.kind == HitShape::Hole) {
        const Rect& f = hitShape.hole;
        const Rect hole{r.x + f.x * r.w, r.y + f.y * r.h, f.w * r.w, f.h * r.h};
        return !hole.Contains(p);
    }
    // Offsets are measured in half-sizes, so distance 1 is the rim even of an oblong; an empty
    // rectangle would divide by zero.
    float hw = r.w * 0.5f, hh = r.h * 0.5f;
    if (hw <= 0 || hh <= 0) return false;
    float dx = (p.x - (r.x + hw)) / hw, dy = (p.y - (r.y + hh)) / hh;
    float dist = std::sqrt(dx * dx + dy * dy);
    if (hitShape.kind == HitShape::Ellipse) return dist <= 1.0f;
    if (dist < hitShape.inner || dist > hitShape.outer) return false;
    float deg = std::atan2(dx, -dy) * 180.0f / 3.14159265f;  // clockwise from straight up
    if (deg < 0) deg += 360;
    float start = hitShape.startDeg, end = hitShape.endDeg;
    if (start <= end) return deg >= start && deg <= end;
    // The sector passes straight up: 330 to 30 takes 345 and 15, not 180.
    return deg >= start || deg <= end;
}

Vec2 Image::InsidePoint() const {
    const Rect r = HitRect();
    Vec2 c = r.Center();
    if (hitShape.kind == HitShape::Hole) return Vec2(r.x + 1, r.y + 1);
    if (hitShape.kind != HitShape::RingSector) return c;
    // Unrolls a sector that passes straight up: 330 to 30 becomes 330 to 390, with its middle at
    // 360 instead of 180.
    float end = hitShape.endDeg < hitShape.startDeg ? hitShape.endDeg + 360 : hitShape.endDeg;
    float mid = (hitShape.startDeg + end) * 0.5f * 3.14159265f / 180.0f;
    float radius = (hitShape.inner + hitShape.outer) * 0.5f;
    return Vec2(c.x + std::sin(mid) * radius * r.w * 0.5f, c.y - std::cos(mid) * radius * r.h * 0.5f);
}

}  // namespace kt
