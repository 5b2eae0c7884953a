/*
 * Builds the play screen as one tree and wires its components together by plain pointers. The
 * SceneLoader's element carries the wheel, pause, calculation and end-game components, while the
 * economy and the X cards have elements of their own. Helpers create the visible parts and store
 * them in the fields of the component that drives them, so those components must exist first.
 * Siblings are drawn in the order they are added, which is why the order of the steps decides what
 * covers what. One builder serves both the played game and the viewed one.
 */
#include "GameScreen.h"

#include "../../screens/calculators/CalculationMode.h"
#include "../../screens/calculators/EndGameCalc.h"
#include "../../screens/calculators/GameEnd.h"
#include "../../screens/calculators/TokenChoice.h"
#include "../../screens/calculators/templates/CalcGuide.h"
#include "../../screens/calculators/templates/CalculatorSelector.h"
#include "../../screens/calculators/templates/CashCounter.h"
#include "../../screens/calculators/templates/EndGameLayer.h"
#include "../../screens/calculators/templates/RemovalDialog.h"
#include "../../screens/economy/EconManager.h"
#include "../../screens/economy/GamePause.h"
#include "../../screens/economy/GameScreenParts.h"
#include "../../screens/economy/WheelSide.h"
#include "../../screens/kit/Bilingual.h"
#include "../../screens/kit/MuteButton.h"
#include "../../screens/kit/TemplateKit.h"
#include "../../engine/Animator.h"
#include "../../engine/Button.h"
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/Text.h"
#include "../../screens/prefs/GameSession.h"
#include "../../screens/shell/SceneLoader.h"
#include "../../screens/kit/ScreenCover.h"
#include "../../screens/shell/UIManager.h"
#include "../../screens/shell/screens/TutorialSteps.h"
#include "../../screens/xcards/ActionCard.h"
#include "../table/TableHostLink.h"
#include "GameSides.h"
#include "KeptGameScreen.h"
#include "WheelSideHost.h"

using kt::Ease;
using kt::Element;
using kt::Prop;
using kt::RectLayout;

namespace {

// The START value on its coin, the label under it, its idle pulse and the
// countdown badge that announces a change, kept together in one area.
void AddStartValue(Element* main, WheelSide* wheel, EconManager* econ) {
    constexpr float kTop = 400;  // the area's top on the screen as designed
    // The area is centred at y = 680 and 560 high, so it spans 400 to 960. Children are placed
    // from its top: a designed y of 640 becomes 640 - 400 = 240.
    Element* parent = AddGroup(main, "startArea", RectLayout::At(621, kTop + 280, 1242, 560));
    Element* start = AddGroup(parent, "startValueAnim", RectLayout::At(621, 640 - kTop, 440, 440));
    AddPicture(start, "Coin", RectLayout::Fill(), "start_coin")->raycastTarget = false;
    wheel->salaryValue = AddLabel(start, "salaryValue", RectLayout::At(220, 230, 380, 130), "1,400", 104, palette::navy, true);
    auto* idle = start->Add<kt::Animator>();
    kt::Clip& pulse = idle->AddClip("Idle", 2.4f);
    pulse.loop = true;
    pulse.ambient = "pulse";
    idle->defaultClip = "Idle";
    // The same Animator and value label are also given to the EconManager at the end, so both
    // components act on one coin.
    wheel->startValueAnim = idle;
    wheel->collectText = AddLabel(parent, "collectText", RectLayout::At(621, 900 - kTop, 700, 80), TextId::Collect, 56,
                                  palette::white, true);
    wheel->collectText->SetShadow(0, 4);

    // The countdown on the coin's left, under its caption; a change on its right.
    kt::Image* badge =
        AddPicture(parent, "salaryCountdownRound", RectLayout::At(235, 650 - kTop, 230, 230), "countdown_badge");
    kt::Text* number = AddLabel(badge->element, "salaryCountdownText", RectLayout::Fill(30), "10", 100, palette::white, true);
    // The badge is 230 wide, so x = 115 centres the caption, and y = -70 with a height of 110 puts
    // it from 125 to 15 above the badge's top edge.
    kt::Text* caption = AddLabel(badge->element, "CountdownCaption", RectLayout::At(115, -70, 420, 110), "", 48,
                                 palette::white, true);
    caption->SetShadow(0, 4);
    caption->SetLineSpacing(0.95f);
    ShowText(caption->element, TextId::NewStartIn);
    kt::Text* change = AddLabel(parent, "salaryChange", RectLayout::At(1010, 650 - kTop, 330, 120), "", 64, palette::white, true);
    change->SetShadow(0, 4);
    auto* shown = change->element->Add<kt::Animator>();
    // The notice fades in by 0.3 s, stays until 5.4 s and is gone at 6.0 s, when the stepped
    // Active track also switches its element off. It therefore has to be activated again for the
    // next change.
    shown->AddClip("Show", 6.0f)
        .AddTrack("", Prop::Opacity, {{0, 0}, {0.3f, 1}, {5.4f, 1}, {6.0f, 0}})
        .AddTrack("", Prop::Scale, {{0, 0.6f, Ease::OutBack}, {0.4f, 1}})
        .AddTrack("", Prop::Active, {{0, 1, Ease::Step}, {6.0f, 0}});
    shown->defaultClip = "Show";
    change->element->SetActive(false);
    econ->salaryChange = change;
    auto* pop = badge->element->Add<kt::Animator>();
    // The badge grows from 0.4 of its size with a slight overshoot, as OutBack passes the final
    // value before settling.
    pop->AddClip("Appear", 0.35f).AddTrack("", Prop::Scale, {{0, 0.4f, Ease::OutBack}, {0.35f, 1}});
    pop->defaultClip = "Appear";
    // Hidden until a countdown; the EconManager receives the element as well as the number so that
    // it can show the whole badge.
    badge->element->SetActive(false);
    econ->salaryCountdownRound = badge->element;
    econ->salaryCountdownText = number;
    econ->salaryValue = wheel->salaryValue;
    econ->startValueAnim = idle;
}

// The calculator's banner over the START area: child 0 title, child 1
// subtitle, then the condition's face and text. The face sits where the START
// countdown's badge shows, which is drawn over the banner and takes the
// face's place while it counts.
Element* AddCalcReminder(Element* parent, CalculationMode* mode) {
    // Title and subtitle must stay the first two children, as they are known by index. The
    // banner's top left corner is at (621 - 570, 660 - 280) = (51, 380), so the face at (184, 270)
    // lands on (235, 650), the countdown badge's centre, and has its size of 230.
    Element* banner = AddBox(parent, "calcReminder", RectLayout::At(621, 660, 1140, 560), palette::navy, 44)->element;
    AddLabel(banner, "Title", RectLayout::At(760, 130, 720, 200), TextId::CalcTitle, 70, palette::gold, true);
    AddLabel(banner, "Subtitle", RectLayout::At(760, 290, 720, 80), TextId::SelectTransaction, 44, palette::cream);
    mode->calcEmojiImg = AddPicture(banner, "calcEmojiImg", RectLayout::At(184, 270, 230, 230), "calcface_0");
    mode->calcCondText = AddLabel(banner, "calcCondText", RectLayout::At(760, 440, 720, 160), "", 64, palette::white, true);
    banner->SetActive(false);
    return banner;
}

// The condition in force, small, between the top buttons: its face and its name.
void AddConditionIndicator(Element* main, EconManager* econ) {
    // The chip runs from x = 213 to 1029. The round buttons beside it end at 200 and begin at
    // 1036, so widening it by more than a few units would make them overlap.
    Element* chip = AddBox(main, "conditionIndicator", RectLayout::At(621, 316, 816, 128), kt::Color32(14, 20, 44, 170), 40)
                        ->element;
    // The chip is for reading only, so it must not take taps.
    chip->Get<kt::Image>()->raycastTarget = false;
    econ->conditionFace = AddDecor(chip, "conditionFace", RectLayout::At(60, 64, 84, 84), "face_0");
    kt::Text* name = AddLabel(chip, "conditionName", RectLayout::At(463, 64, 690, 124), "", 50, palette::white, false,
                              kt::TextAlign::Left);
    name->SetLineSpacing(0.95f);
    econ->conditionName = name;
}

// Over the wheel's centre while the game is paused; taps go through to the wheel.
Element* AddPausedBadge(Element* main) {
    // Uses the same rectangle as the wheel's interfaceParent, so (500, 500) here is the wheel's
    // centre. Move the two together.
    Element* badge = AddGroup(main, "pausedBadge", RectLayout::At(621, 1440, 1000, 1000));
    AddDecor(badge, "Disc", RectLayout::At(500, 500, 490, 490), "", palette::navy, 245);
    AddDecor(badge, "Icon", RectLayout::At(500, 400, 130, 130), "icon_pause", palette::gold);
    kt::Text* words = AddLabel(badge, "PausedText", RectLayout::At(500, 560, 440, 120), "", 84, palette::gold, true);
    words->SetWrap(false);
    ShowText(words->element, TextId::Paused);
    badge->SetActive(false);
    return badge;
}

// With viewing set, the tree is the same but no GameSession or TableHostLink is made, and the
// controls that would change a game end up hidden.
SceneLoader* BuildGame(Element* root, bool viewing) {
    // Where the window has room, the wheel and an open title deed lie side by side.
    root->engine.SetScreenWidth(2 * kt::Engine::kStageWidth);
    AddBackground(root, "bg_game", kt::Color32(24, 150, 150));
    auto* scene = root->AddChild("SceneLoader")->Add<SceneLoader>();
    scene->screens = Screens::Game;
    scene->viewing = viewing;
    auto* wheelSide = scene->element->Add<WheelSide>();
    // The host component connects the wheel with the SceneLoader, so both must exist by now.
    scene->element->Add<WheelSideHost>()->Serve(scene, wheelSide);
    wheelSide->colorButton10Tags = {"3", "4", "3", "5", "6", "7"};
    scene->wheel = wheelSide;
    auto* pause = scene->element->Add<GamePause>();
    scene->pause = pause;
    auto* mode = scene->element->Add<CalculationMode>();
    scene->calculationMode = mode;
    auto* end = scene->element->Add<GameEnd>();
    scene->gameEnd = end;
    auto* econ = root->AddChild("EconManager")->Add<EconManager>();
    auto* cards = root->AddChild("ActionCard")->Add<ActionCard>();
    cards->viewing = viewing;
    // A function and not a copied flag, so the cards see the wheel's state at the moment they ask.
    cards->newsOnShow = [wheelSide] { return wheelSide->situationAnimActive; };
    // The EconManager is created before this, since the SceneLoader listens to its economy model
    // from here on.
    scene->HearCondition(econ->economy);

    Element* main = AddGroup(root, "mainGameParent", RectLayout::Fill());
    wheelSide->mainGameParent = main;
    wheelSide->playScreenTitle = AddPicture(main, "playScreenTitle", RectLayout::At(621, 140, 440, 220), "logo_Classic");
    AddConditionIndicator(main, econ);
    AddStartValue(main, wheelSide, econ);
    mode->calcReminder = AddCalcReminder(main, mode);
    // The countdown stays in sight over the calculator's banner.
    econ->salaryCountdownRound->SetParent(main);
    // The new parent fills the screen, so the badge needs screen coordinates: the old y of 250
    // inside the START area becomes 650, and it stays where it was. Moving it after the banner was
    // added is what puts it on top.
    econ->salaryCountdownRound->SetLayout(RectLayout::At(235, 650, 230, 230));
    // The EconManager gets the face that lies under the badge, so the two can take turns in the
    // one spot.
    econ->underBadge = mode->calcEmojiImg->element;

    Element* wheelArea = AddGroup(main, "interfaceParent", RectLayout::At(621, 1440, 1000, 1000));
    wheelSide->interfaceParent = wheelArea;
    WheelParts wheel = BuildColorWheel(wheelArea);
    // BuildColorWheel only returns its parts; the wheel component can't reach them until they are
    // stored here.
    wheelSide->colorButtonsParent = wheel.colorButtonsParent;
    wheelSide->colorButton10 = wheel.colorButton10;
    wheelSide->bigWhiteCircle = wheel.bigWhiteCircle;
    // Added after the wheel so that it is drawn over it.
    pause->pausedBadge = AddPausedBadge(main);

    kt::Image* endGame = AddPicture(main, "endGameBtnImg", RectLayout::At(320, 2070, 500, 160), "endgame_Eng");
    // The picture itself is the button, so when the wheel component changes endGameBtnImg, the tap
    // area stays with it. A tap opens the selector and doesn't end the game.
    endGame->element->Add<kt::Button>([scene] { scene->ActivateCalculatorSelection(); });
    wheelSide->endGameBtnImg = endGame;
    SetSpokenName(endGame->element, TextId::EndGameSpoken);
    mode->mortgageButton = AddIconButton(main, "mortgageButton", RectLayout::At(1000, 2070, 190, 190),
                                         "icon_calculator", palette::red, [scene] { scene->ActivateMortgageCalc(); });
    SetSpokenName(mode->mortgageButton->element, TextId::MortgageCalculatorSpoken);
    kt::Button* info = AddIconButton(main, "OpenInfo", RectLayout::At(1116, 120, 160, 160), "icon_info", palette::navy,
                                     [scene] { scene->OpenInfo(); });
    SetSpokenName(info->element, TextId::OptionsSpoken);
    kt::Button* history = AddIconButton(main, "OpenHistory", RectLayout::At(1116, 300, 160, 160), "icon_history",
                                        palette::navy, [scene] { scene->OpenHistory(); });
    SetSpokenName(history->element, TextId::HistorySpoken);
    AddMuteButton(main, RectLayout::At(120, 120, 160, 160));
    kt::Button* pauseButton = AddIconButton(main, "TogglePause", RectLayout::At(120, 300, 160, 160), "icon_pause",
                                      palette::navy, [pause] { pause->TogglePause(); });
    SetSpokenName(pauseButton->element, TextId::PauseSpoken);
    // The child must be named Icon: the lookup's result is used at once, so a rename in
    // AddIconButton has to be matched here.
    pause->pauseIcon = pauseButton->element->FindChild("Icon")->Get<kt::Image>();
    pause->pauseButton = pauseButton->element;
    BuildWheelTutorial(main, scene);
    // Fully transparent (alpha 0) and added last to main, so while active it covers the wheel and
    // its buttons without changing how they look.
    wheelSide->wheelShade = AddBox(main, "wheelShade", RectLayout::Fill(), kt::Color32(0, 0, 0, 0))->element;
    wheelSide->wheelShade->SetActive(false);

    // The news layer is child 1 here: a title deed's toggle puts it first,
    // behind the deed, and the calculator puts it back.
    Element* layers = AddGroup(root, "playLayers", RectLayout::Fill());
    // This is child 0 of playLayers. The tutorial and the calculator's guide go inside it and not
    // beside it, so the news layer keeps index 1.
    Element* deedLayer = AddGroup(layers, "deedLayer", RectLayout::Fill());
    Element* deeds = AddGroup(deedLayer, "mainTitledeedParent", RectLayout::Fill());
    AddGroup(deeds, "TitleDeed", RectLayout::Fill());
    BuildCalcGuide(deeds, mode);
    // Whether this group is active is also what GameSides reads to tell if a title deed is open.
    deeds->SetActive(false);
    wheelSide->mainTitledeedParent = deeds;
    BuildDeedTutorial(deedLayer, scene);  // over the title deed, under its news and face
    wheelSide->newsUpdate = BuildNewsLayer(layers);
    wheelSide->emojiParent = BuildEmojiParent(layers);

    // From here on, the layers are added to root, so they lie over the wheel and the deeds.
    mode->yesNoParent = BuildRemovalDialog(root, mode);
    // The selector knows nothing of SceneLoader: it gets one callback for each choice, all of
    // which must be set before it is built.
    SelectorActions selector;
    selector.exitScene = [scene] { scene->ExitScene(); };
    selector.askEndGame = [scene] { scene->AskEndGame(); };
    selector.openCashCounter = [scene] { scene->OpenCashCounter(); };
    selector.close = [scene] { scene->CloseCalculatorSelection(); };
    selector.openEndGameCalculator = [scene] { scene->OpenEndGameCalculator(); };
    selector.keepPlaying = [scene] { scene->KeepPlaying(); };
    mode->calculatorSelector = BuildCalculatorSelector(root, mode, selector);
    end->endGameParent = AddGroup(root, "endGameParent", RectLayout::Fill());
    BuildCashCounter(end->endGameParent.get());
    // The cash counter is built up front and its parent is then hidden, so opening it needs no
    // building.
    end->endGameParent->SetActive(false);
    auto* endCalc = BuildEndGameCalc(root)->Get<EndGameCalc>();
    if (auto* ui = root->engine.Find<UIManager>()) {
        // Points at the UIManager's live list and not at a copy, so later token changes show here.
        // The UIManager belongs to the persistent root and outlives this screen. Without one,
        // inPlay keeps its default.
        endCalc->inPlay = &ui->tokenColors;
        if (endCalc->tokenChoice) endCalc->tokenChoice->inPlay = &ui->tokenColors;
    }
    if (!viewing) {
        // After every other part: the kept game and the history hear the models after the screen's views.
        auto* session = root->AddChild("GameSession")->Add<GameSession>();
        // Captures the pointers by value, since these locals are gone once the function returns.
        // The addresses are gathered anew on each call, and all of them belong to parts of this
        // screen.
        session->models = [=] { return GameModels{&econ->economy, &cards->Model(), &mode->calculationModel, &mode->switched,
                                                &endCalc->changed}; };
        // The view sits on the session's own element and lets the session read and restore the
        // screen.
        session->view = session->element->Add<KeptGameScreen>();
        root->AddChild("TableHostLink")->Add<TableHostLink>();
    }
    // Covers all the parts added so far, but not the overlay, which comes after it.
    kt::Element* cover = AddScreenCover(root);
    cover->SetActive(false);
    scene->element->Add<ScreenCover>()->layer = cover;
    scene->multiOverlay = AddMultiOverlay(root);
    // X cards open in the same layer as the other overlays, so they too lie above the cover.
    cards->cardLayer = scene->multiOverlay;

    // GameSides finds the wheel component by itself in Start; only the layers it has to move are
    // handed over. The four in middle are the ones it narrows to a centre column on a wide window.
    auto* sides = root->Add<GameSides>();
    sides->deedSide = layers;
    sides->middle = {mode->yesNoParent, mode->calculatorSelector, end->endGameParent, scene->multiOverlay};
    // These are built and then hidden, not left out, because the wheel, pause and calculation
    // components hold pointers to them. The options and mute buttons stay for a viewer.
    if (viewing)
        for (Element* control : {endGame->element, mode->mortgageButton->element, history->element, pauseButton->element})
            control->SetActive(false);
    return scene;
}

}  // namespace

void BuildGameScreen(Element* root) { BuildGame(root, false); }

// The caller gets the SceneLoader's element, through which it can reach the wheel and the other
// components added to it.
Element* BuildViewedGameScreen(Element* root) { return BuildGame(root, true)->element; }
