#include "MenuScreen.h"

#include "../../engine/Button.h"
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/ScrollBar.h"
#include "../../engine/ScrollView.h"
#include "../../engine/Text.h"
#include "../../prefs/PrefsManager.h"
#include "../../shell/SceneLoader.h"
#include "../../shell/TemplateKit.h"

using kt::Element;
using kt::RectLayout;

namespace {

const char* kMessageEng =
    "<b>IMPORTANT</b>\n\n"
    "KOTARAN companion is the bank's price list and the economy of your board game. Keep the phone beside the "
    "board where every player can see it.\n\n"
    "• When a player stops on a land, tap that land's colour on the colour wheel. The title deeds of the group "
    "show today's land, house and hotel prices, rents and mortgage values.\n\n"
    "• The economy changes at random times. Prices can rise or fall, so always read the values on the phone, "
    "not the numbers printed on the cards.\n\n"
    "• The START value changes too. A ten-second countdown warns everyone before it does.\n\n"
    "• Now and then an X CARD pops up. The current player opens it and follows its instruction.\n\n"
    "• The calculator button helps you mortgage land and sell houses and hotels at today's prices.\n\n"
    "Scroll to the end of this message to begin.";
const char* kMessageBM =
    "<b>PENTING</b>\n\n"
    "KOTARAN companion ialah senarai harga bank dan ekonomi permainan papan anda. Letakkan telefon di sebelah "
    "papan supaya semua pemain dapat melihatnya.\n\n"
    "• Apabila pemain berhenti di sebuah tanah, tekan warna tanah itu pada roda warna. Surat hakmilik kumpulan "
    "itu menunjukkan harga tanah, rumah dan hotel, sewa dan nilai gadaian terkini.\n\n"
    "• Ekonomi berubah pada masa rawak. Harga boleh naik atau turun, jadi sentiasa baca nilai pada telefon, "
    "bukan nombor yang tercetak pada kad.\n\n"
    "• Nilai MULA juga berubah. Kiraan detik sepuluh saat memberi amaran kepada semua sebelum ia berubah.\n\n"
    "• Sekali-sekala KAD X akan muncul. Pemain semasa membukanya dan mengikut arahannya.\n\n"
    "• Butang kalkulator membantu anda menggadai tanah dan menjual rumah serta hotel pada harga terkini.\n\n"
    "Tatal ke hujung mesej ini untuk bermula.";

}  // namespace

void BuildMenuScreen(Element* root) {
    PrefsManager* prefs = root->engine.Find<PrefsManager>();
    bool english = !prefs || prefs->english;

    AddBackground(root, "bg_menu", palette::navy);
    auto* scene = root->AddChild("SceneLoader")->Add<SceneLoader>();
    scene->screens = Screens::Menu;
    scene->menuScreenTitle = AddPicture(root, "menuScreenTitle", RectLayout::At(621, 300, 700, 350), "logo_Classic");

    Element* card = AddBox(root, "MessageCard", RectLayout::At(621, 1160, 1120, 1300), palette::cream, 40)->element;
    RectLayout inside = RectLayout::Fill(40);
    inside.size.x -= 60;  // room for the scroll bar on the right
    inside.position.x = -30;
    // A clear picture makes the whole viewport take the drags that scroll it.
    Element* viewport = AddBox(card, "Viewport", inside, kt::Color32(0, 0, 0, 0))->element;
    viewport->SetClipChildren(true);
    Element* content = viewport->AddChild("Content");
    content->SetLayout(TopStrip(english ? 1900 : 2100));  // the message's height with a little room
    kt::Text* message = AddLabel(content, "Message", RectLayout::Fill(), english ? kMessageEng : kMessageBM, 46,
                                 palette::ink, false, kt::TextAlign::TopLeft);
    message->SetLineSpacing(1.25f);
    auto* view = viewport->Add<kt::ScrollView>();
    view->content = content;

    kt::Image* track = AddBox(card, "importantMsgScroll", RectLayout::At(1070, 650, 24, 1220), kt::Color32(35, 48, 74, 60), 12);
    auto* bar = track->element->Add<kt::ScrollBar>();
    bar->handleSize = 0.25f;
    bar->handle = AddBox(track->element, "Handle", RectLayout::Fill(), palette::navy, 12)->element;
    bar->onValueChanged = [scene](float value) { scene->ScrollBarVal(value); };
    view->scrollBar = bar;
    scene->importantMsgScroll = bar;

    scene->playButton = AddTextButton(root, "PlaySelected", RectLayout::At(621, 2000, 600, 170),
                                      english ? "PLAY" : "MAIN", palette::red, palette::white,
                                      [scene] { scene->PlaySelected(); });
    scene->screenCover = AddScreenCover(root);
    scene->screenCover->SetActive(false);
    scene->multiOverlay = AddMultiOverlay(root);
}
