/*
 * Draws a title deed in two forms, a full card and a one-band header, each in two steps: an Add
 * function builds the empty shape, and a Paint function fills in names, price and colours from a
 * TitleDeedLands. The two steps meet through element names alone, so a renamed Band, Town, State
 * or Price would stay unpainted without any error.
 */
#include "DeedCards.h"

#include "../../economy/TitleDeedPanel.h"
#include "../../../game/TitleDeedLands.h"
#include "../../../engine/Element.h"
#include "../../../engine/Image.h"
#include "../../../engine/Text.h"
#include "../../kit/TemplateKit.h"
#include "../../kit/MoneyText.h"

using kt::Element;
using kt::RectLayout;

namespace {

const kt::Color32 kOutline(150, 156, 176);

// The condensed face, so that long names keep to few lines.
void Display(kt::Text* label) {
    label->SetFont(1);
}

// The search goes deep because Town lies inside Band on a card but beside it in a header. A
// missing element or label is skipped.
void SetLabel(Element* parent, const std::string& name, const std::string& text, kt::Color32 color) {
    Element* e = parent ? parent->FindDeep(name) : nullptr;
    auto* label = e ? e->Get<kt::Text>() : nullptr;
    if (!label) return;
    label->Set(text);
    label->SetColor(color);
}

void SetBand(Element* parent, const TitleDeedLands& deed, const std::string& town) {
    Element* band = parent->FindChild("Band");
    if (auto* image = band ? band->Get<kt::Image>() : nullptr) image->SetColor(deed.tdColor);
    SetLabel(parent, "Town", town, kt::ToColor32(deed.textColor));
}

}  // namespace

Element* AddDeedCard(Element* parent, const std::string& name, const RectLayout& at) {
    const float w = at.size.x, h = at.size.y;
    // The outline is the card element itself, showing as a rim of 5 round the paper.
    Element* card = AddDecor(parent, name, at, "", kOutline, 30)->element;
    AddDecor(card, "Paper", RectLayout::Fill(5), "", palette::white, 26);
    // The parts are placed from both ends. At h = 520 the band is 187.2 high and ends at 207.2,
    // the state runs from 237.2 to 357.2, the rule lies at 370 and the price runs from 388 to 488;
    // a much shorter card would make them overlap.
    const float bandH = h * 0.36f;
    Element* band = AddDecor(card, "Band", RectLayout::At(w / 2, 20 + bandH / 2, w - 40, bandH), "", palette::navy, 16)->element;
    Display(AddLabel(band, "Town", RectLayout::Fill(14), "", 46, palette::white, true));
    // The state's name too: "WILAYAH PERSEKUTUAN" keeps its words whole on the narrowest card.
    Display(AddLabel(card, "State", RectLayout::At(w / 2, 40 + bandH + 70, w - 24, 120), "", 40, palette::muted, true));
    AddDecor(card, "Rule", RectLayout::At(w / 2, h - 150, w - 90, 4), "", kOutline);
    AddLabel(card, "Price", RectLayout::At(w / 2, h - 82, w - 40, 100), "", 64, palette::ink, true);
    return card;
}

void PaintDeedCard(Element* card, const TitleDeedLands& deed) {
    SetBand(card, deed, deed.townName);
    SetLabel(card, "State", deed.streetName, palette::muted);
    SetLabel(card, "Price", "RM " + GroupThousands(deed.purchase), palette::ink);
}

Element* AddDeedHeader(Element* parent, const std::string& name, const RectLayout& at) {
    Element* header = AddGroup(parent, name, at);
    AddDecor(header, "Band", RectLayout::Fill(), "", palette::navy, 14);
    Display(AddLabel(header, "Town", RectLayout::Fill(10), "", 42, palette::white, true));
    return header;
}

// The calculator's short form of the longest names keeps every header to one line.
void PaintDeedHeader(Element* header, const TitleDeedLands& deed) { SetBand(header, deed, TitleDeedPanel::ShortName(deed.townName)); }
