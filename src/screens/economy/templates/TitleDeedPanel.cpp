/*
 * Builds a title-deed card from a template name: the name picks the table and its number of rent
 * rows, and helpers then place rows down the card by passing a y along. PanelParts carries the
 * shared elements between them, and the TitleDeedPanel component receives the labels and images
 * that are to be filled or recoloured later. The value labels and the decor layer must exist
 * before a table is built, because the row helpers use them unchecked. Texts and group colours are
 * left blank or white here.
 */
#include "TitleDeedPanel.h"

#include <array>
#include <functional>
#include <vector>

#include "../../../engine/Button.h"
#include "../../../engine/Element.h"
#include "../../../engine/Image.h"
#include "../../../engine/Text.h"
#include "../../calculators/templates/CalculatorSection.h"
#include "../../kit/BackCloses.h"
#include "../../kit/Bilingual.h"
#include "../../kit/TemplateKit.h"
#include "../TitleDeedPanel.h"
#include "DeedLayout.h"

using namespace kt;
using namespace deed_layout;

namespace {

const Color32 kStripe(243, 245, 250);
const Color32 kOutline(150, 156, 176);
const Color32 kHouseGreen(40, 150, 84);
const Color32 kHotelRed(206, 48, 60);
const Color32 kButtonBlue(38, 58, 120);

// Columns of the table in card units, measured from the card's left edge.
constexpr float kLeft = 70;         // captions and row pictures start here
constexpr float kRmX = 770;         // "RM" before the money values
constexpr float kValueX = 970;      // centre of the right-aligned value column
constexpr float kValueW = 260;
constexpr float kRowH = 64;

// What a row of the table shows.
enum class RowPicture { None, Lands, Houses, Hotel };

using Figure = TitleDeedFigures::Figure;

// The rents with `n` lands of the group, with `n` houses.
Figure LandRent(int n) { return static_cast<Figure>(static_cast<int>(Figure::OneLandRent) + n - 1); }
// Both helpers count on the enum listing these rents one after another: n = 1 gives OneHouseRent
// itself and n = 4 the entry three places on. n starts at 1.
Figure HouseRent(int n) { return static_cast<Figure>(static_cast<int>(Figure::OneHouseRent) + n - 1); }

// What the builder functions share during one build. It lives on the stack of BuildTitleDeedPanel,
// so callbacks must not keep a reference to it. decor starts as null and values as nulls; both are
// filled before the tables are built.
struct PanelParts {
    Element* root;
    TitleDeedPanel* load;
    Element* decor;
    std::array<Element*, TitleDeedFigures::kCount> values{};
};

// Creates nothing: it moves the figure's existing hidden label to row y and shows it. Use it once
// per figure, since a second call would move the label away from its first row and list it twice
// in switchTextColor.
Text* AddValue(PanelParts& p, Figure figure, float y) {
    Element* e = p.values[static_cast<int>(figure)];
    e->SetLayout(RectLayout::At(kValueX, y, kValueW, kRowH));
    e->SetActive(true);
    Text* label = e->Get<Text>();
    p.load->switchTextColor.push_back(label);
    return label;
}

void AddRm(PanelParts& p, float y) {
    AddLabel(p.decor, "RM", RectLayout::At(kRmX, y, 90, kRowH), "RM", 40, palette::muted, true);
}

void AddStripe(PanelParts& p, float y) {
    AddDecor(p.decor, "Stripe", RectLayout::At(kCardW / 2, y, kCardW - 80, kRowH - 6), "", kStripe, 14);
}

// N small squares in the group colour: rent when the owner holds N lands of the group.
void AddLandSquares(PanelParts& p, int n, float y) {
    // Centres run 98, 162, 226 and so on. The 52-unit outline goes in before the 42-unit square,
    // which leaves a rim of 5 units. The inner square alone joins colorChangeList, so the rim
    // keeps its grey in every group.
    for (int i = 0; i < n; ++i) {
        const float x = kLeft + 28 + i * 64;
        AddDecor(p.decor, "LandOutline", RectLayout::At(x, y, 52, 52), "", kOutline, 10);
        p.load->colorChangeList.push_back(AddDecor(p.decor, "Land", RectLayout::At(x, y, 42, 42), "", kWhite32, 7));
    }
}

// n matters for lands and houses; a hotel row draws one icon whatever n is.
void AddRowPicture(PanelParts& p, RowPicture kind, int n, float y) {
    switch (kind) {
        case RowPicture::Lands:
            AddLandSquares(p, n, y);
            break;
        case RowPicture::Houses:
            for (int i = 0; i < n; ++i)
                AddDecor(p.decor, "House", RectLayout::At(kLeft + 28 + i * 64, y, 58, 58), "icon_house", kHouseGreen);
            break;
        case RowPicture::Hotel:
            AddDecor(p.decor, "Hotel", RectLayout::At(kLeft + 34, y, 68, 68), "icon_hotel", kHotelRed);
            break;
        case RowPicture::None:
            break;
    }
}

// The name takes the number of children so far, giving Caption0, Caption1 and so on, so the order
// of calls decides which caption is which. The centre at kLeft + 330 with width 660 puts the left
// edge exactly on kLeft.
Text* AddCaption(Element* captions, float y, float size = 46) {
    return AddLabel(captions, "Caption" + std::to_string(captions->ChildCount()), RectLayout::At(kLeft + 330, y, 660, kRowH), "", size, palette::ink, true,
                    TextAlign::Left);
}

// The rent header: its caption and a rule in the group colour under it.
void AddRentHeader(PanelParts& p, Element* captions, float y) {
    AddCaption(captions, y, 50);
    p.load->colorChangeList.push_back(
        AddDecor(p.decor, "Rule", RectLayout::At(kCardW / 2, y + 40, kCardW - 100, 8), "", kWhite32, 4));
}

// Places the mortgage and interest rows and returns the y where a next row would go. For y = 1687
// the separator is at 1667, the rows at 1717 and 1787, and the result is 1857. These captions go
// to loanCaptions and the decor layer, so they do not shift the numbering of the table's own
// captions.
float AddLoanRows(PanelParts& p, float y) {
    AddDecor(p.decor, "Separator", RectLayout::At(kCardW / 2, y - 20, kCardW - 100, 3), "", kOutline);
    y += 30;
    for (int i = 0; i < 2; ++i) {
        p.load->loanCaptions.push_back(AddLabel(p.decor, i == 0 ? "MortgageCaption" : "InterestCaption",
                                                RectLayout::At(kLeft + 330, y, 660, kRowH), "", 46, palette::ink, true,
                                                TextAlign::Left));
        AddRm(p, y);
        AddValue(p, i == 0 ? Figure::Mortgage : Figure::Interest, y);
        y += kRowH + 6;
    }
    return y;
}

// Costs start at 850 in steps of 75, which puts the rent header at 1075 and the first rent row at
// 1155. With three lands there are 3 + 4 + 1 = 8 rent rows, so the rows end at 1155 + 8 * 64 =
// 1667.
void BuildLandTable(PanelParts& p, Element* captions, int lands) {
    float y = 850;
    for (Figure cost : {Figure::LandCost, Figure::HouseCost, Figure::HotelCost}) {
        AddCaption(captions, y);
        AddRm(p, y);
        AddValue(p, cost, y);
        y += 75;
    }
    AddRentHeader(p, captions, y);
    y += 80;
    struct Row {
        RowPicture picture;
        int n;
        Figure figure;
    };
    // The rows are collected first so that the stripes alternate across lands, houses and hotel as
    // one sequence.
    std::vector<Row> rows;
    for (int n = 1; n <= lands; ++n) rows.push_back({RowPicture::Lands, n, LandRent(n)});
    for (int n = 1; n <= 4; ++n) rows.push_back({RowPicture::Houses, n, HouseRent(n)});
    rows.push_back({RowPicture::Hotel, 1, Figure::HotelRent});
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i % 2 == 0) AddStripe(p, y);
        AddRowPicture(p, rows[i].picture, rows[i].n, y);
        AddValue(p, rows[i].figure, y);
        y += kRowH;
    }
    AddLoanRows(p, y + 20);
}

// The shorter table: one cost, then a rent row for each number of lands owned. With four, the rows
// stand at 1060, 1134, 1208 and 1282, and the loan part is given y = 1406.
void BuildSpecialTable(PanelParts& p, Element* captions, int owned) {
    float y = 860;
    AddCaption(captions, y, 50);
    AddRm(p, y);
    AddValue(p, Figure::LandCost, y);
    y += 100;
    AddRentHeader(p, captions, y);
    y += 100;
    for (int n = 1; n <= owned; ++n) {
        if (n % 2 == 1) AddStripe(p, y);
        AddLandSquares(p, n, y);
        AddValue(p, LandRent(n), y);
        y += kRowH + 10;
    }
    AddLoanRows(p, y + 50);
}

// The title band: the group colour behind the names, and the subtitle of the
// special lands above it.
void BuildTitle(PanelParts& p, bool land, bool subtitle) {
    // The band's bottom edge stays at 800 in both cases; with a subtitle its top moves down from
    // 500 to 590 to leave white card above it.
    const float top = subtitle ? 590 : 500;
    const float h = 800 - top;
    Image* band = AddDecor(p.root, "ColorBand", RectLayout::At(kCardW / 2, top + h / 2, kCardW, h), "");
    p.load->colorChangeList.push_back(band);
    Text* title = AddLabel(band->element, "townNames", RectLayout::Fill(28), "", land ? 54 : 50, palette::ink, true,
                           subtitle ? TextAlign::Left : TextAlign::Center);
    p.load->townNames = title;
    // The subtitle is the title's child; it sits on the white card just above the band.
    const float titleW = kCardW - 56;
    // The y is relative to the title, whose top is at 590 + 28 = 618. The subtitle's centre
    // therefore lands at 517 and its box spans 477 to 557, between the deed area's end at 474 and
    // the band. The label is made for templates without a subtitle too.
    Text* sub = AddLabel(title->element, "SubTitle", RectLayout::At(titleW / 2, -101, titleW, 80), "", 58, palette::ink, true);
    sub->SetFont(1);
}

void AddRoundButton(Element* parent, const std::string& name, float x, const std::string& icon,
                    std::function<void()> action) {
    Element* e = parent->AddChild(name);
    e->SetLayout(RectLayout::At(x, 75, 160, 160));
    e->Add<Image>("", kButtonBlue)->SetRound(80);
    auto* button = e->Add<Button>();
    // An empty action leaves the button unbound, as for infoButton, whose element is handed to the
    // component instead.
    if (action) button->Bind(std::move(action));
    AddDecor(e, "Icon", RectLayout::At(80, 80, 100, 100), icon);
}

}  // namespace

void BuildTitleDeedPanel(Element* root, const std::string& templateName) {
    // ThreeLand and TwoLand get the land table. Utility gets the special table with two rent rows,
    // and any other name falls through to four. Of those others, all but Plantations make room for
    // a subtitle.
    const bool threeLand = templateName == "ThreeLand";
    const bool land = threeLand || templateName == "TwoLand";
    const bool utility = templateName == "Utility";
    const bool subtitle = !land && !utility && templateName != "Plantations";

    root->SetLayout(RectLayout::At(kCardX, kCardY, kCardW, kCardH));
    root->Add<Image>("", palette::white)->SetRound(48);
    PanelParts p{root, root->Add<TitleDeedPanel>(), nullptr};

    // Child 0: the deed area, where the news' situation scene plays.
    Image* deedArea = AddDecor(root, "DeedArea", RectLayout::At(440, 252, 740, 444), "", kWhite32, 28);
    // The order of colorChangeList is that of the build: deed area, title band, rent rule, then
    // the land squares row by row. Moving a build step changes these positions.
    p.load->colorChangeList.push_back(deedArea);

    BuildTitle(p, land, subtitle);  // child 1

    Element* ring = root->AddChild("ConditionRing");  // child 2
    ring->SetLayout(RectLayout::At(kRingX, kRingY, kRingSize, kRingSize));
    auto* ringImage = ring->Add<Image>("", kWhite32);
    ringImage->SetRound(kRingSize / 2);
    // Lets taps pass through the ring to what lies under it.
    ringImage->raycastTarget = false;
    AddDecor(ring, "Hole", RectLayout::At(kRingSize / 2, kRingSize / 2, kRingSize - 24, kRingSize - 24), "", palette::white,
               (kRingSize - 24) / 2);

    p.decor = root->AddChild("TableDecor");  // child 3
    p.decor->SetLayout(RectLayout::Fill());
    Element* captions = root->AddChild("placeHolderParent");  // child 4
    captions->SetLayout(RectLayout::Fill());
    Element* values = root->AddChild("valueTextParent");  // child 5
    values->SetLayout(RectLayout::Fill());
    // One label per figure, at the index of its enum value, so that AddValue can find it by
    // figure. This has to come before the tables.
    for (int k = 0; k < TitleDeedFigures::kCount; ++k) {
        p.values[k] = values->AddChild("Value" + std::to_string(k));
        auto* label = p.values[k]->Add<Text>("", 56);
        p.load->valueLabels[k] = label;
        label->SetBold(true);
        label->SetAlign(TextAlign::Right);
        p.values[k]->SetActive(false);  // the table shows the values it has rows for
    }
    if (land)
        BuildLandTable(p, captions, threeLand ? 3 : 2);
    else
        BuildSpecialTable(p, captions, utility ? 2 : 4);
    p.load->placeHolderParent = captions;
    p.load->valueTextParent = values;

    // Takes the same number of rent rows as the table above, so the two expressions must change
    // together.
    BuildCalculatorSection(root, p.load, land ? (threeLand ? 3 : 2) : (utility ? 2 : 4), land);  // child 6

    Element* buttons = root->AddChild("Buttons");  // above the calculator area
    buttons->SetLayout(RectLayout::At(kCardW / 2, 2000, kCardW, 150));
    // The callbacks outlive p, so they capture this pointer by value.
    TitleDeedPanel* load = p.load;
    AddRoundButton(buttons, "infoButton", 200, "icon_info", nullptr);
    AddRoundButton(buttons, "TogglePressed", kCardW / 2, "icon_calculator", [load] { load->TogglePressed(); });
    AddRoundButton(buttons, "ExitPressed", kCardW - 200, "icon_close", [load] { load->ExitPressed(); });
    SetSpokenName(buttons->FindChild("infoButton"), TextId::OptionsSpoken);
    SetSpokenName(buttons->FindChild("TogglePressed"), TextId::MortgageCalculatorSpoken);
    SetSpokenName(buttons->FindChild("ExitPressed"), TextId::CloseSpoken);
    load->infoButton = buttons->FindChild("infoButton");
    CloseOnBack(root, [load] { load->ExitPressed(); });

    // The condition's colour goes last.
    load->colorChangeList.push_back(ringImage);
}
