/*
 * Builds the menu screen as a tree of elements under root and hands the parts that must change
 * later to one SceneLoader. The message sits in a clipped viewport; a ScrollView moves it, a
 * ScrollBar shows the position and passes its value to the scene. Callbacks capture the scene, so
 * it is created before the widgets that call it. The overlay goes in last and so ends above the
 * rest.
 */
#include "MenuScreen.h"

#include "../../engine/Button.h"
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/ScrollBar.h"
#include "../../engine/ScrollView.h"
#include "../../engine/Text.h"
#include "../../screens/kit/Bilingual.h"
#include "../../screens/kit/TemplateKit.h"
#include "../../screens/prefs/PrefsManager.h"
#include "../../screens/shell/SceneLoader.h"

using kt::Element;
using kt::RectLayout;

namespace {

// The message's height in each language, with a little room.
constexpr float kMessageHeight[] = {1900, 2100};

}  // namespace

// The language is read once here, so the message's text and its height always come from the same
// choice.
void BuildMenuScreen(Element* root) {
    const Language language = LanguageInForce(root->engine);

    AddBackground(root, "bg_menu", palette::navy);
    auto* scene = root->AddChild("SceneLoader")->Add<SceneLoader>();
    scene->screens = Screens::Menu;
    scene->menuScreenTitle = AddPicture(root, "menuScreenTitle", RectLayout::At(621, 300, 700, 350), "logo_Classic");

    Element* card = AddBox(root, "MessageCard", RectLayout::At(621, 1160, 1120, 1300), palette::cream, 40)->element;
    RectLayout inside = RectLayout::Fill(40);
    // Taking 60 off the width and moving the centre 30 left keeps the left edge in place. In the
    // 1120 wide card the viewport then runs from 40 to 1020, clear of the track, which starts at
    // 1058.
    inside.size.x -= 60;  // room for the scroll bar on the right
    inside.position.x = -30;
    // A clear picture makes the whole viewport take the drags that scroll it.
    Element* viewport = AddBox(card, "Viewport", inside, kt::Color32(0, 0, 0, 0))->element;
    viewport->SetClipChildren(true);
    Element* content = viewport->AddChild("Content");
    // The Language value is the index into kMessageHeight, so the table must keep the enum's
    // order. With a viewport 1220 high, a strip of 1900 leaves 680 to scroll.
    content->SetLayout(TopStrip(kMessageHeight[static_cast<int>(language)]));
    kt::Text* message = AddLabel(content, "Message", RectLayout::Fill(), TextOf(TextId::MenuMessage, language), 46,
                                 palette::ink, false, kt::TextAlign::TopLeft);
    message->SetLineSpacing(1.25f);
    auto* view = viewport->Add<kt::ScrollView>();
    view->content = content;

    kt::Image* track = AddBox(card, "importantMsgScroll", RectLayout::At(1070, 650, 24, 1220), kt::Color32(35, 48, 74, 60), 12);
    auto* bar = track->element->Add<kt::ScrollBar>();
    bar->handleSize = 0.25f;
    bar->handle = AddBox(track->element, "Handle", RectLayout::Fill(), palette::navy, 12)->element;
    // The bar's value goes to the scene, which also holds playButton; no rule about the message's
    // end is applied here.
    bar->onValueChanged = [scene](float value) { scene->ScrollBarVal(value); };
    view->scrollBar = bar;
    scene->importantMsgScroll = bar;

    scene->playButton = AddTextButton(root, "PlaySelected", RectLayout::At(621, 2000, 600, 170),
                                      TextId::Play, palette::red, palette::white,
                                      [scene] { scene->PlaySelected(); });
    scene->screenCover = AddScreenCover(root);
    scene->screenCover->SetActive(false);
    scene->multiOverlay = AddMultiOverlay(root);
}
