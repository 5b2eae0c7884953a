/*
 * Builds the welcome pages in code and moves the player through them. BuildWelcomePages adds the
 * WelcomeScreen and the hidden pages, and stores them in order, so that a page's number is its
 * index in welcomeScreens. Start shows the first page after a short wait; from then on each button
 * or back press hides one page and shows its neighbour. The last page hands over to the Selection
 * screen with the tutorial switched on.
 */
#include "WelcomeScreen.h"

#include <string>

#include "../../engine/Animator.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/Text.h"
#include "../../game/Texts.h"
#include "../prefs/PrefsManager.h"
#include "../kit/AppSettings.h"
#include "../kit/AudioManager.h"
#include "UIManager.h"
#include "../kit/BackCloses.h"
#include "../kit/TemplateKit.h"

using namespace kt;

namespace {

// The picture of each page; its title and text are the table's.
const char* const kPictures[] = {"app_icon",          "welcome_wheel",      "welcome_start",
                                 "welcome_xcard",     "welcome_calculator", "welcome_tutorial"};

// Has to match the number of entries in kPictures, which BuildPage reads by page number; a larger
// count would read past its end.
constexpr int kPageCount = 6;
constexpr Color32 kInk(22, 38, 92);
constexpr Color32 kBodyInk(52, 58, 76);
constexpr Color32 kOrange(255, 150, 30);
constexpr Color32 kGreen(36, 168, 92);
constexpr Color32 kDotOff(210, 214, 224);

void BuildPage(Element* pages, WelcomeScreen* welcome, int index, Language language) {
    Element* e = pages->AddChild("Page" + std::to_string(index));
    e->SetLayout(RectLayout::Fill());
    // Pages are built hidden, so that just one shows at a time once StartScreen has opened the
    // first.
    e->SetActive(false);
    auto* anim = e->Add<Animator>();
    // The page slides 120 units into place over 0.45 s and reaches full opacity earlier, at 0.3 s.
    anim->AddClip("Show", 0.45f)
        .AddTrack("", Prop::PosX, {{0, 120, Ease::OutQuad}, {0.45f, 0}})
        .AddTrack("", Prop::Opacity, {{0, 0}, {0.3f, 1}});
    anim->defaultClip = "Show";

    // Same size as the card but 20 units lower, and added first so that the card lies over it.
    AddBox(e, "Shadow", RectLayout::At(621, 1124, 1100, 1860), Color32(0, 0, 0, 50), 64);
    Element* card = AddBox(e, "Card", RectLayout::At(621, 1104, 1100, 1860), kWhite32, 64)->element;

    AddLabel(card, "Title", RectLayout::At(550, 170, 1000, 130), TextOf(TextId::WelcomeTitle, language, index), 68, kInk,
             true);
    const float side = index == 0 ? 600 : 880;  // the app's icon is square, the scenes 4:3
    // The picture is no target for taps.
    AddPicture(card, "Picture", RectLayout::At(550, 640, side, index == 0 ? 600 : 660), kPictures[index])->raycastTarget =
        false;
    Text* body = AddLabel(card, "Body", RectLayout::At(550, 1230, 960, 420), TextOf(TextId::WelcomeBody, language, index),
                          46, kBodyInk);
    body->SetLineSpacing(1.25f);

    // Each dot has a slot 52 wide: six make a row of 312, with centres from 26 to 286. The current
    // page's dot is larger and orange, and a corner radius of half the size makes them round.
    Element* dots = AddGroup(card, "Dots", RectLayout::At(550, 1500, kPageCount * 52, 28));
    for (int k = 0; k < kPageCount; ++k) {
        const float size = k == index ? 28 : 22;
        AddBox(dots, "Dot" + std::to_string(k), RectLayout::At(26 + k * 52.0f, 14, size, size),
               k == index ? kOrange : kDotOff, size / 2);
    }

    if (index + 1 < kPageCount) {
        const int next = index + 1;
        // The button carries the number of the page it opens, so page 0 calls NextScreen(1). Both
        // values are captured by copy because the tap comes after this function has returned.
        AddTextButton(card, std::to_string(next), RectLayout::At(550, 1700, 640, 160), TextOf(TextId::Next, language),
                      kOrange, kWhite32, [welcome, next] { welcome->NextScreen(next); });
        return;
    }
    // Without a product page the last page's button sits where the others do.
    const bool purchase = LinkConfigured("productPage");
    AddTextButton(card, "FinalScreen", RectLayout::At(550, purchase ? 1610 : 1700, 760, 160),
                  TextOf(TextId::StartTutorial, language), kGreen, kWhite32,
                  [welcome] { welcome->FinalScreen(); });
    if (!purchase) return;
    // The fully transparent background makes this button look like a plain text link.
    AddTextButton(card, "PurchaseLink", RectLayout::At(550, 1770, 800, 160),
                  TextOf(TextId::GetBoardGame, language), Color32(0, 0, 0, 0),
                  Color32(30, 100, 210), [welcome] { welcome->PurchaseLink(); });
}

}  // namespace

void WelcomeScreen::Awake() {
    engine().Fill(uiManager, prefsManager, audioManager);
}

void WelcomeScreen::Start() { Invoke("StartScreen", 0.3f, [this] { StartScreen(); }); }

void WelcomeScreen::StartScreen() {
    if (!welcomeScreens.empty() && welcomeScreens[0]) welcomeScreens[0]->SetActive(true);
}

void WelcomeScreen::NextScreen(int _next) {
    audioManager->NextPreviousPressed();
    // Takes the page to open and assumes that the one before it is on show: 3 hides page 2 and
    // shows page 3. With six pages 1 to 5 are valid; other numbers only play the sound.
    if (_next < 1 || _next >= static_cast<int>(welcomeScreens.size())) return;
    if (welcomeScreens[_next - 1]) welcomeScreens[_next - 1]->SetActive(false);
    if (welcomeScreens[_next]) welcomeScreens[_next]->SetActive(true);
}

// The argument is the page on show, not the one to go to: 3 hides page 3 and shows page 2. Page 0
// has nothing before it and is refused.
void WelcomeScreen::PreviousScreen(int _shown) {
    audioManager->NextPreviousPressed();
    if (_shown < 1 || _shown >= static_cast<int>(welcomeScreens.size())) return;
    if (welcomeScreens[_shown]) welcomeScreens[_shown]->SetActive(false);
    if (welcomeScreens[_shown - 1]) welcomeScreens[_shown - 1]->SetActive(true);
}

void WelcomeScreen::FinalScreen() {
    audioManager->NextPreviousPressed();
    // Makes the Selection screen leave out its entrance.
    uiManager->secondOpen = true;
    // SwitchWizard is called only while the flag is off, as the tutorial must be on when Selection
    // opens for its welcome pop-up to appear.
    if (!prefsManager->wizard) prefsManager->SwitchWizard();
    uiManager->ChangeScene("Selection", 0);
}

void WelcomeScreen::PurchaseLink() {
    audioManager->NextPreviousPressed();
    OpenSettingLink(engine().Device(), "productPage");
}

void BuildWelcomePages(Element* root, Language language) {
    root->SetLayout(RectLayout::Fill());
    auto* welcome = root->Add<WelcomeScreen>();
    for (int i = 0; i < kPageCount; ++i) {
        BuildPage(root, welcome, i, language);
        // Finds the page by position, so `root` must have no children of its own before the pages
        // are added.
        welcome->welcomeScreens.push_back(root->Child(i));
        // The first page gets no back handler, as there is no page to return to.
        if (i > 0) CloseOnBack(root->Child(i), [welcome, i] { welcome->PreviousScreen(i); });
    }
}
