#pragma once
// The small builders that every screen and template is made with, and the
// palette they are drawn in.
//
//   Element* card = AddBox(root, "Card", RectLayout::At(621, 1104, 1000, 800), palette::cream, 40)->element;
//   AddLabel(card, "Title", RectLayout::At(500, 100, 900, 120), "QUIT?", 84, palette::ink, true);
//   AddDecor(card, "Badge", Span(0.8f, 0, 1, 0.2f), "icon_star");   // lets taps through
#include <cstdint>
#include <functional>
#include <string>

#include "../../base/Color.h"
#include "../../base/Geometry.h"
#include "../../engine/RenderSink.h"
#include "../../game/TextId.h"

namespace kt {
class Button;
class Element;
class Image;
class ScrollView;
class Text;
}  // namespace kt

namespace palette {
constexpr kt::Color32 navy{27, 42, 74};
constexpr kt::Color32 ink{30, 34, 52};  // text on light cards
constexpr kt::Color32 muted{104, 110, 130};
constexpr kt::Color32 night{14, 20, 44};
constexpr kt::Color32 cream{255, 244, 220};
constexpr kt::Color32 gold{255, 210, 63};
constexpr kt::Color32 red{232, 71, 79};
constexpr kt::Color32 teal{31, 184, 176};
constexpr kt::Color32 white{255, 255, 255};
constexpr kt::Color32 shade{0, 0, 0, 150};
}  // namespace palette

// An element without a look of its own.
kt::Element* AddGroup(kt::Element* parent, const std::string& name, const kt::RectLayout& r);
// A picture from data/art, or a plain rectangle when `picture` is empty.
kt::Image* AddPicture(kt::Element* parent, const std::string& name, const kt::RectLayout& r,
                      const std::string& picture, kt::Color32 tint = kt::kWhite32);
// The same, with rounded corners when `round` is set, that lets taps through.
kt::Image* AddDecor(kt::Element* parent, const std::string& name, const kt::RectLayout& r,
                    const std::string& picture, kt::Color32 tint = kt::kWhite32, float round = 0);
kt::Image* AddBox(kt::Element* parent, const std::string& name, const kt::RectLayout& r, kt::Color32 color,
                  float round = 0);
kt::Text* AddLabel(kt::Element* parent, const std::string& name, const kt::RectLayout& r, const std::string& text,
                   float size, kt::Color32 color, bool bold = false, kt::TextAlign align = kt::TextAlign::Center);
// A rounded button with a centred label; `handler`, if any, is bound for the
// button's life (run-time listeners may be added instead).
kt::Button* AddTextButton(kt::Element* parent, const std::string& name, const kt::RectLayout& r,
                          const std::string& label, kt::Color32 fill, kt::Color32 ink, std::function<void()> handler);
// The same two showing the text `text` of the table, which follows the language.
kt::Text* AddLabel(kt::Element* parent, const std::string& name, const kt::RectLayout& r, TextId text, float size,
                   kt::Color32 color, bool bold = false, kt::TextAlign align = kt::TextAlign::Center);
kt::Button* AddTextButton(kt::Element* parent, const std::string& name, const kt::RectLayout& r, TextId label,
                          kt::Color32 fill, kt::Color32 ink, std::function<void()> handler);
// A round button showing a white icon on a coloured disc.
kt::Button* AddIconButton(kt::Element* parent, const std::string& name, const kt::RectLayout& r,
                          const std::string& icon, kt::Color32 disc, std::function<void()> handler);
// The image fills the whole window, whatever the size of its element, and
// takes taps all over it: a background, a dim layer behind a pop-up, a cover.
// With `edges`, it reaches out to those edges of the window only.
kt::Image* Bleeding(kt::Image* image, uint8_t edges = 15);
// The screen's background picture (or plain colour), over the whole window:
// a picture covers it, cropped to its shape.
kt::Image* AddBackground(kt::Element* root, const std::string& picture, kt::Color32 color);
// A clear button over the whole window that skips what the screen makes one
// wait for, read aloud as "Skip", with "Tap to skip" at its foot a second
// into the wait until the player has once skipped (SkipHint).
kt::Button* AddSkipButton(kt::Element* parent, const std::string& name, std::function<void()> onTap);
// A full-screen, nearly transparent layer that takes every tap below the pop-ups.
kt::Element* AddScreenCover(kt::Element* parent);
// The layer that pop-ups open under; the screen's last child.
kt::Element* AddMultiOverlay(kt::Element* root);
// Anchored to fractions of the parent's rectangle, so it fits any parent.
kt::RectLayout Span(float x0, float y0, float x1, float y1);
// The full width of the parent from its top edge down, `height` tall: the
// content of a scroll view.
kt::RectLayout TopStrip(float height);
// A clipped viewport at `area` (stretched across its parent) that scrolls its
// content, a child named `contentName` anchored to the top and as tall as its
// owner sets it, by dragging; a thin scroll bar along the parent's right edge
// shows the part in view and hides while everything fits.
struct ScrollArea {
    kt::Element* viewport;
    kt::Element* content;
    kt::ScrollView* view;
};
ScrollArea AddScrollArea(kt::Element* parent, const kt::RectLayout& area, const std::string& contentName);
