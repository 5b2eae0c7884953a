/*
 * Builds the whole asset sheet as an element tree and wires it to one AssetSheet component. The
 * edition's deeds become title entries and the bank's note values become cash rows; each gets a
 * flow component holding its values, and the taps go to the sheet or to a row's flow. Texts that
 * depend on the language are made empty and listed in the sheet's captions. Build order matters
 * throughout: later elements lie over earlier ones, and some children are found again by position
 * or by name.
 */
#include "AssetSheet.h"

#include <string>
#include <vector>

#include "../../../game/Edition.h"
#include "../../../engine/Button.h"
#include "../../../engine/Element.h"
#include "../../../engine/Engine.h"
#include "../../../engine/GridLayout.h"
#include "../../../engine/Image.h"
#include "../../../base/Resources.h"
#include "../../../engine/ScrollView.h"
#include "../../../engine/SoundSource.h"
#include "../../../engine/Text.h"
#include "../../kit/TemplateKit.h"
#include "../BankNotes.h"
#include "../CashFlow.h"
#include "../PropertyFlow.h"
#include "../AssetSheet.h"
#include "NoteRow.h"

using kt::Element;
using kt::RectLayout;

namespace {

constexpr float kPlayerY = 66;   // whose sheet it is
constexpr float kTabY = 226;     // the tab headers
constexpr float kBodyTop = 336;  // the tabs' content, down to the footer
constexpr float kBodyH = 1334;
constexpr float kEntryH = 140;
constexpr float kEntryGap = 12;
constexpr float kHintH = 90;

// The list has its full length before parsing, so a bad edition number or a failed parse gives a
// warning and a sheet that still has all its entries. For an edition outside 0 to 5 text stays
// null, and Parse is not called.
std::vector<TitleDeedLands> EditionDeeds(Element* root, int edition) {
    std::vector<TitleDeedLands> deeds(Edition::kDeedCount);
    std::vector<std::string> lines;
    std::string problem;
    const std::string* text = edition >= 0 && edition < 6 ? kt::FindResource(Edition::files[edition]) : nullptr;
    if (!text || !Edition::Parse(*text, lines, deeds, problem))
        root->engine.Warn("Something wrong with the asset sheet of edition " + std::to_string(edition) + " " + problem);
    return deeds;
}

// Pairs a text with its TextId in the sheet's captions. The text is handed back so that the call
// can wrap the one that makes the label.
kt::Text* Caption(AssetSheet* sheet, kt::Text* text, TextId id) {
    sheet->captions.push_back({text, id});
    return text;
}

// A title entry: child 0 the badge, child 1 the tick, then its colour, name and price.
void AddEntry(Element* list, AssetSheet* sheet, const TitleDeedLands& deed, int slot) {
    Element* entry = AddBox(list, deed.townName, RectLayout::At(0, 0, 0, kEntryH), palette::white, 26)->element;
    auto* flow = entry->Add<PropertyFlow>();
    flow->propertyValue = deed.purchase;
    flow->houseValue = deed.buildHouse;
    flow->hotelValue = deed.buildHotel;
    // The first 22 slots can be built on, the rest cannot. slot counts from 0 and index from 1, so
    // slot 21 is index 22 and still takes houses, while slot 22 is index 23 and does not.
    flow->noProperty = slot >= 22;
    flow->index = slot + 1;
    sheet->entries.push_back(entry);
    // The handler is not told which entry was tapped; the sheet has to find that out for itself.
    entry->Add<kt::Button>([sheet] { sheet->PropertySelected(); });

    // The badge has to be added first and the tick second, because PropertyFlow reaches them as
    // Child(0) and Child(1). Anything put in before them would be switched on and off in their
    // place.
    Element* badge = AddDecor(entry, "Badge", RectLayout::At(970, kEntryH / 2, 116, 116), "badge_house")->element;
    // This must stay the badge's first child: ShowBadge hides it when the count is empty, as it is
    // for a hotel or a mortgage. The label inside it is the text that PropertyFlow finds and sets.
    Element* count = AddDecor(badge, "CountDisc", RectLayout::At(100, 96, 64, 64), "", palette::navy, 32)->element;
    AddLabel(count, "Count", RectLayout::Fill(), "1", 44, palette::white, true);
    badge->SetActive(false);
    Element* tick = AddDecor(entry, "Tick", RectLayout::At(1080, kEntryH / 2, 100, 100), "", kt::Color32(34, 150, 82), 50)->element;
    AddDecor(tick, "Check", RectLayout::Fill(18), "icon_check");
    tick->SetActive(false);

    AddDecor(entry, "Swatch", RectLayout::At(50, kEntryH / 2, 56, kEntryH - 28), "", deed.tdColor, 14);
    kt::Text* name = AddLabel(entry, "Name", RectLayout::At(385, kEntryH / 2, 570, kEntryH - 16), deed.townName, 46,
                              palette::ink, true, kt::TextAlign::Left);
    name->SetLineSpacing(1.0f);
    AddLabel(entry, "Price", RectLayout::At(770, kEntryH / 2, 200, 70), "RM" + std::to_string(deed.purchase), 46,
             palette::muted, true, kt::TextAlign::Right);
}

void AddTitleDeedTab(Element* root, AssetSheet* sheet, const std::vector<TitleDeedLands>& deeds) {
    RectLayout area = Span(0, 0, 1, 0);
    // The area starts 20 below the body's top, which leaves room for the gold mark, and ends level
    // with the body: the centre is 336 + 667 + 10 = 1013 and the height 1314, so it runs from 356
    // to 1670.
    area.position = kt::Vec2(0, kBodyTop + kBodyH / 2 + 10);
    area.size = kt::Vec2(-62, kBodyH - 20);
    Element* list = AddScrollArea(root, area, "propertyPanel").content;
    // Each entry counts with the gap after it. The hint is made one gap shorter than kHintH, so
    // that hint and gap together fill 90. For 28 deeds the strip is 90 + 28 * 152 = 4346 high.
    list->SetLayout(TopStrip(kHintH + deeds.size() * (kEntryH + kEntryGap)));
    list->Add<kt::VerticalLayout>()->spacing = kEntryGap;
    Caption(sheet, AddLabel(list, "ListHint", RectLayout::At(0, 0, 0, kHintH - kEntryGap), "", 44, palette::muted, true),
            TextId::SheetListHint);
    // The position in the deed list becomes the slot, so the order of the edition's deeds decides
    // both index and noProperty.
    for (size_t i = 0; i < deeds.size(); ++i) AddEntry(list, sheet, deeds[i], static_cast<int>(i));
    // The sheet keeps the scrolled content, not the frame around it, so hiding propertyPanel
    // leaves the scroll area itself in place. It starts hidden because the cash tab shows first.
    sheet->propertyPanel = list;
    list->SetActive(false);
    // Under the title-deed tab's header; the cash tab covers it while it shows.
    AddDecor(root, "PropertyMark", RectLayout::At(921, kBodyTop + 10, 560, 16), "", palette::gold, 8);
}

void AddCashTab(Element* root, AssetSheet* sheet) {
    Element* tab = AddBox(root, "cashPanel", RectLayout::At(621, kBodyTop + kBodyH / 2, 1242, kBodyH), palette::cream)->element;
    AddDecor(tab, "CashMark", RectLayout::At(321, 10, 560, 16), "", palette::gold, 8);
    const std::vector<int> notes = BankNoteValues(root->engine);
    const float rowH = 170, gap = 16;
    // Centres the block of rows in the tab. With seven notes the rows take 7 * 186 = 1302 of 1334,
    // so top is 16 and the first row's centre lies at 16 + 85 = 101.
    const float top = (kBodyH - notes.size() * (rowH + gap)) / 2;
    // The sheet's notes and the rows below are made from the same list in the same order, so a
    // flow's row number is also the place of its value in that list.
    sheet->notes.SetValues(notes);
    for (size_t i = 0; i < notes.size(); ++i) {
        NoteRow row = AddNoteRow(tab, RectLayout::At(621, top + i * (rowH + gap) + rowH / 2, 1134, rowH), notes[i],
                                 static_cast<int>(i), "0");
        auto* flow = row.row->Add<CashFlow>();
        flow->noteValue = notes[i];
        flow->row = static_cast<int>(i);
        flow->noteAmountText = row.count;
        flow->minusBtn = row.minus;
        flow->sheet = sheet;
        // The buttons are bound only now because their action needs the flow, which is added to
        // the row after the row is made.
        row.minus->Bind([flow] { flow->AdjustCash(-1); });
        // The count starts at 0, so there is nothing to take away yet.
        row.minus->SetInteractable(false);
        row.plus->Bind([flow] { flow->AdjustCash(1); });
    }
    sheet->cashPanel = tab;
}

kt::Button* AddTabButton(Element* root, const char* name, float cx, AssetSheet* sheet) {
    // A see-through tap area as large as the header picture under it. Both tabs call the same
    // handler with no argument, so the tap alone does not tell the sheet which tab was meant.
    auto* button = AddBox(root, name, RectLayout::At(cx, kTabY, 600, 200), kt::Color32(0, 0, 0, 0))
                       ->element->Add<kt::Button>([sheet] { sheet->ActivateCashPropertyPanel(); });
    return button;
}

// The totals of both tabs and FINISH, under them.
void AddFooter(Element* root, AssetSheet* sheet) {
    Element* footer = AddBox(root, "Footer", RectLayout::At(621, 1840, 1180, 300), palette::navy, 40)->element;
    auto line = [footer](const char* name, float cy, kt::TextAlign align, float cx, float w) {
        return AddLabel(footer, name, RectLayout::At(cx, cy, w, 80), "", 52, palette::white, true, align);
    };
    AddDecor(footer, "CashIcon", RectLayout::At(90, 60, 100, 100), "icon_cash");
    sheet->totalCashAmountText = line("totalCashAmountText", 60, kt::TextAlign::Left, 620, 900);
    AddDecor(footer, "DeedIcon", RectLayout::At(90, 150, 90, 90), "icon_deed");
    sheet->totalTDText = line("totalTDText", 150, kt::TextAlign::Left, 460, 580);
    sheet->totalTDAmountText = line("totalTDAmountText", 150, kt::TextAlign::Right, 900, 460);
    AddDecor(footer, "MortgageIcon", RectLayout::At(90, 240, 90, 90), "icon_mortgage");
    sheet->totalMGText = line("totalMGText", 240, kt::TextAlign::Left, 460, 580);
    sheet->totalMortgageAmountText = line("totalMortgageAmountText", 240, kt::TextAlign::Right, 900, 460);
    // The amounts start with a value of their own, while the other totals stay empty until the
    // sheet writes them.
    sheet->totalTDAmountText->Set("RM0");
    sheet->totalMortgageAmountText->Set("RM0");

    kt::Button* finish = AddTextButton(root, "FinishedInput", RectLayout::At(621, 2100, 640, 150), "", palette::red,
                                       palette::white, [sheet] { sheet->FinishedInput(); });
    Caption(sheet, finish->element->FindChild("Label")->Get<kt::Text>(), TextId::SheetFinish);
}

// An option of the building panel with the mark behind it that shows it is the entry's.
Element* AddOption(Element* card, AssetSheet* sheet, const char* name, const char* mark, kt::Element*& markOut, float cx,
                   float cy, float w, const char* icon, TextId caption, void (AssetSheet::*action)()) {
    // The mark is added before the option so that it lies behind it. It is 36 larger each way,
    // which shows as a gold rim of 18: an option 560 by 200 gets a mark 596 by 236. The caller's
    // pointer receives it through markOut.
    markOut = AddDecor(card, mark, RectLayout::At(cx, cy, w + 36, 236), "", palette::gold, 50)->element;
    markOut->SetActive(false);
    Element* option = AddBox(card, name, RectLayout::At(cx, cy, w, 200), sheet->nonActiveColorCode, 40)->element;
    auto* button = option->Add<kt::Button>([sheet, action] { (sheet->*action)(); });
    // Options, answers and step buttons all start disabled, so none of them can act on the panel
    // before the sheet enables it.
    button->SetInteractable(false);
    AddDecor(option, "Icon", RectLayout::At(90, 100, 120, 120), icon, palette::navy);
    Caption(sheet, AddLabel(option, "Label", RectLayout::At(w / 2 + 60, 100, w - 150, 80), "", 50, palette::ink, true), caption);
    return option;
}

void AddBuildingPanel(Element* root, AssetSheet* sheet) {
    Element* panel = Bleeding(AddBox(root, "buildingPanel", RectLayout::Fill(), palette::shade))->element;
    Element* card = AddBox(panel, "Card", RectLayout::At(621, 1104, 1140, 1420), palette::cream, 48)->element;
    Element* bar = AddBox(card, "DeedBar", RectLayout::At(570, 110, 1060, 160), palette::navy, 32)->element;
    sheet->deedName = AddLabel(bar, "DeedName", RectLayout::Fill(16), "", 56, palette::white, true);
    sheet->ownQuestion = AddLabel(card, "ownQuestion", RectLayout::At(570, 270, 1040, 90), "", 60, palette::ink, true);

    auto answer = [card, sheet](const char* name, float cx, const char* own, TextId caption) {
        // The button's action outlives this call, so it keeps its own copy of the answer as a
        // string.
        const std::string answerText = own;
        kt::Button* b = AddTextButton(card, name, RectLayout::At(cx, 420, 440, 150), "", palette::white, palette::ink,
                                      [sheet, answerText] { sheet->Owned(answerText); });
        Caption(sheet, b->element->FindChild("Label")->Get<kt::Text>(), caption);
        b->SetInteractable(false);
        // The chosen answer wears a tick.
        Element* chosen = AddDecor(b->element, "Chosen", RectLayout::At(70, 75, 96, 96), "", palette::navy, 48)->element;
        AddDecor(chosen, "Tick", RectLayout::Fill(18), "icon_check");
        // Hidden until the sheet shows which answer was chosen; the disc and its check go together
        // as one child.
        chosen->SetActive(false);
        return b;
    };
    sheet->propertyYesBtn = answer("propertyYesBtn", 320, "yes", TextId::Yes);
    sheet->propertyNoBtn = answer("propertyNoBtn", 820, "no", TextId::No);
    AddDecor(card, "Divider", RectLayout::At(570, 560, 1000, 6), "", kt::Color32(30, 34, 52, 40), 3);

    sheet->houseBtnObj = AddOption(card, sheet, "houseBtnObj", "houseBox", sheet->houseBox, 570, 730, 560,
                                   "icon_house", TextId::SheetHouses, &AssetSheet::HousePressed);
    // Starts at one, as PropertyFlow's houseAmount does.
    AddLabel(sheet->houseBtnObj, "Count", RectLayout::At(480, 100, 110, 110), "1", 84, palette::ink, true);
    // AddOption centres the label at 340 with a width of 410, so it reaches 545 and runs under the
    // count, which starts at 425. Here it is narrowed to 135..385, which keeps the two apart.
    sheet->houseBtnObj->FindChild("Label")->SetLayout(RectLayout::At(260, 100, 250, 80));
    // Both step buttons share one handler and differ only in val, -1 or +1.
    auto step = [card, sheet](const char* name, float cx, const char* sign, int val) {
        kt::Button* b = AddTextButton(card, name, RectLayout::At(cx, 730, 170, 170), sign, palette::teal, palette::white,
                                      [sheet, val] { sheet->HouseAdjusted(val); });
        b->SetInteractable(false);
        return b;
    };
    sheet->houseRemoveBtn = step("houseRemoveBtn", 140, "\u2212", -1);
    sheet->houseAddBtn = step("houseAddBtn", 1000, "+", 1);
    sheet->hotelBtnObj = AddOption(card, sheet, "hotelBtnObj", "hotelBox", sheet->hotelBox, 310, 1010, 480,
                                   "icon_hotel", TextId::SheetHotel, &AssetSheet::HotelPressed);
    sheet->mortgageBtnObj = AddOption(card, sheet, "mortgageBtnObj", "mortgageBox", sheet->mortgageBox, 830, 1010, 480,
                                      "icon_mortgage", TextId::SheetMortgage, &AssetSheet::MortgagePressed);

    kt::Button* done = AddTextButton(card, "BuildingPanelClosed", RectLayout::At(570, 1265, 620, 160), "", palette::navy,
                                     palette::white, [sheet] { sheet->BuildingPanelClosed(); });
    Caption(sheet, done->element->FindChild("Label")->Get<kt::Text>(), TextId::SheetDone);
    sheet->buildingPanel = panel;
    panel->SetActive(false);
}

kt::SoundSource* AddClick(Element* root, const char* cue, const char* clip) {
    // The child is named after the cue, and the clip it plays may have another name.
    auto* source = root->AddChild(cue)->Add<kt::SoundSource>(clip);
    source->cue = cue;
    return source;
}

}  // namespace

void BuildAssetSheet(Element* root, int edition) {
    root->SetLayout(RectLayout::Fill());
    Bleeding(root->Add<kt::Image>("", palette::cream));
    auto* sheet = root->Add<AssetSheet>();
    const std::vector<TitleDeedLands> deeds = EditionDeeds(root, edition);

    // The player's colour behind their token and name, edged so that white shows on cream.
    AddDecor(root, "PlayerEdge", RectLayout::At(621, kPlayerY, 628, 112), "", palette::navy, 56);
    // Four units smaller on each side than the edge behind it, which leaves the edge visible as a
    // rim. The token and the name are its children and move with it.
    sheet->playerBadge = AddDecor(root, "playerBadge", RectLayout::At(621, kPlayerY, 620, 104), "", palette::navy, 52);
    Element* badge = sheet->playerBadge->element;
    AddDecor(badge, "TokenDisc", RectLayout::At(58, 52, 92, 92), "", palette::cream, 46);
    sheet->playerToken = AddDecor(badge, "playerToken", RectLayout::At(58, 50, 84, 84), "");
    sheet->playerName = AddLabel(badge, "playerName", RectLayout::At(335, 52, 440, 84), "", 62, palette::white, true);
    sheet->cashHeaderBtnImg = AddDecor(root, "CashHeader", RectLayout::At(321, kTabY, 600, 200), "");
    sheet->propertyHeaderBtnImg = AddDecor(root, "PropertyHeader", RectLayout::At(921, kTabY, 600, 200), "");
    // The title-deed tab goes in before the cash tab, which has to lie over its gold mark. The
    // header pictures come before both, and the tab buttons after them, so that the buttons get
    // the taps.
    AddTitleDeedTab(root, sheet, deeds);
    AddCashTab(root, sheet);
    sheet->cashPanelBtn = AddTabButton(root, "cashPanelBtn", 321, sheet);
    // The cash tab is the one showing at the start, so its button is off and the other one is
    // live.
    sheet->cashPanelBtn->SetInteractable(false);
    sheet->propertyPanelBtn = AddTabButton(root, "propertyPanelBtn", 921, sheet);
    AddFooter(root, sheet);
    // Added after the tabs and the footer because its shade has to cover them while it is open.
    AddBuildingPanel(root, sheet);
    sheet->normalButtonPress = AddClick(root, "normalButtonPress", "mortgagePressed");
    sheet->nextPreviousButtonPress = AddClick(root, "nextPreviousButtonPress", "nextPreviousPressed");
}
