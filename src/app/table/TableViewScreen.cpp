/*
 * Builds a viewer's screen from its own widgets: the logo, the condition, the START coin with its
 * countdown, the X card and the pause badge. Each helper adds one part and stores in the
 * TableViewerLink the elements it will fill or switch. Everything that belongs to the game lies in
 * one group, hidden at first, while the link, the mute button and the status banner are outside it
 * and work without it.
 */
#include "TableViewScreen.h"

#include "../../engine/Button.h"
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/Text.h"
#include "../../screens/shell/BackCloses.h"
#include "../../screens/shell/Bilingual.h"
#include "../../screens/shell/MuteButton.h"
#include "../../screens/shell/TemplateKit.h"
#include "../../screens/shell/UIManager.h"
#include "TableViewerLink.h"

using kt::Element;
using kt::RectLayout;

namespace {

// Returns to the edition choice; with no UIManager it does nothing.
void Leave(kt::Engine& engine) {
    if (UIManager* ui = engine.Find<UIManager>()) ui->ChangeScene("Selection", 0);
}

// The START value on its coin and the countdown's badge on its left, as the host shows them.
void AddStart(Element* game, TableViewerLink* link) {
    // Children are placed inside this 440 by 440 group, so the value's centre at 220 is the middle
    // of the coin.
    Element* coin = AddGroup(game, "startValueAnim", RectLayout::At(621, 640, 440, 440));
    AddPicture(coin, "Coin", RectLayout::Fill(), "start_coin")->raycastTarget = false;
    // The number is only a first filling; the link keeps the label to write the host's value.
    link->startValue = AddLabel(coin, "salaryValue", RectLayout::At(220, 230, 380, 130), "1400", 104, palette::navy, true);
    kt::Text* collect = AddLabel(game, "collectText", RectLayout::At(621, 900, 700, 80), TextId::Collect, 56,
                                 palette::white, true);
    collect->SetShadow(0, 4);
    // The badge spans 120 to 350 across, which leaves it clear of the coin's left edge at 401.
    kt::Image* badge = AddPicture(game, "salaryCountdownRound", RectLayout::At(235, 650, 230, 230), "countdown_badge");
    link->countdownText = AddLabel(badge->element, "salaryCountdownText", RectLayout::Fill(30), "10", 100,
                                   palette::white, true);
    // The negative height puts the caption above the badge, from 125 to 15 over its top. As a
    // child of the badge it is hidden and shown together with it.
    kt::Text* caption = AddLabel(badge->element, "CountdownCaption", RectLayout::At(115, -70, 420, 110), "", 48,
                                 palette::white, true);
    caption->SetShadow(0, 4);
    ShowText(caption->element, TextId::NewStartIn);
    badge->element->SetActive(false);
    link->countdownBadge = badge->element;
}

void AddCondition(Element* game, TableViewerLink* link) {
    // Inside the 816 wide chip the face ends at 102 and the name runs from 118 to 808, so a longer
    // name needs a smaller size or a second line, not more width.
    Element* chip = AddBox(game, "conditionIndicator", RectLayout::At(621, 316, 816, 128), kt::Color32(14, 20, 44, 170), 40)
                        ->element;
    chip->Get<kt::Image>()->raycastTarget = false;
    // The first face is a starting picture; the link keeps the element to change it.
    link->conditionFace = AddDecor(chip, "conditionFace", RectLayout::At(60, 64, 84, 84), "face_0");
    kt::Text* name = AddLabel(chip, "conditionName", RectLayout::At(463, 64, 690, 124), "", 50, palette::white, false,
                              kt::TextAlign::Left);
    name->SetLineSpacing(0.95f);
    link->conditionName = name;
}

// The X card on show on the host, face up: its instruction, which the host's player reads aloud.
void AddCard(Element* game, TableViewerLink* link) {
    // The card covers 940 to 1940 in height, directly below the collect line, which ends at 940,
    // and above the end notice, which starts at 2000.
    Element* card = AddBox(game, "xCardShown", RectLayout::At(621, 1440, 900, 1000), palette::cream, 48)->element;
    AddLabel(card, "Title", RectLayout::At(450, 120, 800, 140), "X", 120, palette::red, true);
    kt::Text* text = AddLabel(card, "currentActionText", RectLayout::At(450, 560, 780, 700), "", 64, palette::ink, true);
    text->SetLineSpacing(1.05f);
    link->cardText = text;
    card->SetActive(false);
    link->cardView = card;
}

void AddPaused(Element* game, TableViewerLink* link) {
    // Centred on the same point as the card and added after it, so the disc lies over the card's
    // middle when the game is paused with a card open.
    Element* badge = AddGroup(game, "pausedBadge", RectLayout::At(621, 1440, 1000, 1000));
    AddDecor(badge, "Disc", RectLayout::At(500, 500, 490, 490), "", palette::navy, 245);
    AddDecor(badge, "Icon", RectLayout::At(500, 400, 130, 130), "icon_pause", palette::gold);
    kt::Text* words = AddLabel(badge, "PausedText", RectLayout::At(500, 560, 440, 120), "", 84, palette::gold, true);
    // Without wrapping the word stays on one line, even where a language makes it wider than the
    // label.
    words->SetWrap(false);
    ShowText(words->element, TextId::Paused);
    badge->SetActive(false);
    link->pausedBadge = badge;
}

// Over the game: HOST AWAY, the host on another version, the host gone (and joining again).
void AddStatus(Element* root, TableViewerLink* link) {
    // A child of root and not of the game group, so it can be read while the game is hidden.
    Element* banner = AddBox(root, "hostStatus", RectLayout::At(621, 1104, 1100, 620), palette::navy, 44)->element;
    kt::Text* text = AddLabel(banner, "hostStatusText", RectLayout::At(550, 230, 1000, 360), "", 76, palette::gold, true);
    text->SetLineSpacing(1.0f);
    link->statusText = text;
    // The button leaves for the edition choice, just as the back key does. The callback holds the
    // engine by reference and needs neither the banner nor the link.
    kt::Button* again = AddTextButton(banner, "JoinAgain", RectLayout::At(550, 500, 640, 150), TextId::JoinAgain,
                                      palette::gold, palette::navy, [&engine = root->engine] { Leave(engine); });
    // Hidden separately from the banner, so the status text can be shown without offering to join
    // again.
    again->element->SetActive(false);
    link->joinAgain = again->element;
    link->statusBanner = banner;
}

}  // namespace

// The link is created first because the helpers write their elements into it. The later order
// decides what covers what: the game, the mute button, the status banner and, on top, the overlay
// layer.
void BuildTableViewScreen(Element* root) {
    AddBackground(root, "bg_game", kt::Color32(24, 150, 150));
    auto* link = root->AddChild("TableViewerLink")->Add<TableViewerLink>();
    Element* game = AddGroup(root, "viewedGameParent", RectLayout::Fill());
    link->gameParent = game;
    link->logo = AddPicture(game, "playScreenTitle", RectLayout::At(621, 140, 440, 220), "logo_Classic");
    AddCondition(game, link);
    AddStart(game, link);
    AddCard(game, link);
    AddPaused(game, link);
    kt::Text* ended = AddLabel(game, "gameEnded", RectLayout::At(621, 2070, 1100, 140), TextId::GameEndedOnHost, 72,
                               palette::gold, true);
    ended->SetShadow(0, 4);
    ended->element->SetActive(false);
    link->endedBanner = ended->element;
    // Hidden only after all its parts are built and stored. The link is on a sibling element, so
    // hiding the game does not switch it off.
    game->SetActive(false);
    AddMuteButton(root, RectLayout::At(120, 120, 160, 160));
    AddStatus(root, link);
    CloseOnBack(root, [&engine = root->engine] { Leave(engine); });
    AddMultiOverlay(root);
}
