/*
 * Turns a ready-built Game screen into a viewer's display. The builder collects the elements that
 * show the logo, the condition, START, the countdown and the pause, and stores them in a
 * TableViewerLink, which so works on the existing widgets instead of copies. It then adds what the
 * ordinary screen lacks: the card strip, the end notice and the host status banner.
 */
#include "TableViewScreen.h"

#include "../../engine/Button.h"
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/Text.h"
#include "../../screens/economy/EconManager.h"
#include "../../screens/economy/GamePause.h"
#include "../../screens/economy/WheelSide.h"
#include "../../screens/shell/SceneLoader.h"
#include "../../screens/kit/TemplateKit.h"
#include "GameScreen.h"
#include "../table/TableViewerLink.h"

using kt::Element;
using kt::RectLayout;

namespace {

// The X card on show on the host, face up at the foot of the screen, where
// the host's END GAME and calculator buttons are: the wheel stays free.
void AddCard(Element* parent, TableViewerLink* link) {
    // The strip belongs to the game group, so it disappears whenever that group is hidden. It
    // starts inactive and with empty text; link keeps both the strip and its label.
    Element* card = AddBox(parent, "xCardShown", RectLayout::At(621, 2040, 1180, 300), palette::cream, 36)->element;
    // Taps pass through the box to whatever lies beneath it.
    card->Get<kt::Image>()->raycastTarget = false;
    AddLabel(card, "Title", RectLayout::At(80, 150, 120, 200), "X", 150, palette::red, true);
    kt::Text* text = AddLabel(card, "currentActionText", RectLayout::At(650, 150, 1000, 270), "", 46, palette::ink,
                              true, kt::TextAlign::Left);
    text->SetLineSpacing(1.0f);
    link->cardText = text;
    card->SetActive(false);
    link->cardView = card;
}

// Over the game: HOST AWAY, the host on another version, the host gone (and joining again).
void AddStatus(Element* root, TableViewerLink* link) {
    // The banner hangs from root and not from the game group, so it can be shown while the game is
    // hidden.
    Element* banner = AddBox(root, "hostStatus", RectLayout::At(621, 1104, 1100, 620), palette::navy, 44)->element;
    kt::Text* text = AddLabel(banner, "hostStatusText", RectLayout::At(550, 230, 1000, 360), "", 76, palette::gold, true);
    text->SetLineSpacing(1.0f);
    link->statusText = text;
    kt::Button* again = AddTextButton(banner, "JoinAgain", RectLayout::At(550, 500, 640, 150), TextId::JoinAgain,
                                      palette::gold, palette::navy, [link] { link->JoinAgain(); });
    again->element->SetActive(false);
    link->joinAgain = again->element;
    link->statusBanner = banner;
}

}  // namespace

void BuildTableViewScreen(Element* root) {
    Element* screen = BuildViewedGameScreen(root);
    auto* scene = screen->Get<SceneLoader>();
    // EconManager must be a direct child of root under this name, and the scene must already have
    // its wheel and pause, since all of them are used below without a test. BuildViewedGameScreen
    // therefore has to come first.
    auto* econ = root->FindChild("EconManager")->Get<EconManager>();
    auto* link = root->AddChild("TableViewerLink")->Add<TableViewerLink>();
    WheelSide* wheel = scene->wheel;
    link->gameParent = wheel->mainGameParent;
    link->logo = wheel->playScreenTitle;
    link->conditionFace = econ->conditionFace;
    link->conditionName = econ->conditionName;
    link->startValue = econ->salaryValue;
    link->countdownBadge = econ->salaryCountdownRound;
    link->countdownText = econ->salaryCountdownText;
    link->pausedBadge = scene->pause->pausedBadge;
    Element* main = wheel->mainGameParent.get();
    AddCard(main, link);
    // Added after the card strip and lying inside its area, 2000 to 2140 against 1890 to 2190, so
    // the notice is drawn over the strip if both are active.
    kt::Text* ended = AddLabel(main, "gameEnded", RectLayout::At(621, 2070, 1100, 140), TextId::GameEndedOnHost, 72,
                               palette::gold, true);
    ended->SetShadow(0, 4);
    ended->element->SetActive(false);
    link->endedBanner = ended->element;
    // The game starts hidden. The link's element is a child of root, not of this group, and so
    // stays active meanwhile.
    main->SetActive(false);
    // Under the pop-ups' layer, which stays the screen's last child.
    Element* overlay = scene->multiOverlay.get();
    AddStatus(root, link);
    // Setting the same parent again moves the overlay behind the new banner in the child order,
    // which puts it back on top.
    overlay->SetParent(root);
}
