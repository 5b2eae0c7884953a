/*
 * Builds the check template, reads its house count and makes display copies of it. The functions
 * find the parts by child position, so the order in which BuildCheckButton adds them is a
 * contract: both texts first, then the house badge, then the hotel badge.
 */
#include "CheckButton.h"

#include "../../../engine/Button.h"
#include "../../../engine/Element.h"
#include "../../../engine/Engine.h"
#include "../../../engine/Image.h"
#include "../../../engine/Text.h"
#include "../../kit/TemplateKit.h"

using kt::Element;
using kt::RectLayout;

namespace {

const kt::Color32 kHouseGreen(40, 150, 84);
const kt::Color32 kHotelRed(206, 48, 60);

void AddBadge(Element* check, const char* name, kt::Color32 colour, const char* icon, bool count) {
    // A badge with a count is wider, but both end 8 units from the check's right edge: the centres
    // are 210 for width 84 and 223 for width 58, and both right edges fall at 252.
    const float w = count ? 84 : 58;
    kt::Image* badge = AddDecor(check, name, RectLayout::At(kCheckW - 8 - w / 2, 38, w, 58), "", colour, 29);
    AddDecor(badge->element, "Icon", RectLayout::At(count ? 25 : 29, 29, 36, 36), icon);
    if (count) AddLabel(badge->element, "Count", RectLayout::At(62, 29, 36, 58), "", 40, palette::white, true);
    badge->element->SetActive(false);
}

Element* Badge(const Element* check, int child) { return check ? check->Child(child) : nullptr; }

}  // namespace

void BuildCheckButton(Element* root) {
    root->SetLayout(RectLayout::At(kCheckW / 2, kCheckH / 2, kCheckW, kCheckH));
    root->Add<kt::Image>("", palette::navy)->SetRound(26);
    root->Add<kt::Button>();
    AddLabel(root, "Amount", RectLayout::At(kCheckW / 2, 114, kCheckW - 24, 64), "", 54, palette::white, true);
    kt::Text* form =
        AddLabel(root, "ShortForm", RectLayout::At(88, 38, 150, 56), "", 40, palette::white, true, kt::TextAlign::Left);
    form->SetWrap(false);
    AddBadge(root, "HouseBadge", kHouseGreen, "icon_house", true);
    AddBadge(root, "HotelBadge", kHotelRed, "icon_hotel", false);
}

Element* CheckHouseCount(const Element* check) {
    Element* badge = Badge(check, 2);
    return badge ? badge->FindChild("Count") : nullptr;
}

Element* CopyCheck(const Element* check, Element* parent) {
    Element* copy = parent->engine.Instantiate("CheckButton", parent);
    // Without a source check the result is the plain template, which still takes taps.
    if (!copy || !check) return copy;
    if (auto* from = check->Get<kt::Image>()) copy->Get<kt::Image>()->SetColor(from->GetColor());
    for (int i = 0; i < 2; ++i)
        if (auto* from = check->Child(i)->Get<kt::Text>()) {
            auto* to = copy->Child(i)->Get<kt::Text>();
            to->Set(from->Get());
            to->SetColor(from->Style().color);
        }
    // Copies each badge's own active flag, so a source inside a hidden parent still gives the
    // right badges.
    for (int i = 2; i < 4; ++i) copy->Child(i)->SetActive(Badge(check, i)->ActiveSelf());
    // The number is copied even while the house badge is hidden.
    if (Element* count = CheckHouseCount(check))
        CheckHouseCount(copy)->Get<kt::Text>()->Set(count->Get<kt::Text>()->Get());
    // The button is disabled and the image ignores touches, so the copy does not act on a tap.
    copy->Get<kt::Button>()->enabled = false;
    copy->Get<kt::Image>()->raycastTarget = false;
    return copy;
}
