/*
 * Shows the welcome pages one at a time and leads from the last one into the tutorial.
 * BuildWelcomePages makes six hidden pages from the table of the chosen language, and their
 * buttons call back into the WelcomeScreen on the root. Start reveals the first page after a short
 * delay; NextScreen and PreviousScreen then swap neighbouring pages by index. The language is
 * fixed when the pages are built. welcomeScreens must hold the pages in table order, because the
 * buttons carry plain indexes into it.
 */
#include "WelcomeScreen.h"

#include <string>

#include "../engine/Animator.h"
#include "../engine/Engine.h"
#include "../engine/Image.h"
#include "../engine/Text.h"
#include "../prefs/PrefsManager.h"
#include "AppSettings.h"
#include "AudioManager.h"
#include "UIManager.h"
#include "BackCloses.h"
#include "TemplateKit.h"

using namespace kt;

namespace {

// One page's wording and the name of its picture. The pointers refer to string literals, so
// nothing here is owned or freed.
struct Page {
    const char* title;
    const char* body;
    const char* picture;
};

// Page order counts: BuildPage treats index 0 and the last index specially. The Malay table must
// keep the same order and length.
const Page kPagesEng[] = {
    {"WELCOME!",
     "Lay the phone beside the board. KOTARAN companion plays the bank's price list and the economy of your game.",
     "app_icon"},
    {"TAP YOUR LAND'S COLOUR",
     "When you stop on a land, tap the colour of that land on the colour wheel. Its title deeds open with today's "
     "costs, rents and mortgage values.",
     "welcome_wheel"},
    {"PRICES FOLLOW THE ECONOMY",
     "The economy changes every now and then. When it booms prices rise, when it slows they fall. The value of "
     "the START space moves too, between RM1000 and RM2000, after a ten-second countdown.",
     "welcome_start"},
    {"X CARDS",
     "Now and then an X card pops up. The player whose turn it is opens it and does what it says.",
     "welcome_xcard"},
    {"CALCULATORS",
     "The calculators work out mortgages and sales at today's prices, count cash, and total every player's "
     "wealth at the end of the game.",
     "welcome_calculator"},
    {"READY TO PLAY?",
     "A short tutorial comes next and shows you around. You can replay it any time from the OPTIONS panel.",
     "welcome_tutorial"},
};

const Page kPagesBM[] = {
    {"SELAMAT DATANG!",
     "Letakkan telefon di sebelah papan permainan. KOTARAN companion memainkan senarai harga bank dan ekonomi "
     "permainan anda.",
     "app_icon"},
    {"TEKAN WARNA TANAH ANDA",
     "Bila anda berhenti di sebuah tanah, tekan warna tanah itu pada roda warna. Surat hakmiliknya dibuka dengan "
     "kos, sewa dan nilai gadaian terkini.",
     "welcome_wheel"},
    {"HARGA MENGIKUT EKONOMI",
     "Ekonomi berubah dari semasa ke semasa. Bila ekonomi rancak harga naik, bila perlahan harga turun. Nilai "
     "petak MULA juga berubah, antara RM1000 dan RM2000, selepas kiraan detik sepuluh saat.",
     "welcome_start"},
    {"KAD X",
     "Sekali-sekala sebuah kad X akan muncul. Pemain yang sedang bermain membukanya dan ikut arahannya.",
     "welcome_xcard"},
    {"KALKULATOR",
     "Kalkulator mengira gadaian dan jualan pada harga terkini, mengira wang tunai, dan menjumlahkan kekayaan "
     "setiap pemain di akhir permainan.",
     "welcome_calculator"},
    {"SEDIA UNTUK BERMAIN?",
     "Tutorial ringkas akan menyusul dan menunjukkan cara menggunakan aplikasi. Anda boleh mengulanginya bila-bila "
     "masa dari panel PILIHAN.",
     "welcome_tutorial"},
};

// Both tables are read up to this count, so adding a page means adding an entry to each of them
// and raising it.
constexpr int kPageCount = 6;
constexpr Color32 kInk(22, 38, 92);
constexpr Color32 kBodyInk(52, 58, 76);
constexpr Color32 kOrange(255, 150, 30);
constexpr Color32 kGreen(36, 168, 92);
constexpr Color32 kDotOff(210, 214, 224);

// Builds one page as a card with title, picture, text, progress dots and its button. Pages start
// hidden, and the default clip slides a page in from 120 units to the right each time it is
// activated.
void BuildPage(Element* pages, WelcomeScreen* welcome, const Page& page, int index, bool english) {
    Element* e = pages->AddChild("Page" + std::to_string(index));
    e->SetLayout(RectLayout::Fill());
    e->SetActive(false);
    auto* anim = e->Add<Animator>();
    anim->AddClip("Show", 0.45f)
        .AddTrack("", Prop::PosX, {{0, 120, Ease::OutQuad}, {0.45f, 0}})
        .AddTrack("", Prop::Opacity, {{0, 0}, {0.3f, 1}});
    anim->defaultClip = "Show";

    AddBox(e, "Shadow", RectLayout::At(621, 1124, 1100, 1860), Color32(0, 0, 0, 50), 64);
    // Positions inside the card are relative to its 1100 by 1860 area, so x = 550 centres a part.
    Element* card = AddBox(e, "Card", RectLayout::At(621, 1104, 1100, 1860), kWhite32, 64)->element;

    AddLabel(card, "Title", RectLayout::At(550, 170, 1000, 130), page.title, 68, kInk, true);
    const float side = index == 0 ? 600 : 880;  // the app's icon is square, the scenes 4:3
    AddPicture(card, "Picture", RectLayout::At(550, 640, side, index == 0 ? 600 : 660), page.picture)->raycastTarget =
        false;
    Text* body = AddLabel(card, "Body", RectLayout::At(550, 1230, 960, 420), page.body, 46, kBodyInk);
    body->SetLineSpacing(1.25f);

    // The row gives each dot a 52-unit slot with the dot centred at 26. Six dots make 312 units,
    // with centres from 26 to 286, so the row stays centred on the card. The current page's dot is
    // larger, and a radius of half the size makes each one round.
    Element* dots = AddGroup(card, "Dots", RectLayout::At(550, 1500, kPageCount * 52, 28));
    for (int k = 0; k < kPageCount; ++k) {
        const float size = k == index ? 28 : 22;
        AddBox(dots, "Dot" + std::to_string(k), RectLayout::At(26 + k * 52.0f, 14, size, size),
               k == index ? kOrange : kDotOff, size / 2);
    }

    if (index + 1 < kPageCount) {
        // The handler captures the target index by value; the button on page 2 therefore calls
        // NextScreen(3).
        const int next = index + 1;
        AddTextButton(card, std::to_string(next), RectLayout::At(550, 1700, 640, 160), english ? "NEXT" : "SETERUS",
                      kOrange, kWhite32, [welcome, next] { welcome->NextScreen(next); });
        return;
    }
    // Without a product page the last page's button sits where the others do.
    const bool purchase = LinkConfigured("productPage");
    AddTextButton(card, "FinalScreen", RectLayout::At(550, purchase ? 1610 : 1700, 760, 160),
                  english ? "START TUTORIAL" : "MULA TUTORIAL", kGreen, kWhite32,
                  [welcome] { welcome->FinalScreen(); });
    // With a product page the start button moves up to 1610 and leaves room for the link at 1770.
    if (!purchase) return;
    AddTextButton(card, "PurchaseLink", RectLayout::At(550, 1770, 800, 160),
                  english ? "Get the KOTARAN board game" : "Dapatkan permainan papan KOTARAN", Color32(0, 0, 0, 0),
                  Color32(30, 100, 210), [welcome] { welcome->PurchaseLink(); });
}

}  // namespace

void WelcomeScreen::Awake() {
    engine().Fill(uiManager, prefsManager, audioManager);
}

// The first page waits 0.3 seconds, so its entry animation does not begin in the same moment as
// the screen itself.
void WelcomeScreen::Start() { Invoke("StartScreen", 0.3f, [this] { StartScreen(); }); }

void WelcomeScreen::StartScreen() {
    if (!welcomeScreens.empty() && welcomeScreens[0]) welcomeScreens[0]->SetActive(true);
}

// _next is the page to show, and the one before it is hidden. Only 1 up to the last index is
// accepted, which keeps _next - 1 valid: NextScreen(3) hides page 2 and shows page 3. The click
// sounds even when the index is refused.
void WelcomeScreen::NextScreen(int _next) {
    audioManager->NextPreviousPressed();
    if (_next < 1 || _next >= static_cast<int>(welcomeScreens.size())) return;
    if (welcomeScreens[_next - 1]) welcomeScreens[_next - 1]->SetActive(false);
    if (welcomeScreens[_next]) welcomeScreens[_next]->SetActive(true);
}

// Here the argument is the page now on show, not the target: PreviousScreen(3) hides page 3 and
// shows page 2. Index 0 is refused because nothing comes before it.
void WelcomeScreen::PreviousScreen(int _shown) {
    audioManager->NextPreviousPressed();
    if (_shown < 1 || _shown >= static_cast<int>(welcomeScreens.size())) return;
    if (welcomeScreens[_shown]) welcomeScreens[_shown]->SetActive(false);
    if (welcomeScreens[_shown - 1]) welcomeScreens[_shown - 1]->SetActive(true);
}

void WelcomeScreen::FinalScreen() {
    audioManager->NextPreviousPressed();
    uiManager->secondOpen = true;
    // The tutorial needs the wizard flag on. On first use it is on already and is left alone;
    // SwitchWizard is called only when it is off.
    if (!prefsManager->wizard) prefsManager->SwitchWizard();
    uiManager->ChangeScene("Selection", 0);
}

// Reached from the button that BuildPage adds only when this same setting is configured.
void WelcomeScreen::PurchaseLink() {
    audioManager->NextPreviousPressed();
    OpenSettingLink(engine().Device(), "productPage");
}

// The root must have no children yet: page i is fetched as Child(i), so an earlier child would
// shift the whole list.
void BuildWelcomePages(Element* root, bool english) {
    root->SetLayout(RectLayout::Fill());
    auto* welcome = root->Add<WelcomeScreen>();
    const Page* pages = english ? kPagesEng : kPagesBM;
    for (int i = 0; i < kPageCount; ++i) {
        BuildPage(root, welcome, pages[i], i, english);
        welcome->welcomeScreens.push_back(root->Child(i));
        // The back key returns to the page before. The first page gets no handler, having none to
        // return to.
        if (i > 0) CloseOnBack(root->Child(i), [welcome, i] { welcome->PreviousScreen(i); });
    }
}
