/*
 * Assembles the play screen as one tree and wires its parts into a SceneLoader, which most buttons
 * call back. The EconManager gets its own pointers to the START value and countdown badge. Later
 * children lie over earlier ones, so the order of building is also the stacking order: the wheel
 * side, then the deeds with their news and faces, then the dialogs, the cover and the overlay.
 * Parts that are not wanted at first are built in full and then switched off.
 */
#include "GameScreen.h"

#include "../../calculators/templates/CalcGuide.h"
#include "../../calculators/templates/CalculatorSelector.h"
#include "../../calculators/templates/CashCounter.h"
#include "../../calculators/templates/EndGameLayer.h"
#include "../../calculators/templates/RemovalDialog.h"
#include "../../economy/EconManager.h"
#include "../../economy/GameScreenParts.h"
#include "../../platform/Animator.h"
#include "../../platform/Button.h"
#include "../../platform/Element.h"
#include "../../platform/Engine.h"
#include "../../platform/Image.h"
#include "../../platform/Text.h"
#include "../../prefs/GameSession.h"
#include "../../shell/MuteButton.h"
#include "../../shell/SceneLoader.h"
#include "../../shell/TemplateKit.h"
#include "../../shell/screens/TutorialSteps.h"
#include "../../xcards/ActionCard.h"

using kt::Ease;
using kt::Element;
using kt::Prop;
using kt::RectLayout;

namespace {

// The START value on its coin, the label under it, its idle pulse and the
// countdown badge that announces a change.
void AddStartValue(Element* parent, SceneLoader* scene, EconManager* econ) {
    // Positions of children are relative to this 440 by 440 box, so the label's x of 220 is its
    // middle.
    Element* start = AddGroup(parent, "startValueAnim", RectLayout::At(621, 640, 440, 440));
    AddPicture(start, "Coin", RectLayout::Fill(), "start_coin")->raycastTarget = false;
    scene->salaryValue = AddLabel(start, "salaryValue", RectLayout::At(220, 230, 380, 130), "1400", 104, palette::navy, true);
    auto* idle = start->Add<kt::Animator>();
    kt::Clip& pulse = idle->AddClip("Idle", 2.4f);
    pulse.loop = true;
    // The clip has no tracks of its own; it loops for 2.4 s with the ambient effect named here.
    pulse.ambient = "pulse";
    idle->defaultClip = "Idle";
    scene->startValueAnim = idle;
    scene->collectText = AddLabel(parent, "collectText", RectLayout::At(621, 900, 700, 80), "Collect", 56, palette::white, true);
    scene->collectText->SetShadow(0, 4);

    kt::Image* badge = AddPicture(parent, "salaryCountdownRound", RectLayout::At(905, 470, 230, 230), "countdown_badge");
    kt::Text* number = AddLabel(badge->element, "salaryCountdownText", RectLayout::Fill(30), "10", 100, palette::white, true);
    auto* pop = badge->element->Add<kt::Animator>();
    // Grows the badge from 0.4 of its size to full size in 0.35 s; OutBack overshoots slightly
    // before it settles at 1.
    pop->AddClip("Appear", 0.35f).AddTrack("", Prop::Scale, {{0, 0.4f, Ease::OutBack}, {0.35f, 1}});
    pop->defaultClip = "Appear";
    // Hidden until a countdown needs it. The number is a child of the badge, so this one switch
    // covers both.
    badge->element->SetActive(false);
    econ->salaryCountdownRound = badge->element;
    econ->salaryCountdownText = number;
    // The label and the animator are shared: SceneLoader and EconManager hold the same two
    // objects, so a change made through one is seen by the other.
    econ->salaryValue = scene->salaryValue;
    econ->startValueAnim = idle;
}

// The calculator's banner over the START area: child 0 title, child 1
// subtitle, then the condition's face and text.
Element* AddCalcReminder(Element* parent, SceneLoader* scene) {
    Element* banner = AddBox(parent, "calcReminder", RectLayout::At(621, 660, 1140, 560), palette::navy, 44)->element;
    AddLabel(banner, "Title", RectLayout::At(400, 130, 700, 200), "MORTGAGE\nCALCULATOR", 70, palette::gold, true);
    AddLabel(banner, "Subtitle", RectLayout::At(400, 300, 700, 80), "Select your transaction", 44, palette::cream);
    scene->calcEmojiImg = AddPicture(banner, "calcEmojiImg", RectLayout::At(920, 200, 260, 260), "calcface_0");
    // Starts empty, as no condition has been chosen while the banner is being built.
    scene->calcCondText = AddLabel(banner, "calcCondText", RectLayout::At(570, 450, 1000, 160), "", 64, palette::white, true);
    banner->SetActive(false);
    return banner;
}

}  // namespace

void BuildGameScreen(Element* root) {
    AddBackground(root, "bg_game", kt::Color32(24, 150, 150));
    // Created before the visible parts because their builders and button callbacks take this
    // pointer.
    auto* scene = root->AddChild("SceneLoader")->Add<SceneLoader>();
    scene->screens = Screens::Game;
    // The digit names the title-deed template of the edition's special lands.
    scene->colorButton10Tags = {"3", "4", "3", "5", "6", "7"};
    auto* econ = root->AddChild("EconManager")->Add<EconManager>();
    root->AddChild("ActionCard")->Add<ActionCard>();

    Element* main = AddGroup(root, "mainGameParent", RectLayout::Fill());
    scene->mainGameParent = main;
    scene->playScreenTitle = AddPicture(main, "playScreenTitle", RectLayout::At(621, 210, 600, 300), "logo_Classic");
    AddStartValue(main, scene, econ);
    scene->calcReminder = AddCalcReminder(main, scene);

    // Centred at y 1440 and 1000 high, the wheel area ends at 1940; the end-game button below
    // starts at 2070 - 80 = 1990, so the two do not overlap.
    Element* wheelArea = AddGroup(main, "interfaceParent", RectLayout::At(621, 1440, 1000, 1000));
    scene->interfaceParent = wheelArea;
    WheelParts wheel = BuildColorWheel(wheelArea);
    scene->colorButtonsParent = wheel.colorButtonsParent;
    scene->colorButton10 = wheel.colorButton10;
    scene->bigWhiteCircle = wheel.bigWhiteCircle;
    // The same element as colorButtonsParent above; the loader reaches it under both names.
    scene->colorButtons = wheel.colorButtonsParent;

    kt::Image* endGame = AddPicture(main, "endGameBtnImg", RectLayout::At(320, 2070, 500, 160), "endgame_Eng");
    endGame->element->Add<kt::Button>([scene] { scene->ActivateCalculatorSelection(); });
    scene->endGameBtnImg = endGame;
    scene->mortgageButton = AddIconButton(main, "mortgageButton", RectLayout::At(1000, 2070, 190, 190),
                                          "icon_calculator", palette::red,
                                          [scene] { scene->ActivateMortgageCalc(); });
    AddIconButton(main, "OpenInfo", RectLayout::At(1126, 116, 150, 150), "icon_info", palette::navy,
                  [scene] { scene->OpenInfo(); });
    AddIconButton(main, "OpenHistory", RectLayout::At(1126, 296, 150, 150), "icon_history", palette::navy,
                  [scene] { scene->OpenHistory(); });
    AddMuteButton(main, RectLayout::At(116, 116, 150, 150));
    // Added under mainGameParent, so the wheel tutorial is moved, resized and hidden together with
    // the wheel side.
    BuildWheelTutorial(main, scene);

    // The news layer is child 1 here: a title deed's toggle puts it first,
    // behind the deed, and the calculator puts it back.
    Element* layers = AddGroup(root, "playLayers", RectLayout::Fill());
    // Must be the first child of playLayers: that makes the news layer child 1 and the faces child
    // 2.
    Element* deedLayer = AddGroup(layers, "deedLayer", RectLayout::Fill());
    Element* deeds = AddGroup(deedLayer, "mainTitledeedParent", RectLayout::Fill());
    // An empty holder at this point, placed before the calculator's guide so that the guide lies
    // over whatever is put in it.
    AddGroup(deeds, "TitleDeed", RectLayout::Fill());
    BuildCalcGuide(deeds, scene);
    // No deed is open at the start. GameSides::Arrange reads this element's active flag to decide
    // which side to show.
    deeds->SetActive(false);
    scene->mainTitledeedParent = deeds;
    BuildDeedTutorial(deedLayer, scene);  // over the title deed, under its news and face
    scene->newsUpdate = BuildNewsLayer(layers);
    scene->emojiParent = BuildEmojiParent(layers);

    // From here on the parts hang directly on the root after playLayers, so they cover both the
    // wheel and the deeds.
    scene->yesNoParent = BuildRemovalDialog(root, scene);
    scene->calculatorSelector = BuildCalculatorSelector(root, scene);
    scene->endGameParent = AddGroup(root, "endGameParent", RectLayout::Fill());
    // The cash counter is built inside endGameParent, so switching that parent off on the next
    // line hides it too.
    BuildCashCounter(scene->endGameParent.get(), scene);
    scene->endGameParent->SetActive(false);
    BuildEndGameCalc(root);
    root->AddChild("GameSession")->Add<GameSession>();  // after every other part
    // The cover and then the overlay come last, to lie over every dialog built above.
    scene->screenCover = AddScreenCover(root);
    scene->screenCover->SetActive(false);
    scene->multiOverlay = AddMultiOverlay(root);
}
