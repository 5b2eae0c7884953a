/*
 * Composes screen elements from a few small steps: AddGroup makes a named child with a layout,
 * AddPicture puts an Image on it, and boxes, decor, buttons and the scroll area are built on those
 * two. Builders that return a component leave the caller to reach the element through it. Texts
 * given as a TextId are made empty first and then handed to ShowText. Child names such as "Label"
 * and "Icon" are looked up by other code, so they must not change on one side only.
 */
#include "TemplateKit.h"

#include "../../engine/Button.h"
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/ScrollBar.h"
#include "../../engine/ScrollView.h"
#include "../../engine/Text.h"
#include "Bilingual.h"
#include "SkipHint.h"

using kt::Element;
using kt::RectLayout;

Element* AddGroup(Element* parent, const std::string& name, const RectLayout& r) {
    Element* e = parent->AddChild(name);
    e->SetLayout(r);
    return e;
}

kt::Image* AddPicture(Element* parent, const std::string& name, const RectLayout& r, const std::string& picture,
                      kt::Color32 tint) {
    return AddGroup(parent, name, r)->Add<kt::Image>(picture, tint);
}

kt::Image* AddDecor(Element* parent, const std::string& name, const RectLayout& r, const std::string& picture,
                    kt::Color32 tint, float round) {
    kt::Image* image = AddPicture(parent, name, r, picture, tint);
    image->raycastTarget = false;
    if (round > 0) image->SetRound(round);
    return image;
}

kt::Image* Bleeding(kt::Image* image, uint8_t edges) {
    image->bleed = edges;
    return image;
}

kt::Image* AddBackground(Element* root, const std::string& picture, kt::Color32 color) {
    // The backdrop takes the colour even when there is a picture; the picture itself is added
    // untinted, so `color` has no other effect on it.
    root->engine.SetBackdrop("", color);
    kt::Image* background = Bleeding(picture.empty() ? AddBox(root, "Background", RectLayout::Fill(), color)
                                                     : AddPicture(root, "Background", RectLayout::Fill(), picture));
    background->cover = true;
    return background;
}

kt::Image* AddBox(Element* parent, const std::string& name, const RectLayout& r, kt::Color32 color, float round) {
    kt::Image* image = AddPicture(parent, name, r, "", color);
    if (round > 0) image->SetRound(round);
    return image;
}

kt::Text* AddLabel(Element* parent, const std::string& name, const RectLayout& r, const std::string& text, float size,
                   kt::Color32 color, bool bold, kt::TextAlign align) {
    auto* label = AddGroup(parent, name, r)->Add<kt::Text>(text, size);
    label->SetColor(color);
    label->SetBold(bold);
    label->SetAlign(align);
    return label;
}

kt::Button* AddTextButton(Element* parent, const std::string& name, const RectLayout& r, const std::string& label,
                          kt::Color32 fill, kt::Color32 ink, std::function<void()> handler) {
    // A round of half the height turns the ends into half circles, and the label scales with the
    // height too: a button 160 tall gets a round of 80 and text of size 67.2.
    kt::Image* body = AddBox(parent, name, r, fill, r.size.y * 0.5f);
    AddLabel(body->element, "Label", RectLayout::Fill(10), label, r.size.y * 0.42f, ink, true);
    auto* button = body->element->Add<kt::Button>();
    if (handler) button->Bind(std::move(handler));
    return button;
}

kt::Text* AddLabel(Element* parent, const std::string& name, const RectLayout& r, TextId text, float size,
                   kt::Color32 color, bool bold, kt::TextAlign align) {
    // The empty string literal picks the std::string overload, so this is no recursion; ShowText
    // then supplies the words.
    kt::Text* label = AddLabel(parent, name, r, "", size, color, bold, align);
    ShowText(label->element, text);
    return label;
}

kt::Button* AddTextButton(Element* parent, const std::string& name, const RectLayout& r, TextId label,
                          kt::Color32 fill, kt::Color32 ink, std::function<void()> handler) {
    kt::Button* button = AddTextButton(parent, name, r, "", fill, ink, std::move(handler));
    // Relies on the string overload naming its label "Label".
    ShowText(button->element->FindChild("Label"), label);
    return button;
}

kt::Button* AddIconButton(Element* parent, const std::string& name, const RectLayout& r, const std::string& icon,
                          kt::Color32 disc, std::function<void()> handler) {
    // Disc and icon inset both come from the width alone, so `r` should be square: 120 wide gives
    // a round of 60 and an inset of 24.
    kt::Image* body = AddBox(parent, name, r, disc, r.size.x * 0.5f);
    // The corners of the rectangle outside the disc don't count as a hit.
    body->hitShape.kind = kt::Image::HitShape::Ellipse;
    auto* glyph = AddPicture(body->element, "Icon", RectLayout::Fill(r.size.x * 0.2f), icon);
    // The icon lies over the disc and would otherwise take the taps meant for the button.
    glyph->raycastTarget = false;
    auto* button = body->element->Add<kt::Button>();
    if (handler) button->Bind(std::move(handler));
    return button;
}

kt::Button* AddSkipButton(Element* parent, const std::string& name, std::function<void()> onTap) {
    Element* skip = Bleeding(AddBox(parent, name, RectLayout::Fill(), kt::Color32(0, 0, 0, 0)))->element;
    SetSpokenName(skip, TextId::SkipSpoken);
    RectLayout foot;
    // Anchor and pivot are both the bottom centre, and y grows downwards, so a position of -40
    // lifts the pill 40 units off the bottom edge.
    foot.anchorMin = foot.anchorMax = kt::Vec2(0.5f, 1);
    foot.pivot = kt::Vec2(0.5f, 1);
    foot.position = kt::Vec2(0, -40);
    foot.size = kt::Vec2(620, 96);
    kt::Image* pill = AddBox(skip, "SkipHint", foot, kt::Color32(14, 20, 44, 190), 48);
    // Taps on the pill must fall through to the skip button beneath it.
    pill->raycastTarget = false;
    kt::Text* label = AddLabel(pill->element, "Label", RectLayout::Fill(), "", 50, palette::white, true);
    ShowText(label->element, TextId::TapToSkip);
    pill->element->SetActive(false);
    auto* hint = skip->Add<SkipHint>();
    hint->hint = pill->element;
    // Bound for the button's life, beside whatever skips at run time.
    auto* button = skip->Add<kt::Button>([hint] { hint->Learned(); });
    // Bound in addition to the listener above, so a button made with a null `onTap` still teaches
    // the hint.
    if (onTap) button->Bind(std::move(onTap));
    return button;
}

Element* AddScreenCover(Element* parent) {
    kt::Image* cover = Bleeding(AddBox(parent, "screenCover", RectLayout::Fill(), kt::Color32(0, 0, 0, 8)));
    return cover->element;
}

Element* AddMultiOverlay(Element* root) {
    Element* overlay = AddGroup(root, "multiOverlay", RectLayout::Fill());
    // The engine holds one overlay at a time: building another replaces this one.
    root->engine.screenOverlay = overlay;
    return overlay;
}

RectLayout Span(float x0, float y0, float x1, float y1) {
    RectLayout r;
    r.anchorMin = kt::Vec2(x0, y0);
    r.anchorMax = kt::Vec2(x1, y1);
    // With stretched anchors the size is what is added to the span between them, so zero means
    // exactly that span.
    r.size = kt::Vec2(0, 0);
    return r;
}

RectLayout TopStrip(float height) {
    RectLayout r;
    r.anchorMin = kt::Vec2(0, 0);
    r.anchorMax = kt::Vec2(1, 0);
    // With the pivot on the top edge, a greater height extends the strip downwards only.
    r.pivot = kt::Vec2(0.5f, 0);
    r.size = kt::Vec2(0, height);
    return r;
}

ScrollArea AddScrollArea(Element* parent, const RectLayout& area, const std::string& contentName) {
    // A clear picture makes the whole viewport take the drags that scroll it.
    Element* viewport = AddBox(parent, "Viewport", area, kt::Color32(0, 0, 0, 0))->element;
    viewport->SetClipChildren(true);
    Element* content = viewport->AddChild(contentName);
    // Starts with no height; the owner sets the real one once the content is known.
    content->SetLayout(TopStrip(0));
    auto* view = viewport->Add<kt::ScrollView>();
    view->content = content;
    view->fitBar = true;
    RectLayout rail = area;
    // The rail keeps the vertical anchors of `area`, while its horizontal ones collapse onto the
    // parent's right edge. With a pivot of 0.5 across, 14 wide at -21 runs from 28 to 14 units
    // inside that edge.
    rail.anchorMin.x = rail.anchorMax.x = 1;
    rail.size = kt::Vec2(14, area.size.y - 40);
    rail.position.x = -21;
    // A child of `parent`, not of the viewport, so it is neither clipped nor scrolled with the
    // content.
    kt::Image* track = AddBox(parent, "Scroll", rail, kt::Color32(27, 42, 74, 40), 7);
    track->raycastTarget = false;
    auto* bar = track->element->Add<kt::ScrollBar>();
    bar->handle = AddBox(track->element, "Handle", RectLayout::Fill(), palette::navy, 7)->element;
    view->scrollBar = bar;
    return {viewport, content, view};
}
