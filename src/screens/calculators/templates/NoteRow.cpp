/*
 * Builds one row for counting notes of a single value and returns the row, its count text and its
 * two buttons. The buttons come without handlers, because what a step changes is up to the caller,
 * who must bind both.
 */
#include "NoteRow.h"

#include <string>

#include "../../../engine/Button.h"
#include "../../../engine/Element.h"
#include "../../../engine/Image.h"
#include "../../../engine/Text.h"
#include "../../kit/Bilingual.h"
#include "../../kit/TemplateKit.h"

using kt::Element;
using kt::RectLayout;

namespace {

// Positions past the end start again at the first colour: with seven entries, position 7 looks
// like position 0. The position must not be negative.
constexpr kt::Color32 kNoteColors[] = {
    {142, 84, 196}, {236, 134, 46}, {52, 124, 216}, {36, 160, 112}, {222, 92, 142}, {214, 170, 36}, {120, 150, 96},
};
constexpr int kNoteColorCount = sizeof kNoteColors / sizeof kNoteColors[0];

}  // namespace

NoteRow AddNoteRow(Element* parent, const RectLayout& r, int value, int position, const char* count) {
    const std::string name = std::to_string(value);
    Element* row = AddBox(parent, name, r, kt::Color32(255, 255, 255, 235), 30)->element;
    // Heights follow the given row, while the horizontal places are fixed: the plus button ends at
    // 1080, so the row must be wider than that.
    const float h = r.size.y;
    // The count comes first, so that it is the row's first text.
    kt::Text* label = AddLabel(row, "Count", RectLayout::At(810, h / 2, 180, h - 20), count, 76, palette::ink, true);
    Element* note = AddBox(row, "Note", RectLayout::At(240, h / 2, 420, h - 24), kNoteColors[position % kNoteColorCount], 18)->element;
    note->Get<kt::Image>()->raycastTarget = false;
    AddDecor(note, "Face", RectLayout::Fill(), "note_face");
    kt::Text* amount = AddLabel(note, "Value", RectLayout::Fill(8), "RM" + name, 60, palette::white, true);
    amount->SetShadow(0, 3, kt::Color32(0, 0, 0, 90));
    // The buttons stay 160 tall whatever the row, so in a 150-tall row they stand out 5 units
    // above and below.
    kt::Button* minus = AddTextButton(row, "Minus", RectLayout::At(620, h / 2, 160, 160), "\u2212", palette::red, palette::white, nullptr);
    kt::Button* plus = AddTextButton(row, "Plus", RectLayout::At(1000, h / 2, 160, 160), "+", palette::teal, palette::white, nullptr);
    // The spoken names include the note's value, since the bare signs would sound the same in
    // every row.
    SetSpokenName(minus->element, TextId::NoteFewerSpoken, name);
    SetSpokenName(plus->element, TextId::NoteMoreSpoken, name);
    return {row, label, minus, plus};
}
