/*
 * Shows the host's invitation link and the number of viewers. BuildInvitePanel lays out the card
 * and gives the component its two labels; Start then asks the TableHostLink for an offer and
 * counts the viewers again every second. The offer arrives through a callback, possibly after the
 * panel has been closed.
 */
#include "InvitePanel.h"

#include "../../engine/Animator.h"
#include "../../engine/Button.h"
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../screens/kit/BackCloses.h"
#include "../../screens/kit/Bilingual.h"
#include "../../screens/kit/TemplateKit.h"
#include "TableHostLink.h"

using kt::Element;
using kt::RectLayout;

// The code is appended just as it comes, with no escaping, and the result is a fragment without a
// page address.
std::string InvitePanel::JoinLink(const std::string& offerCode) { return "#join=" + offerCode; }

void InvitePanel::Start() {
    TableHostLink* host = engine().Find<TableHostLink>();
    // Called before the test for a host so that the count is filled in at once, as 0 when there is
    // none, and not left blank until the first repeat.
    ShowWatching();
    if (!host) {
        if (link) ShowText(link->element, TextId::InviteUnavailable);
        return;
    }
    // The callback holds a reference to the label and not to the panel. If the panel was closed
    // before the offer came, the reference is empty and the callback returns without touching
    // anything.
    kt::Ref<kt::Text> shown = link;
    host->Invite([shown](const std::string& offer) {
        if (!shown) return;
        // An empty code is how the host reports that no invitation could be made.
        if (offer.empty())
            ShowText(shown->element, TextId::InviteUnavailable);
        else
            SetBilingualText(shown->element, JoinLink(offer), JoinLink(offer));
    });
    InvokeRepeating("ShowWatching", 1, 1, [this] { ShowWatching(); });
}

void InvitePanel::ShowWatching() {
    const TableHostLink* host = engine().Find<TableHostLink>();
    if (watching) ShowFilled(watching->element, TextId::ViewersJoined, std::to_string(host ? host->Viewers().size() : 0));
}

// Stops the repeating count, then destroys the panel's root with everything in it. The cross and
// the back key both end here.
void InvitePanel::CloseInvite() {
    CancelInvoke();
    engine().Destroy(element);
}

void BuildInvitePanel(Element* root) {
    root->SetLayout(RectLayout::Fill());
    auto* panel = root->Add<InvitePanel>();
    Bleeding(AddBox(root, "Backdrop", RectLayout::Fill(), kt::Color32(8, 14, 36, 110)));
    constexpr float kWidth = 1040, kHeight = 1200;
    Element* card = AddBox(root, "Card", RectLayout::At(621, 1104, kWidth, kHeight), kt::kWhite32, 56)->element;
    AddLabel(card, "header", RectLayout::At(kWidth / 2, 110, 760, 110), TextId::InviteAPhone, 72, palette::ink, true);
    // The corner radius of 78 is half of the side, which makes the box a circle. Its right edge is
    // at 1018, 22 inside the card.
    Element* close = AddBox(card, "CloseInvite", RectLayout::At(kWidth - 100, 100, 156, 156),
                            kt::Color32(238, 242, 250), 78)->element;
    // The icon lets taps through, so a press on the cross itself reaches the button under it.
    AddPicture(close, "Icon", RectLayout::At(78, 78, 72, 72), "icon_close", palette::ink)->raycastTarget = false;
    SetSpokenName(close, TextId::CloseSpoken);
    close->Add<kt::Button>()->Bind([panel] { panel->CloseInvite(); });
    kt::Text* how = AddLabel(card, "InviteHowTo", RectLayout::At(kWidth / 2, 300, 900, 180), TextId::InviteHowTo, 48,
                             palette::muted, true);
    how->SetLineSpacing(1.05f);
    Element* box = AddBox(card, "InviteLinkBox", RectLayout::At(kWidth / 2, 700, 920, 560), kt::Color32(238, 242, 250), 36)
                       ->element;
    box->Get<kt::Image>()->raycastTarget = false;
    // The dots stand in until Start's callback writes the link or the notice that none is
    // available.
    panel->link = AddLabel(box, "InviteLink", RectLayout::Fill(40), "...", 44, palette::navy, true);
    panel->watching = AddLabel(card, "InviteWatching", RectLayout::At(kWidth / 2, 1090, 900, 90), "", 50, palette::ink,
                               true);
    CloseOnBack(root, [panel] { panel->CloseInvite(); });
    auto* anim = root->Add<kt::Animator>();
    // The backdrop is fully in at 0.25 s, the card reaches full size at 0.35 s. The tracks find
    // both by the element names given above.
    anim->AddClip("Open", 0.35f)
        .AddTrack("Backdrop", kt::Prop::Opacity, {{0, 0}, {0.25f, 1}})
        .AddTrack("Card", kt::Prop::Scale, {{0, 0.85f, kt::Ease::OutBack}, {0.35f, 1}});
    anim->defaultClip = "Open";
}
