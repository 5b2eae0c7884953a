#pragma once

namespace kt {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
};

// An axis-aligned rectangle in stage units, y growing downwards.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Vec2 Center() const { return Vec2(x + w * 0.5f, y + h * 0.5f); }
};

// Placement of an element inside its parent, in layout units (y down).
// anchorMin/anchorMax are fractions of the parent's rectangle; pivot is a
// fraction of the element's own rectangle; position is the pivot's offset
// from the anchor point; size is added to the anchor box (so with equal
// anchors it is the element's size).
struct RectLayout {
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{0, 0};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};
    Vec2 size{100, 100};
    Vec2 scale{1, 1};
    float rotation = 0;  // degrees, clockwise, about the pivot

    // Centre at (cx, cy) of the parent's top-left corner, w x h.
    static RectLayout At(float cx, float cy, float w, float h) {
        RectLayout r;
        r.position = Vec2(cx, cy);
        r.size = Vec2(w, h);
        return r;
    }
    // Stretch over the parent, inset by `inset` on every side.
    static RectLayout Fill(float inset = 0) {
        RectLayout r;
        r.anchorMin = Vec2(0, 0);
        r.anchorMax = Vec2(1, 1);
        r.size = Vec2(-2 * inset, -2 * inset);
        return r;
    }
};

}  // namespace kt
