/*
 * Builds the end-game calculator's screen and registers the templates that its parts are made from
 * by name. The screen holds a header, a menu button, an empty column for player cards and the
 * token choice layer, and its EndGameCalc component is given pointers to them. A player card
 * carries a full set of visuals for each token colour, all hidden at first, with one shared group
 * of amount texts on top. RegisterEndGameTemplates has to run before any of those names is
 * instantiated.
 */
#include "EndGameLayer.h"

#include <string>

#include "../../../engine/Button.h"
#include "../../../engine/Element.h"
#include "../../../engine/Engine.h"
#include "../../../engine/GridLayout.h"
#include "../../../engine/Image.h"
#include "../../../engine/Text.h"
#include "../../kit/Bilingual.h"
#include "../../kit/TemplateKit.h"
#include "../EndGameCalc.h"
#include "../PlayerCard.h"
#include "../TokenChoice.h"
#include "../TokenColors.h"
#include "AssetSheet.h"

using kt::Element;
using kt::RectLayout;

namespace {

// The card's size is shared by the template and the holder's width, so cards fill the column from
// side to side.
constexpr float kCardW = 1140, kCardH = 250;

// Both sets show the language in force, so a card follows a switch whichever set it wears.
void AddLabelSet(Element* set, const char* name, kt::Color32 ink) {
    Element* labels = AddGroup(set, name, RectLayout::Fill());
    // The rows at 62, 125 and 188 match the heights of the amounts in BuildPlayerCard; move them
    // together.
    auto left = [labels, ink](const char* label, TextId text, float cy) {
        ShowText(AddLabel(labels, label, RectLayout::At(400, cy, 330, 60), "", 42, ink, true, kt::TextAlign::Left)->element,
                 text);
    };
    left("Cash", TextId::CardCash, 62);
    left("Deeds", TextId::CardDeeds, 125);
    left("Mortgage", TextId::CardMortgaged, 188);
    ShowText(AddLabel(labels, "Total", RectLayout::At(980, 70, 300, 60), "", 42, ink, true)->element, TextId::CardTotal);
    // Both language groups start hidden and lie in the same place, so one has to be switched on
    // for the card to show captions.
    labels->SetActive(false);
}

// Colour set `index`: the card's button in the token's colour with the rank
// disc, then the English and the BM labels.
void AddColorSet(Element* face, int index) {
    Element* set = AddGroup(face, "Set" + std::to_string(index), RectLayout::Fill());
    const kt::Color32 ink = tokens::Ink(index);
    Element* button = AddBox(set, "Open", RectLayout::Fill(), tokens::kFill[index], 44)->element;
    button->Add<kt::Button>();
    AddDecor(button, "Divider", RectLayout::At(825, kCardH / 2, 4, kCardH - 60), "", kt::Color32(ink.r, ink.g, ink.b, 90));
    // The ring is 204 wide and the disc 190, so a 7-unit rim shows around it. Each corner radius
    // is half the width, which makes them circles.
    AddDecor(button, "RankRing", RectLayout::At(125, kCardH / 2, 204, 204), "", kt::Color32(30, 34, 52, 60), 102);
    Element* disc = AddDecor(button, "RankDisc", RectLayout::At(125, kCardH / 2, 190, 190), "", palette::cream, 95)->element;
    // Rank 1: a gold disc in a dark ring, under a crown.
    Element* crown = AddDecor(disc, "Crown", RectLayout::Fill(), "", palette::navy, 95)->element;
    // An inset of 12 on each side leaves 190 - 24 = 166, and the radius of 83 is half of that, so
    // the gold stays round inside the dark ring.
    AddDecor(crown, "Gold", RectLayout::Fill(12), "", palette::gold, 83);
    AddDecor(crown, "CrownIcon", RectLayout::At(95, 6, 116, 84), "icon_crown");
    crown->SetActive(false);
    AddDecor(disc, "TapHint", RectLayout::Fill(45), "icon_tap", kt::Color32(30, 34, 52, 110));
    // Added after the crown and the tap hint, so the rank is drawn over both.
    AddLabel(disc, "Rank", RectLayout::Fill(10), "", 104, palette::ink, true);
    AddLabelSet(set, "Eng", ink);
    AddLabelSet(set, "BM", ink);
    set->SetActive(false);
}

void BuildPlayerCard(Element* root) {
    root->SetLayout(RectLayout::At(0, 0, kCardW, kCardH));
    auto* card = root->Add<PlayerCard>();
    Element* face = AddGroup(root, "Face", RectLayout::Fill());
    for (int i = 0; i < tokens::kColorCount; ++i) {
        AddColorSet(face, i);
        // Child(i) is set i only because the sets are the first children of the face. Anything
        // added to the face before this loop would shift the indices.
        card->colorSets[i] = face->Child(i);
    }
    // The amounts belong to the face, not to a colour set, so they keep their values when the card
    // changes colour. They come after the sets in order to be drawn above them.
    auto value = [face](const char* name, float cx, float cy, float w, float size) {
        return AddLabel(face, name, RectLayout::At(cx, cy, w, size + 16), "0", size, palette::white, true,
                        kt::TextAlign::Right);
    };
    card->cashText = value("cashText", 680, 62, 240, 52);
    card->propertyText = value("propertyText", 680, 125, 240, 52);
    card->mortgageText = value("mortgageText", 680, 188, 240, 52);
    card->totalText = value("totalText", 980, 160, 300, 84);
    // The total stands alone in its column, so it is centred under its caption instead of
    // right-aligned like the other three.
    card->totalText->SetAlign(kt::TextAlign::Center);
}

void BuildTokenMarker(Element* root, int index) {
    root->SetLayout(RectLayout::At(1070, 70, 116, 116));
    // The marker takes no touches, so it does not block a tap meant for what lies beneath it.
    root->Add<kt::Image>(std::string("marker_") + tokens::kNames[index])->raycastTarget = false;
}

void AddTokenChoice(Element* root, EndGameCalc* calc) {
    Element* layer = AddGroup(root, "tokenChoice", RectLayout::Fill());
    auto* choice = layer->Add<TokenChoice>();
    choice->header = AddLabel(layer, "TokenChoiceHeader", RectLayout::At(621, 640, 1100, 240), "", 68, palette::gold, true);
    // Three columns of 300 with two gaps of 60 make exactly 1020, the group's width. Six tokens
    // need two rows, 300 + 80 + 300 = 680, which fits in 700.
    Element* grid = AddGroup(layer, "Tokens", RectLayout::At(621, 1220, 1020, 700));
    auto* cells = grid->Add<kt::GridLayout>();
    cells->cellSize = kt::Vec2(300, 300);
    cells->spacing = kt::Vec2(60, 80);
    cells->columns = 3;
    cells->centerRows = true;
    for (int i = 0; i < tokens::kColorCount; ++i) {
        Element* token = grid->AddChild("Token" + std::to_string(i));
        token->Add<kt::Image>();
        // All tokens share this handler and it passes no index, so TokenChoice has to work out for
        // itself which one was pressed.
        token->Add<kt::Button>([choice] { choice->TokenPressed(); });
        // The list keeps colour order: entry i is the button of token colour i.
        choice->tokens.push_back(token);
    }
    choice->doneButton = AddTextButton(layer, "DonePressed", RectLayout::At(621, 1900, 600, 160), "OK", palette::teal,
                                       palette::white, [choice] { choice->DonePressed(); });
    layer->SetActive(false);
    calc->tokenChoice = choice;
}

}  // namespace

Element* BuildEndGameCalc(Element* parent) {
    Element* root = Bleeding(AddBox(parent, "EndGameCalculator", RectLayout::Fill(), palette::night))->element;
    auto* calc = root->Add<EndGameCalc>();
    calc->header = AddDecor(root, "header", RectLayout::At(621, 170, 900, 240), "endcalc_Eng");
    // Created without a handler; EndGameCalc gets the button through menuBtn.
    calc->menuBtn = AddIconButton(root, "menuBtn", RectLayout::At(100, 100, 160, 160), "icon_exit", palette::red, nullptr);
    SetSpokenName(calc->menuBtn->element, TextId::ExitToMenuSpoken);
    calc->hint = AddLabel(root, "hint", RectLayout::At(621, 345, 1120, 80), "", 44, palette::cream, true);
    calc->winnerLine = AddLabel(root, "winnerLine", RectLayout::At(621, 355, 1160, 130), "", 52, palette::gold, true);
    calc->winnerLine->SetLineSpacing(1.05f);
    // The winner line overlaps the hint's place, so it starts hidden and the two should not show
    // together.
    calc->winnerLine->element->SetActive(false);
    calc->parentHolder = AddGroup(root, "parentHolder", RectLayout::At(621, 1240, kCardW, 1620));
    // Six cards of 250 with five gaps of 24 take 1500 + 120 = 1620, exactly the holder's height. A
    // taller card or a wider gap would overflow it.
    calc->parentHolder->Add<kt::VerticalLayout>()->spacing = 24;
    // Added last so that the choice covers the cards and the header when it shows.
    AddTokenChoice(root, calc);
    root->SetActive(false);
    return root;
}

void RegisterEndGameTemplates(kt::Engine& engine) {
    engine.RegisterTemplate("PlayerCalc", BuildPlayerCard);
    // The order must follow the token colour indices, since entry i is built with colour i. A
    // further colour needs a name here too, because the loop runs to kColorCount.
    const char* markers[] = {"TokenMarkerBlack", "TokenMarkerBlue", "TokenMarkerGreen",
                             "TokenMarkerRed",   "TokenMarkerWhite", "TokenMarkerYellow"};
    // The builders run later, when a template is instantiated, so they capture the index by value
    // and not the loop variable itself.
    for (int i = 0; i < tokens::kColorCount; ++i)
        engine.RegisterTemplate(markers[i], [i](Element* root) { BuildTokenMarker(root, i); });
    // An edition's position here is the number passed to BuildAssetSheet, so reordering the names
    // would give them other sheets.
    const char* editions[] = {"Classic", "Grand", "Pocket", "Seaside", "Metro", "Isle"};
    for (int v = 0; v < 6; ++v)
        engine.RegisterTemplate(std::string("Sheet") + editions[v], [v](Element* root) { BuildAssetSheet(root, v); });
}
