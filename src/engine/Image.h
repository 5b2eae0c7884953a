#pragma once
// A picture (an SVG under data/art, or SVG drawn from data) tinted by a
// colour, or a plain coloured rectangle when it has no picture. An image
// takes taps (blocks what lies below it) unless raycastTarget is off.
#include <cstdint>
#include <string>

#include "../base/Color.h"
#include "Component.h"
#include "../base/Geometry.h"

namespace kt {

class Image : public Component {
public:
    Image() = default;
    explicit Image(std::string pictureName, Color32 tint = kWhite32) : picture(std::move(pictureName)), color(tint) {}

    const std::string& Picture() const { return picture; }
    const std::string& Svg() const { return svg; }
    Color32 GetColor() const { return color; }
    float Round() const { return round; }

    void SetPicture(const std::string& name);
    void SetSvg(const std::string& markup);
    void SetColor(Color32 c);
    void SetColor(Color c) { SetColor(ToColor32(c)); }
    void SetRound(float radius);
    bool raycastTarget = true;
    // The picture is scaled to cover the element and cropped (a background).
    bool cover = false;
    // The picture, or the plain colour, reaches past the element's edges to
    // the stage's, on the sides named (all four: the whole stage, as a
    // screen's background, a dim layer or a cover), and takes taps all over
    // what it covers; the element's children keep its own box.
    enum Edge : uint8_t { Left = 1, Top = 2, Right = 4, Bottom = 8, AllEdges = 15 };
    uint8_t bleed = 0;

    // The part of the rectangle that takes taps. A ring sector is given in
    // fractions of the half-size (inner, outer radius) and in degrees
    // clockwise from straight up (start, end); it lets round buttons that
    // share one square each take only their own segment.
    // A hole is everything but a rectangle given in fractions of the
    // element's rectangle (of the stage, when the image bleeds).
    struct HitShape {
        enum Kind { Box, Ellipse, RingSector, Hole } kind = Box;
        float inner = 0, outer = 1, startDeg = 0, endDeg = 360;
        Rect hole;
    } hitShape;
    bool Hits(Vec2 stagePoint) const;
    // A point that lies inside the shape (the middle of a ring sector).
    Vec2 InsidePoint() const;

    void Awake() override;

private:
    friend class Engine;
    Rect HitRect() const;
    Rect bleedRect;  // what it covers, in the element's units, as last laid out
    std::string picture;
    std::string svg;
    Color32 color = kWhite32;
    float round = 0;
};

}  // namespace kt
