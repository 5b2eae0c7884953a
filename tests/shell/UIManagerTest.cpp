/*
 * Checks how pop-ups, the back key, screen changes and the language switch work together, by
 * running the whole app on a simulated clock. A test brings the app to Selection or Game, opens
 * something by a tap or a direct call, presses back or an answer, and then advances time to just
 * before and just after the expected end of an animation. UIManager's references to open panels
 * are the shared state: a panel that is closing still counts as present until its animation ends,
 * and many of the cases probe that interval. Sounds, logs, warnings and quitting are read from the
 * harness's record of named events.
 */
#include "screens/shell/UIManager.h"

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "game/Texts.h"
#include "screens/economy/EconManager.h"
#include "screens/prefs/DeveloperManager.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/economy/WheelSide.h"
#include "screens/shell/SceneLoader.h"
#include "screens/xcards/ActionCard.h"
#include "support/AppHarness.h"

namespace {

// Length of one frame, used as the tolerance for a time that can fall on either side of a frame
// boundary.
constexpr double kFrame = 1.0 / 60;

// The wait outlasts Selection's entrance. Before it ends the cover is up and the back key is
// ignored, so a shorter wait would make later key presses do nothing.
void ToSelection(AppHarness& app) {
    app.PassLogo();
    app.Advance(13.3);
}

// The asserts leave this helper but not the test that called it, so after a failure here the
// caller's own checks fail too. The last second lets the fader clear, which takes half a second
// after the switch; until then it would take the taps.
void ToGame(AppHarness& app) {
    ToSelection(app);
    ASSERT_TRUE(app.ChooseNormalPlay("Classic"));
    ASSERT_TRUE(app.RunUntilScreen("Game", 20));
    app.Advance(1);
}

// Reads the first text under BlackBar. With no panel open it returns an empty string, so a
// comparison fails with a message instead of crashing the run.
std::string Question(AppHarness& app) {
    kt::Element* bar = app.Find("BlackBar");
    return bar ? bar->GetInChildren<kt::Text>()->Get() : "";
}

// A pop-up of another part that has no template yet.
kt::Element* AddDummyPopUp(AppHarness& app, const char* name) {
    kt::Element* e = app.Scene()->multiOverlay->AddChild(name);
    // Root and first child each get a Close clip, the same pair that the mode selection plays when
    // it closes.
    e->Add<kt::Animator>()->AddClip("Close", 0.5f);
    e->AddChild("Page0")->Add<kt::Animator>()->AddClip("Close", 0.5f);
    return e;
}

}  // namespace

TEST(UIManagerTest, ChangeSceneFadesHalfASecondEachSideOfTheSwitch) {
    AppHarness app({.stored = {kTutorialDone}});
    ToSelection(app);
    kt::Element* fader = app.Ui()->multiFader.get();
    ASSERT_TRUE(fader && !fader->ActiveSelf());
    // The fader is inactive and its rectangle is read straight away, so the layout is brought up
    // to date by hand.
    app.engine.UpdateLayout();
    EXPECT_EQ(fader->WorldRect().w, 1242);
    EXPECT_EQ(fader->WorldRect().h, 2208);
    app.loop.Frame();
    double t0 = app.Now();
    // The timeline from t0: one second of delay, half a second of fading in, the switch at 1.5,
    // and half a second of fading out on the new screen.
    app.Ui()->ChangeScene("Game", 1);
    app.Advance(0.99);
    EXPECT_FALSE(fader->ActiveSelf());
    // At 1.04 s the delay is over and the fader is up, but the old screen is still the current
    // one.
    app.Advance(0.05);
    EXPECT_TRUE(fader->ActiveSelf());
    EXPECT_EQ(app.engine.ScreenName(), "Selection");
    ASSERT_TRUE(app.RunUntilScreen("Game", 1));
    EXPECT_NEAR(app.OpenedAt("Game") - t0, 1.5, kFrame + 1e-6);
    EXPECT_TRUE(fader->ActiveSelf());
    // Counted from the opening of Game: the fader is still there at 0.48 s and gone at 0.53 s.
    app.Advance(0.48);
    EXPECT_TRUE(fader->ActiveSelf());
    app.Advance(0.05);
    EXPECT_FALSE(fader->ActiveSelf());
}

TEST(UIManagerTest, BackOnSelectionWaitsForTheEntranceThenAsksToQuit) {
    AppHarness app({.stored = {kTutorialDone}});
    app.PassLogo();
    app.Back();
    EXPECT_FALSE(app.Ui()->exitPanel) << "cover up during the entrance";
    app.Advance(13.3);
    app.Back();
    ASSERT_TRUE(app.Ui()->exitPanel);
    EXPECT_EQ(Question(app), "QUIT?");
    EXPECT_TRUE(app.Find("screenCover"));
    // The second press answers NO. The panel stays in the overlay while it fades, hence one child,
    // but the cover is lifted at once.
    app.Back();
    EXPECT_EQ(app.Scene()->multiOverlay->ChildCount(), 1) << "one exit panel at a time";
    EXPECT_FALSE(app.Find("screenCover")) << "the key closes the panel it opened, as NO does";
    // Longer than the panel's half-second fade, so the next press opens a fresh panel.
    app.Advance(0.6);
    EXPECT_FALSE(app.Ui()->exitPanel);
    app.Back();
    ASSERT_TRUE(app.Tap("Yes"));
    EXPECT_EQ(app.Texts("QUIT").size(), 1u);
    EXPECT_EQ(app.Texts("SOUND").back(), "nextPreviousPressed");
}

TEST(UIManagerTest, ExitPanelSpeaksTheLanguageOfTheScreen) {
    struct Case {
        const char* english;
        bool game;
        const char* question;
    };
    // The question depends on both language and screen: Selection asks about quitting the app,
    // Game about going back to the menu.
    const Case cases[] = {{"true", false, "QUIT?"},
                          {"false", false, "KELUAR?"},
                          {"true", true, "EXIT TO MENU?"},
                          {"false", true, "KELUAR KE MENU?"}};
    for (const Case& c : cases) {
        AppHarness app({.stored = {kTutorialDone, {"English", 's', c.english}}});
        if (c.game)
            ToGame(app);
        else
            ToSelection(app);
        app.Back();
        EXPECT_EQ(Question(app), c.question);
    }
}

TEST(UIManagerTest, OnGameYesGoesBackToSelectionAndNoFadesThePanelOut) {
    AppHarness app({.stored = {kTutorialDone}});
    ToGame(app);
    app.Back();
    // A second reference to the same panel. It turns false when the element is destroyed, which
    // shows that the panel is really gone and not merely dropped by UIManager.
    kt::Ref<kt::Element> panel = app.Ui()->exitPanel;
    ASSERT_TRUE(app.Tap("No"));
    EXPECT_EQ(panel->Get<kt::Animator>()->Current(), "FadeOut");
    EXPECT_FALSE(app.Find("screenCover"));
    // The fade lasts half a second: the panel is present at 0.45 s and gone at 0.55 s.
    app.Advance(0.45);
    EXPECT_TRUE(app.Ui()->exitPanel);
    app.Advance(0.1);
    EXPECT_FALSE(app.Ui()->exitPanel);
    EXPECT_FALSE(panel);
    EXPECT_EQ(app.engine.ScreenName(), "Game");

    app.Back();
    // Opening the panel may have its own sounds, so the count is taken just before the answer and
    // must grow by exactly one.
    size_t cues = app.Times("SOUND", "nextPreviousPressed").size();
    ASSERT_TRUE(app.Tap("Yes"));
    EXPECT_FALSE(app.Tap("Yes")) << "the fader takes the taps";
    // The direct call goes round the fader that blocks taps, so ExitScene itself has to ignore a
    // second answer.
    app.Ui()->ExitScene("Yes");
    EXPECT_EQ(app.Times("SOUND", "nextPreviousPressed").size(), cues + 1) << "answered once";
    ASSERT_TRUE(app.RunUntilScreen("Selection", 1.1));
    app.Advance(1.1);
    EXPECT_EQ(app.engine.ScreenName(), "Selection");
    // Yes on Game changes the screen; quitting belongs to Selection.
    EXPECT_TRUE(app.Texts("QUIT").empty());
}

TEST(UIManagerTest, NoSecondExitPanelOverOneThatIsFadingOut) {
    for (bool game : {false, true}) {
        SCOPED_TRACE(game ? "Game" : "Selection");
        AppHarness app({.stored = {kTutorialDone}});
        if (game)
            ToGame(app);
        else
            ToSelection(app);
        // Counts by name, because the overlay can hold other pop-ups. Each comparison adds 0 or 1,
        // so two panels at once would give 2.
        auto panels = [&app] {
            kt::Element* overlay = app.Scene()->multiOverlay.get();
            int n = 0;
            for (int i = 0; i < overlay->ChildCount(); ++i) n += overlay->Child(i)->name == "ExitPanel";
            return n;
        };
        app.Back();
        app.Advance(1);
        ASSERT_TRUE(app.Tap("No"));
        // The panel has been answered but is still fading. Neither the key nor a direct
        // SetupExitPanel may stack another on it.
        app.Back();
        EXPECT_EQ(panels(), 1);
        app.Ui()->SetupExitPanel();
        EXPECT_EQ(panels(), 1);
        app.Advance(0.6);
        EXPECT_EQ(panels(), 0);
        app.Back();
        EXPECT_EQ(panels(), 1) << "once it has gone, back asks again";
    }
}

TEST(UIManagerTest, BackOnGameIsIgnoredWhileSomethingCoversTheWheel) {
    AppHarness app({.stored = {kTutorialDone}});
    ToGame(app);
    SceneLoader* scene = app.Scene();
    UIManager* ui = app.Ui();
    // Looks just at the exit panel. The key may still have closed the thing that covers the wheel,
    // so each block below puts its own state back before the next one starts.
    auto expectIgnored = [&](const char* what) {
        app.Back();
        EXPECT_FALSE(ui->exitPanel) << what;
    };

    scene->wheel->mainTitledeedParent->SetActive(true);
    expectIgnored("title deed shown");
    scene->wheel->mainTitledeedParent->SetActive(false);

    scene->calculatorSelector->SetActive(true);
    expectIgnored("calculator selector shown");
    scene->calculatorSelector->SetActive(false);

    scene->endGame = true;
    expectIgnored("end-game calculator");
    scene->endGame = false;

    ui->FAQ = AddDummyPopUp(app, "FAQ");
    expectIgnored("questions and answers");
    // The frame after Destroy lets the removal take effect; otherwise the old pop-up could be the
    // reason that the next case is ignored.
    app.engine.Destroy(ui->FAQ.get());
    app.loop.Frame();

    ui->rules = AddDummyPopUp(app, "Rules");
    expectIgnored("rules");
    app.engine.Destroy(ui->rules.get());
    app.loop.Frame();

    ASSERT_TRUE(app.Tap("OpenInfo"));
    expectIgnored("information panel");
    ui->CloseInfoPanel();
    // Closing the information panel takes a little over a second, so 1.2 s is enough for the
    // reference to clear.
    app.Advance(1.2);
    EXPECT_FALSE(ui->infoPanel);

    // The one case in this test where the key does ask to leave, although a pop-up is present.
    ui->actionCard = AddDummyPopUp(app, "ActionCard");
    app.Back();
    EXPECT_TRUE(ui->exitPanel) << "an X card does not hold the exit panel back";
}

// The back key closes the topmost pop-up first: OPTIONS over the mode
// selection, then the mode selection itself (with its closing animation),
// and asks to quit only once nothing is open.
TEST(UIManagerTest, BackOnSelectionClosesOptionsThenTheModeSelection) {
    AppHarness app({.stored = {kTutorialDone}});
    ToSelection(app);
    UIManager* ui = app.Ui();
    ASSERT_TRUE(app.Tap("Classic"));
    ASSERT_TRUE(ui->modeSelect);
    app.Scene()->OpenInfo();
    app.Back();
    EXPECT_EQ(ui->infoPanel->Get<kt::Animator>()->Current(), "Close") << "OPTIONS goes first, as its X does";
    // The mode selection is untouched by the first press: one press closes one thing.
    EXPECT_EQ(ui->modeSelect->Get<kt::Animator>()->Current(), "Open");
    app.Advance(1.2);
    EXPECT_FALSE(ui->infoPanel);
    EXPECT_TRUE(ui->modeSelect);

    app.Scene()->OpenInfo();
    // From here OPTIONS is closing for about 1.1 s but still exists, so the key has to tell a
    // closing panel from an open one.
    ui->CloseInfoPanel();
    app.Back();
    EXPECT_EQ(ui->modeSelect->Get<kt::Animator>()->Current(), "Close") << "a closing OPTIONS lets the key pass";
    EXPECT_EQ(ui->modeSelect->Child(0)->Get<kt::Animator>()->Current(), "Close");
    // The mode selection is there at 0.55 s and gone at 0.65 s.
    app.Advance(0.55);
    EXPECT_TRUE(ui->modeSelect);
    app.Advance(0.1);
    EXPECT_FALSE(ui->modeSelect);
    EXPECT_FALSE(ui->exitPanel);
    EXPECT_FALSE(app.Find("screenCover")) << "the screen is usable again once the mode selection goes";
    app.Advance(0.5);  // OPTIONS has gone too
    app.Back();
    EXPECT_TRUE(ui->exitPanel) << "nothing open: the key asks to quit";
}

TEST(UIManagerTest, BackOnAModeSelectionOpenedUnderAFadingInformationPanelLeavesTheScreenUsable) {
    AppHarness app({.stored = {kTutorialDone}});
    ToSelection(app);
    // OPTIONS over the mode selection; back closes OPTIONS, and back again the
    // mode selection while OPTIONS fades out.
    ASSERT_TRUE(app.Tap("Seaside"));
    // The tap is tried again until it succeeds, since the button may not exist or be reachable
    // right after the mode selection is opened.
    ASSERT_TRUE(app.RunUntil([&app] { return app.Find("OpenInfo") && app.Tap("OpenInfo"); }, 5));
    app.Back();
    app.Back();
    // Still while OPTIONS fades out, another edition opens the mode selection again, and back closes it.
    app.Advance(1);
    // One second in, the first mode selection has finished closing, which takes up to 0.65 s,
    // while OPTIONS still has about a tenth of a second left. The next tap has to land in that
    // gap.
    ASSERT_TRUE(app.Ui()->infoPanel);
    ASSERT_TRUE(app.Tap("Isle"));
    app.Back();
    app.Advance(2);
    EXPECT_FALSE(app.Ui()->modeSelect);
    EXPECT_FALSE(app.Ui()->infoPanel);
    // Two closings overlapped here, and the end of one must not leave the cover up for the other.
    EXPECT_FALSE(app.Find("screenCover"));
    EXPECT_TRUE(app.Tap("Classic")) << "the editions take taps again";
}

TEST(UIManagerTest, BackDoesNothingOnSelectionDuringTheTutorialButAsksOnGame) {
    AppHarness app({.stored = {{"Wizard", 's', "True"}}});
    app.Open("Selection");
    // Opening Selection directly starts with the cover up, which alone would block the key. Taking
    // it down leaves the tutorial as the reason for being ignored.
    app.Scene()->CloseCover();
    app.Back();
    EXPECT_FALSE(app.Ui()->exitPanel);
    app.Open("Game");
    app.Back();
    EXPECT_TRUE(app.Ui()->exitPanel);
    EXPECT_EQ(Question(app), "EXIT TO MENU?");
}

TEST(UIManagerTest, BackOnSelectionIsIgnoredWhileADeveloperPanelOrHelpIsOpen) {
    AppHarness app({.stored = {kTutorialDone}});
    ToSelection(app);
    UIManager* ui = app.Ui();
    app.engine.FindObject<DeveloperManager>()->selectionDevOptOn = true;
    app.Back();
    EXPECT_FALSE(ui->exitPanel);
    // Cleared before the rules pop-up is added, so that each of the two blocks the key by itself.
    app.engine.FindObject<DeveloperManager>()->selectionDevOptOn = false;
    ui->rules = AddDummyPopUp(app, "Rules");
    app.Back();
    EXPECT_FALSE(ui->exitPanel);
}

TEST(UIManagerTest, ClosingTheInformationPanelRestartsTheXCardClockOnce) {
    AppHarness app({.stored = {kTutorialDone}});
    ToGame(app);
    ActionCard* card = app.engine.FindObject<ActionCard>();
    ASSERT_TRUE(app.Tap("OpenInfo"));
    // Opening the panel stops the X card's timer; the calls below must start it again.
    ASSERT_FALSE(card->IsInvoking());
    app.Ui()->CloseInfoPanel();
    // A second close during the fade must not restart the timer again, so each log line is
    // expected once.
    app.Ui()->CloseInfoPanel();
    EXPECT_EQ(app.Times("LOG", "Restarted").size(), 1u);
    EXPECT_EQ(app.Times("LOG", "False").size(), 1u);
    EXPECT_TRUE(card->IsInvoking());
    EXPECT_FALSE(app.Find("screenCover"));
    // The panel still exists at 1.05 s and has gone by 1.15 s. Asking for OPTIONS in between adds
    // no second panel.
    app.Advance(1.05);
    EXPECT_TRUE(app.Ui()->infoPanel);
    app.Scene()->OpenInfo();
    EXPECT_EQ(app.Scene()->multiOverlay->ChildCount(), 1) << "the closing panel still counts";
    app.Advance(0.1);
    EXPECT_FALSE(app.Ui()->infoPanel);
}

TEST(UIManagerTest, ClosingTheInformationPanelOverAnXCardOrAReplayLeavesTheClockStopped) {
    for (bool screenWizard : {false, true}) {
        AppHarness app({.stored = {kTutorialDone}});
        ToGame(app);
        ActionCard* card = app.engine.FindObject<ActionCard>();
        ASSERT_TRUE(app.Tap("OpenInfo"));
        // Two separate reasons for leaving the timer stopped: the screenWizard flag, or an X card
        // already on show.
        if (screenWizard)
            app.Prefs()->screenWizard = true;
        else
            app.Ui()->actionCard = AddDummyPopUp(app, "ActionCard");
        app.Ui()->CloseInfoPanel();
        EXPECT_TRUE(app.Times("LOG", "Restarted").empty());
        EXPECT_FALSE(card->IsInvoking());
        // The last log line follows screenWizard: True when the flag is set, False when the card
        // is the reason. The result is the same in both, with no restart.
        EXPECT_EQ(app.Texts("LOG").back(), screenWizard ? "True" : "False");
    }
}

TEST(UIManagerTest, LanguageSwitchRewritesTheScreenOnShow) {
    AppHarness app({.stored = {kTutorialDone}});
    ToSelection(app);
    SceneLoader* scene = app.Scene();
    ASSERT_TRUE(app.Tap("OpenInfo"));
    // AdjustUI flips the language, stores it as text and rewrites the current screen. The run
    // begins in English, so the first call turns it to Malay.
    app.Ui()->AdjustUI();
    EXPECT_FALSE(app.Prefs()->english);
    EXPECT_EQ(app.engine.Store().GetString("English"), "false");
    EXPECT_TRUE(scene->disclaimerBM->ActiveSelf());
    EXPECT_FALSE(scene->disclaimerEng->ActiveSelf());
    EXPECT_EQ(app.Find("header")->Get<kt::Text>()->Get(), "PILIHAN");
    app.Ui()->CloseInfoPanel();
    app.Advance(1.2);

    ASSERT_TRUE(app.ChooseNormalPlay("Classic"));
    ASSERT_TRUE(app.RunUntilScreen("Game", 20));
    // The old scene object belonged to Selection, so the pointer is fetched again after the
    // switch.
    scene = app.Scene();
    // Game was built after the switch and must pick up Malay by itself, without another AdjustUI.
    EXPECT_EQ(scene->wheel->collectText->Get(), "Memungut");
    app.Ui()->AdjustUI();
    EXPECT_EQ(scene->wheel->collectText->Get(), "Collect");
    EXPECT_EQ(scene->wheel->endGameBtnImg->Picture(), "endgame_Eng");
    app.Ui()->AdjustUI();
    EXPECT_EQ(scene->wheel->collectText->Get(), "Memungut");
    EXPECT_EQ(scene->wheel->endGameBtnImg->Picture(), "endgame_BM");
    EXPECT_TRUE(app.Texts("WARN").empty());

    app.Open("Animation");
    app.Ui()->AdjustUI();
    // AdjustUI has no text for this screen and warns. The flag still flips: the four calls in this
    // test give Malay, English, Malay, English, so it ends true.
    EXPECT_EQ(app.Texts("WARN").back(), "Something wrong with AdjustUI");
    EXPECT_TRUE(app.Prefs()->english) << "the flag has changed all the same";
}

TEST(UIManagerTest, ExitPanelOnAScreenItDoesNotKnowWarnsAndKeepsItsText) {
    AppHarness app({.stored = {kTutorialDone}});
    app.Open("Menu");
    app.Ui()->SetupExitPanel();
    EXPECT_EQ(app.Texts("WARN").back(), "Something wrong with SetupExitPanel");
    // No screen-specific question is written on Menu, so the panel keeps the text it was created
    // with.
    EXPECT_EQ(Question(app), "QUIT?");
}

TEST(UIManagerTest, SharedTablesKeepTheirExactSpacing) {
    // The trailing space is part of the expected text, as are the line breaks, indents and markup
    // below. Tidying the table would break these comparisons.
    EXPECT_EQ(TextOf(TextId::TutorialStep, Language::BM, 8), "Bayaran sewa kepada\npemegang Surat Hakmilik ");
    EXPECT_EQ(TextOf(TextId::TutorialStep, Language::Eng, 10), "Rent payment\nto Hotel owner");
    EXPECT_EQ(TextOf(TextId::TutorialStep, Language::Eng, 3),
              "• When you stop at a land on the\n  board, refer the color of the land.\n\n• Tap the same color on "
              "the\n  color wheel\n\n• For now, press on any color\n  to proceed");
    EXPECT_EQ(TextOf(TextId::CalcPanel, Language::Eng, 7), "Total = <size=25>RM</size> 0");
    EXPECT_EQ(TextOf(TextId::CalcPanel, Language::BM, 0), "Kalkulator <color=\"lime\">aktif</color>\n\nPilih transaksi anda\nseterusnya");
}

TEST(UIManagerTest, LanguageSwitchOnGameRewritesAnOpenTitleDeedAtOnce) {
    AppHarness app({.stored = {kTutorialDone}});
    ToGame(app);
    kt::Element* first = app.Scene()->wheel->colorButtonsParent->Child(0);
    // Click goes straight to the button instead of through a harness tap, so the current selection
    // is set by hand first.
    app.engine.currentSelection = first;
    ASSERT_TRUE(first->Get<kt::Button>()->Click());
    app.loop.Frame();
    ASSERT_TRUE(app.Ui()->titledeed);
    app.Advance(0.5);
    // Gathers the labels in the order the search finds them, which lets two snapshots be compared
    // as whole vectors.
    auto texts = [&] {
        std::vector<kt::Text*> labels;
        app.Ui()->titledeed->GetAllInChildren<kt::Text>(labels);
        std::vector<std::string> out;
        for (kt::Text* t : labels) out.push_back(t->Get());
        return out;
    };
    std::vector<std::string> english = texts();
    app.Ui()->AdjustUI();
    std::vector<std::string> malay = texts();
    // One changed label is enough to pass here; the stricter check is the way back, where each
    // label must equal its first text.
    EXPECT_NE(malay, english);
    app.Ui()->AdjustUI();
    EXPECT_EQ(texts(), english);
    EXPECT_TRUE(app.Texts("WARN").empty());
}

// On Game the back key closes what is open, the topmost first and as its own
// close does, one press each; then, with nothing open, it asks to leave.
TEST(UIManagerTest, BackOnGameClosesTheTopmostThingFirst) {
    struct Case {
        const char* what;
        std::function<void(AppHarness&)> open;
        std::function<bool(AppHarness&)> isOpen;
        double settle;  // the closing that the key starts
    };
    // The settle times follow each closing: OPTIONS needs 1.2 s and the exit panel 0.6 s to finish
    // their animations, while the deed and the selector go almost at once.
    const Case cases[] = {
        {"OPTIONS", [](AppHarness& a) { ASSERT_TRUE(a.Tap("OpenInfo")); }, [](AppHarness& a) { return !!a.Ui()->infoPanel; }, 1.2},
        {"a title deed",
         [](AppHarness& a) {
             ASSERT_TRUE(a.Tap(a.WheelButton(1)));
             a.Advance(8);
         },
         [](AppHarness& a) { return !!a.Ui()->titledeed; }, 0.1},
        {"the calculator selector", [](AppHarness& a) { ASSERT_TRUE(a.Tap(a.Scene()->wheel->endGameBtnImg->element)); },
         [](AppHarness& a) { return a.Scene()->calculatorSelector->ActiveSelf(); }, 0.1},
        {"the exit panel", [](AppHarness& a) { a.Back(); }, [](AppHarness& a) { return !!a.Ui()->exitPanel; }, 0.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppHarness app({.stored = {kTutorialDone}});
        ToGame(app);
        c.open(app);
        app.Advance(0.5);
        ASSERT_TRUE(c.isOpen(app));
        app.Back();
        app.Advance(c.settle);
        EXPECT_FALSE(c.isOpen(app));
        // In the first three cases this shows that the press was used up by the closing and did
        // not also ask to leave.
        EXPECT_FALSE(app.Ui()->exitPanel);
        EXPECT_TRUE(app.Tap(app.WheelButton(0))) << "the wheel takes taps again";
    }
}

// Over a title deed's news, the key ends the news first (as a tap on it),
// then closes the deed.
TEST(UIManagerTest, BackEndsTheNewsThenClosesTheTitleDeed) {
    AppHarness app(AppHarness::OnGame());
    // Set before the tap, because the deed reads the condition when it opens and shows news for
    // it.
    app.Econ()->currentCondition = 3;
    ASSERT_TRUE(app.Tap(app.WheelButton(1)));
    // Short enough that the news is still on show when the key is pressed.
    app.Advance(0.5);
    app.Back();
    EXPECT_EQ(app.Times("LOG", "ActivateSituation").size(), 1u);
    EXPECT_TRUE(app.Ui()->titledeed);
    app.Back();
    // No time is advanced after the second press, so the deed must be gone as part of handling the
    // key.
    EXPECT_FALSE(app.Ui()->titledeed);
    EXPECT_TRUE(app.Scene()->wheel->mainGameParent->ActiveSelf());
}

// On the welcome pages the key turns back a page; on the first it does nothing.
TEST(UIManagerTest, BackTurnsTheWelcomePagesBack) {
    AppHarness app;
    app.PassLogo();
    app.Advance(1);
    ASSERT_TRUE(app.Tap("Eng"));
    app.Advance(0.5);
    // A button is named after the page index it leads to, so finding "3" means that the third
    // page, index 2, is on show.
    ASSERT_TRUE(app.Tap("1"));
    ASSERT_TRUE(app.Tap("2"));
    ASSERT_TRUE(app.Find("3"));
    app.Back();
    EXPECT_TRUE(app.Find("2")) << "the second page's button again";
    EXPECT_FALSE(app.Find("3"));
    app.Back();
    // The first of these two presses returns to the first page; the second has nowhere to go and
    // must not open the exit panel.
    app.Back();
    EXPECT_TRUE(app.Find("1"));
    EXPECT_FALSE(app.Ui()->exitPanel);
    EXPECT_EQ(app.engine.ScreenName(), "Welcome");
}
