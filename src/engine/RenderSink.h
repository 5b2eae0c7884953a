#pragma once
// What the engine tells a renderer after each frame. One node per element;
// rectangles are relative to the parent node's top-left corner, in layout
// units. Every command does nothing unless a renderer overrides it, so the
// headless engine draws with a plain RenderSink.
#include <cstdint>
#include <string>
#include <vector>

#include "../base/Color.h"
#include "../base/Geometry.h"
#include "RichText.h"

namespace kt {

// No text is drawn smaller, whatever a label or its markup asks for: 14 CSS
// pixels on the narrowest phone (360 px for the column's 1242 units).
constexpr float kMinTextSize = 50;

// The smallest size a label may ask for in its own units: one that its own
// layout scales up draws larger, so it may ask for less.
inline float MinTextSize(float ownScaleY) { return ownScaleY > 1 ? kMinTextSize / ownScaleY : kMinTextSize; }

enum class TextAlign : uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct TextStyle {
    float fontSize = 40;
    Color32 color{0, 0, 0, 255};
    TextAlign align = TextAlign::Center;
    bool bold = false;
    bool italic = false;
    bool wrap = true;
    uint8_t font = 0;        // 0 body face, 1 display face
    float lineSpacing = 1.0f;
    bool shadow = false;
    float shadowX = 0, shadowY = 0;
    Color32 shadowColor{0, 0, 0, 128};
};

struct NodeRect {
    float x, y, w, h;        // relative to the parent node
    float scaleX, scaleY, rotation;
    float pivotX, pivotY;    // fractions of w and h
    float opacity;
};

// How a picture fills its element: drawn into the element's box (an SVG keeps
// its own aspect inside it), or with `cover` scaled to cover the box and
// cropped. A bleeding picture is drawn over `over` instead, in the element's
// own units: out to the stage's edges, whatever the element's size.
struct PictureFit {
    bool cover = false;
    bool bleed = false;
    Rect over;
};

class RenderSink {
public:
    virtual ~RenderSink() = default;
    virtual void BeginFrame() {}
    virtual void EndFrame() {}
    virtual void Create(uint32_t /*id*/, uint32_t /*parentId*/, int /*index*/, const std::string& /*name*/, const std::string& /*tag*/) {}
    virtual void Destroy(uint32_t /*id*/) {}
    virtual void Move(uint32_t /*id*/, uint32_t /*parentId*/, int /*index*/) {}
    virtual void SetName(uint32_t /*id*/, const std::string& /*name*/, const std::string& /*tag*/) {}
    virtual void SetRect(uint32_t /*id*/, const NodeRect& /*rect*/) {}
    virtual void SetVisible(uint32_t /*id*/, bool /*visible*/) {}
    virtual void SetClip(uint32_t /*id*/, bool /*clip*/) {}
    virtual void SetText(uint32_t /*id*/, const std::vector<TextRun>& /*runs*/, const TextStyle& /*style*/) {}
    // picture: a name under data/art (without ".svg"), or empty; svg: inline
    // SVG markup drawn from data (used when picture is empty); neither: a
    // plain rectangle in `color`. `round` rounds the corners (layout units).
    virtual void SetImage(uint32_t /*id*/, const std::string& /*picture*/, const std::string& /*svg*/, Color32 /*color*/,
                          float /*round*/, const PictureFit& /*fit*/) {}
    virtual void ClearImage(uint32_t /*id*/) {}
    // A looping ambient motion run by the renderer itself: a name and its
    // period in seconds separated by a blank ("pulse 1.2"); "" stops it.
    virtual void SetAmbient(uint32_t /*id*/, const std::string& /*motion*/) {}
    // Drawn as disabled (a button that is not tappable).
    virtual void SetDisabled(uint32_t /*id*/, bool /*disabled*/) {}
    // What the element is to assistive technology: a role ("button", "img",
    // "" for none) and a name ("" to let its text name it).
    virtual void SetAccess(uint32_t /*id*/, const std::string& /*role*/, const std::string& /*name*/) {}
    // The language of the texts on show ("en", "ms").
    virtual void SetLanguage(const std::string& /*code*/) {}
    // What fills the screen around the stage where the phone's shape differs
    // from the stage's: a picture stretched to cover it, over a colour.
    virtual void SetBackdrop(const std::string& /*picture*/, Color32 /*color*/) {}
};

}  // namespace kt
