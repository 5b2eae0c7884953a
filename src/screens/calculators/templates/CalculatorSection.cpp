/*
 * Builds the mortgage calculator that is laid over a title deed and links it to the deed's panel.
 * The builders make the elements and store pointers to them in MortgageCalculator, which receives
 * the taps: a transaction button reports its kind, and NEXT and EXIT call their own methods.
 * Shared texts go to the panel's calcLangTexts and the land squares of the rent list to its
 * colorChangeList. Later parts lie over earlier ones, which the barriers and the drop-down depend
 * on. The section is returned hidden.
 */
#include "CalculatorSection.h"

#include <array>
#include <string>

#include "../../../engine/Button.h"
#include "../../../engine/Element.h"
#include "../../../engine/Engine.h"
#include "../../../engine/GridLayout.h"
#include "../../../engine/Image.h"
#include "../../../engine/ScrollView.h"
#include "../../../engine/Text.h"
#include "../../economy/TitleDeedPanel.h"
#include "../../economy/templates/DeedLayout.h"
#include "../../kit/TemplateKit.h"
#include "../MortgageCalculator.h"
#include "../MortgageDropdown.h"
#include "CheckButton.h"

using kt::Element;
using kt::RectLayout;
using kt::TextAlign;
using namespace calc_layout;

namespace {

const kt::Color32 kSection(248, 249, 253);
const kt::Color32 kHouseGreen(40, 150, 84);
const kt::Color32 kHotelRed(206, 48, 60);
const kt::Color32 kButtonBlue(38, 58, 120);
constexpr float kCentre = kLeft + kWidth / 2;

// A cover that takes the taps of what lies below it, drawn as grey hatching.
Element* AddBarrier(Element* parent, const std::string& name, float cx, float cy, float w, float h) {
    // The view box uses whole units of the cover's own size, so the hatching is drawn one to one
    // and keeps its slant.
    std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + std::to_string(int(w)) + " " +
                      std::to_string(int(h)) + "'><defs><clipPath id='c'><rect width='" + std::to_string(int(w)) +
                      "' height='" + std::to_string(int(h)) +
                      "' rx='30'/></clipPath></defs><g clip-path='url(#c)'>"
                      "<rect width='100%' height='100%' fill='#E9ECF4' fill-opacity='0.62'/>"
                      "<g stroke='#7D869E' stroke-opacity='0.42' stroke-width='12'>";
    // Each line runs from (x, 0) down to (x - h, h), so x has to go on past w for the slanted
    // lines to fill the lower right corner. With w 580 and h 170 the last one starts at 748 and
    // ends at 578.
    for (int x = 0; x < w + h; x += 44)
        svg += "<line x1='" + std::to_string(x) + "' y1='0' x2='" + std::to_string(x - int(h)) + "' y2='" +
               std::to_string(int(h)) + "'/>";
    svg += "</g></g></svg>";
    kt::Image* cover = AddPicture(parent, name, RectLayout::At(cx, cy, w, h), "");
    cover->SetSvg(svg);
    // Hidden at first, so the buttons below can be tapped until the cover is shown.
    cover->element->SetActive(false);
    return cover->element;
}

// A row of `n` pictures centred at (cx, cy), as the title deed draws its rows.
void AddPictures(Element* parent, int n, const std::string& picture, kt::Color32 tint, float cx, float cy, float size,
                 float step) {
    // Half the row's length is taken off the centre: four pictures with step 44 around 103 start
    // at 103 - 66 = 37 and end at 169. A single picture lands on cx whatever the step, so callers
    // pass 0 for it.
    const float x0 = cx - (n - 1) * step / 2;
    for (int i = 0; i < n; ++i) AddDecor(parent, picture, RectLayout::At(x0 + i * step, cy, size, size), picture, tint);
}

// The amount on a transaction button, named after the calculator's field for it.
kt::Text* AddAmount(Element* button, const std::string& name, float cy, float size) {
    kt::Text* amount =
        AddLabel(button, name, RectLayout::At(button->Layout().size.x / 2, cy, button->Layout().size.x - 16, 70), "",
                 size, palette::white, true);
    // Keeps a long amount on one line.
    amount->SetWrap(false);
    return amount;
}

// One transaction button: the highlight paints over the button's own colour.
Element* AddTransaction(Element* parent, MortgageCalculator* calc, int kind, const std::string& name, float cx,
                        float cy, float w, float h) {
    Element* button = AddBox(parent, name, RectLayout::At(cx, cy, w, h), kButtonBlue, 30)->element;
    button->Add<kt::Button>([calc, kind] { calc->AddToCalculation(kind); });
    // The highlight is a separate child over the whole button, invisible at first, so marking a
    // button leaves its own colour alone. The pictures and the amount are added after it and stay
    // readable on top.
    AddDecor(button, "Highlight", RectLayout::Fill(), "", MortgageCalculator::invisible, 30);
    return button;
}

void BuildTransactions(Element* section, MortgageCalculator* calc) {
    Element* buttons = AddGroup(section, "buttonParent", RectLayout::Fill());
    calc->buttonParent = buttons;
    Element* mortgage =
        AddTransaction(buttons, calc, MortgageCalculator::kMortgage, "Mortgage", 880, kMortgageY, 560, 160);
    calc->mortgage = AddAmount(mortgage, "mortgage", 80, 64);

    const std::array<const char*, 5> names = {"SellHouse1", "SellHouse2", "SellHouse3", "SellHouse4", "SellHotel"};
    const std::array<const char*, 5> fields = {"sellHouse1", "sellHouse2", "sellHouse3", "sellHouse4", "sellHotel"};
    // Addresses of the calculator's pointers, so that the loop can fill a different field on each
    // pass. The three arrays have to keep the same order.
    std::array<kt::Text**, 5> labels = {&calc->sellHouse1, &calc->sellHouse2, &calc->sellHouse3, &calc->sellHouse4,
                                        &calc->sellHotel};
    constexpr float w = 206, gap = 10;
    for (int i = 0; i < 5; ++i) {
        // The middle button, i = 2, sits on the centre and the others 216 apart. The five span 5 *
        // 206 + 4 * 10 = 1070, just inside the barrier's 1100.
        const float cx = kCentre + (i - 2) * (w + gap);
        // The kind is counted up from kSellHouse1, so the calculator's five sale kinds must be
        // consecutive and in this order, with the hotel last.
        Element* sale =
            AddTransaction(buttons, calc, MortgageCalculator::kSellHouse1 + i, names[i], cx, kSaleY, w, kSaleH);
        if (i < 4)
            AddPictures(sale, i + 1, "icon_house", palette::white, w / 2, 52, 44, 44);
        else
            AddPictures(sale, 1, "icon_hotel", palette::white, w / 2, 50, 58, 0);
        *labels[i] = AddAmount(sale, fields[i], 130, 52);
    }
    // The barriers come after the buttons because they have to lie over them to take their taps.
    // Each is slightly larger than what it covers, and there are two so that the mortgage and the
    // sales can be blocked separately.
    calc->mortgageBarrier = AddBarrier(section, "mortgageBarrier", 880, kMortgageY, 580, 170);
    calc->sellBarrier = AddBarrier(section, "sellBarrier", kCentre, kSaleY, 1100, kSaleH + 20);
}

// The list of checks: a clipped view over a grid four checks wide, newest first.
void BuildChecks(Element* section, MortgageCalculator* calc) {
    AddDecor(section, "CheckTray", RectLayout::At(kCentre, kChecksY, 1110, kChecksH + 20), "",
             kt::Color32(234, 237, 245), 30);
    Element* view =
        AddBox(section, "CheckList", RectLayout::At(kCentre, kChecksY, 1090, kChecksH), kt::Color32(0, 0, 0, 0))
            ->element;
    // Without clipping, checks scrolled out of the list would be drawn over the rest of the
    // section.
    view->SetClipChildren(true);
    Element* content = view->AddChild("buttonContentParent");
    // No checks exist yet, so the strip starts with no height.
    content->SetLayout(TopStrip(0));
    auto* grid = content->Add<kt::GridLayout>();
    grid->cellSize = kt::Vec2(kCheckW, kCheckH);
    grid->spacing = kt::Vec2(16, 10);
    grid->padding = kt::Vec2(1, 0);
    grid->columns = 4;
    view->Add<kt::ScrollView>()->content = content;
    calc->buttonContentParent = content;
}

// The drop-down under the header: the rents of the group, which the section covers.
void BuildRentReminder(Element* section, MortgageCalculator* calc, TitleDeedPanel* load, int rentRows, bool buildings) {
    Element* dropdown = AddGroup(section, "RentDropdown", RectLayout::Fill());
    auto* unfold = dropdown->Add<MortgageDropdown>();
    kt::Image* opener = AddBox(dropdown, "OpenDropdown", RectLayout::At(1020, 645, 290, 160), kButtonBlue, 80);
    opener->element->Add<kt::Button>([unfold] { unfold->OpenDropdown(); });
    kt::Text* label =
        AddLabel(opener->element, "Label", RectLayout::At(118, 80, 180, 110), "", 46, palette::white, true);
    label->SetWrap(false);
    kt::Image* chevron = AddDecor(opener->element, "Chevron", RectLayout::At(236, 80, 44, 44), "");
    chevron->SetSvg(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 44 44'><path d='M8 15 L22 30 L36 15' fill='none' "
        "stroke='#ffffff' stroke-width='7' stroke-linecap='round' stroke-linejoin='round'/></svg>");

    constexpr float rowH = 66, pad = 22, w = 520;
    // Buildings add five rows, four for houses and one for the hotel. Three land rows with
    // buildings make 8 rows, and the list is 8 * 66 + 44 = 572 high.
    const int rows = rentRows + (buildings ? 5 : 0);
    RectLayout drop = RectLayout::At(1176 - w / 2, 718, w, rows * rowH + 2 * pad);
    // The list scales about the middle of its top edge and starts with no height. It is therefore
    // folded away until its y scale grows, and then opens downwards from 718.
    drop.pivot = kt::Vec2(0.5f, 0);
    drop.scale = kt::Vec2(1, 0);
    // A thin grey rim around the white list.
    Element* box = AddBox(AddBox(dropdown, "Container", drop, kt::Color32(150, 156, 176), 32)->element, "Rents",
                          RectLayout::Fill(4), palette::white, 28)
                       ->element;
    // Starts one row too high because nextRow moves down before it draws: 22 + 33 - 66 = -11, and
    // the first row lands at 55.
    float y = pad + rowH / 2 - rowH;
    int row = 0;
    // A new row: its stripe, then its value; the row's pictures follow at `y`.
    auto nextRow = [&](int key) {
        y += rowH;
        // Stripes go under the first, third and every other row after that. The count in row runs
        // on through all three groups, so the pattern does not break between them.
        if (row++ % 2 == 0)
            AddDecor(box, "Stripe", RectLayout::At(w / 2, y, w - 30, rowH - 6), "", kt::Color32(243, 245, 250), 14);
        // The key becomes part of the name, as in "Rent7", which tells the values apart.
        kt::Text* value = AddLabel(box, "Rent" + std::to_string(key), RectLayout::At(w - 154, y, 240, rowH), "", 48,
                                   palette::ink, true, TextAlign::Right);
        value->SetWrap(false);
    };
    for (int n = 1; n <= rentRows; ++n) {
        // Land rows take keys from 3, houses 7 to 10 and the hotel 11. With more than four land
        // rows the keys would run into those of the houses.
        nextRow(2 + n);
        for (int i = 0; i < n; ++i) {
            const float x = 52 + i * 60;
            AddDecor(box, "LandOutline", RectLayout::At(x, y, 50, 50), "", kt::Color32(150, 156, 176), 10);
            // Only the inner square joins the list, so a colour change leaves its grey outline as
            // it is.
            load->colorChangeList.push_back(AddDecor(box, "Land", RectLayout::At(x, y, 40, 40), "", palette::white, 7));
        }
    }
    if (buildings) {
        for (int n = 1; n <= 4; ++n) {
            nextRow(6 + n);
            // The centre moves by half a step for each house, which cancels the centring in
            // AddPictures: every row starts at 52, whether it holds one house or four.
            AddPictures(box, n, "icon_house", kHouseGreen, 52 + (n - 1) * 30, y, 54, 60);
        }
        nextRow(11);
        AddPictures(box, 1, "icon_hotel", kHotelRed, 58, y, 62, 0);
    }
    // The outer container is kept, not the inner list, because the container carries the folded
    // scale.
    calc->reminderParent = box->Parent();
}

}  // namespace

Element* BuildCalculatorSection(Element* panel, TitleDeedPanel* load, int rentRows, bool buildings) {
    using namespace deed_layout;
    // Stage-sized, with its top-left corner on the stage's.
    Element* section =
        AddGroup(panel, "transactionParent",
                 RectLayout::At(kt::Engine::kStageWidth / 2 - kCardLeft, kt::Engine::kStageHeight / 2 - kCardTop,
                                kt::Engine::kStageWidth, kt::Engine::kStageHeight));
    auto* calc = section->Add<MortgageCalculator>();
    // The calculator and the panel point at each other, and both links are set before the parts
    // that use them are built.
    calc->prefabLoad = load;
    load->mortCalc = calc;
    load->transactionParent = section;
    // The texts are told apart by their place in this list: mortgage header, sale header, title,
    // NEXT, EXIT, total. A text pushed in between would shift all those after it.
    auto& texts = load->calcLangTexts;

    // Added first so that it forms the ground under everything else in the section.
    AddBox(section, "SectionBox", RectLayout::At(kCentre, (kTop + kBottom) / 2, kWidth, kBottom - kTop), kSection, 36);
    // Where the situation of the news plays in calculation mode: over the deed area.
    calc->animationParent =
        AddGroup(section, "animationParent", RectLayout::At(kCardLeft + 440, kCardTop + 252, 740, 444));

    texts.push_back(AddLabel(section, "MortgageHeader", RectLayout::At(330, kMortgageY, 500, 140), "", 46, palette::ink,
                             true, TextAlign::Left));
    texts.push_back(AddLabel(section, "SellHeader", RectLayout::At(410, kSaleY - 128, 660, 64), "", 46, palette::ink,
                             true, TextAlign::Left));
    texts.push_back(AddLabel(section, "CalculatorTitle", RectLayout::At(400, 645, 620, 120), "", 56, palette::ink, true,
                             TextAlign::Left));

    calc->tdColor = AddBox(section, "tdColor", RectLayout::At(kCentre, kBarY, 1090, kBarH), palette::navy, 36);
    Element* cities = AddGroup(section, "cityNameParent", RectLayout::At(kCentre, kBarY, 1090, kBarH));
    auto* grid = cities->Add<kt::GridLayout>();
    grid->cellSize = kt::Vec2(340, 160);
    grid->spacing = kt::Vec2(16, 0);
    // Half of the height that a name row of 160 leaves free in the bar, so the names sit in its
    // middle.
    grid->padding = kt::Vec2(0, (kBarH - 160) / 2);
    grid->centerRows = true;
    calc->cityNameParent = cities;

    BuildTransactions(section, calc);
    BuildChecks(section, calc);

    const std::array<const char*, 2> names = {"nextButton", "exitButton"};
    const std::array<float, 2> xs = {kNextX, kExitX};
    for (int i = 0; i < 2; ++i) {
        Element* b = AddBox(section, names[i], RectLayout::At(xs[i], kButtonsY, kButtonW, kButtonH),
                            i == 0 ? kButtonBlue : kHotelRed, kButtonH / 2)
                         ->element;
        kt::Ref<MortgageCalculator> owner(calc);
        // The guide may hold these buttons after their panel has gone.
        auto* button = b->Add<kt::Button>([owner, i] {
            // The button holds a reference that is looked up on each tap; once the calculator has
            // gone it gives null and the tap does nothing.
            MortgageCalculator* c = owner.get();
            if (c && i == 0) c->NextPressed();
            if (c && i == 1) c->ExitPressed();
        });
        (i == 0 ? calc->nextButton : calc->exitButton) = button;
        texts.push_back(AddLabel(b, "Label", RectLayout::Fill(), "", 56, palette::white, true));
    }
    calc->finalTotal =
        AddLabel(section, "finalTotal", RectLayout::At(kCentre, kTotalY, 1060, 90), "", 60, palette::ink, true);
    // The total is both the calculator's own field and the last of the shared texts.
    texts.push_back(calc->finalTotal);

    // Built last so that the open list lies over the bar, the buttons and the checks.
    BuildRentReminder(section, calc, load, rentRows, buildings);
    section->SetActive(false);
    return section;
}
