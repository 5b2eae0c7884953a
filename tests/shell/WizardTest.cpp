/*
 * Plays the app on a headless engine through its tutorial, both as the first run and as a replay
 * started from the information panel. Each test builds an AppHarness, whose stored values decide
 * between a first and a later launch, and lets the helpers walk it to a screen. It then alternates
 * taps with steps of the clock and compares the elements on show, the preferences and the recorded
 * log and sound events with what is due at that moment. Scene and element pointers belong to the
 * running screen, so they have to be fetched again, or held in a kt::Ref, once the screen changes.
 */
#include "screens/shell/Wizard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/Reflow.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/Texts.h"
#include "screens/economy/ColorButton.h"
#include "screens/economy/EconManager.h"
#include "screens/kit/SkipHint.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/economy/WheelSide.h"
#include "screens/shell/SceneLoader.h"
#include "screens/shell/UIManager.h"
#include "screens/xcards/ActionCard.h"
#include "support/AppHarness.h"

using kt::Element;

namespace {

// LastGap cuts this prefix off a log line and parses the rest as a number, so the text must match
// the logged line up to and including the last space.
const std::string kGapLine = "Invoked at StartCountdown with ";

// The button decides which language the app uses, while the flag decides which texts the test
// expects, so the two must agree within a row.
struct LanguageCase {
    const char* button;  // on the Welcome screen
    bool english;
    const char* welcome;
    const char* endTitle;
    const char* endSubtitle;
};
const LanguageCase kLanguages[] = {
    {"Eng", true, "Let's begin the tutorial!", "END OF TUTORIAL", "Have Fun!"},
    {"BM", false, "Mari mulakan tutorial!", "TUTORIAL TAMAT", "Berseronoklah!"},
};

// The tutorial's steps in one language.
std::vector<std::string> Texts(bool english) {
    // The index is the tutorial's own count over the screens: 0 is the Selection step, 1 to 3 are
    // the wheel-side steps on Game, and 4 to 12 go to the first nine title-deed labels.
    std::vector<std::string> texts;
    for (size_t i = 0; i < TextCount(TextId::TutorialStep); ++i)
        texts.push_back(TextOf(TextId::TutorialStep, english ? Language::Eng : Language::BM, i));
    return texts;
}

// A first launch from the logo through the language choice and the welcome
// pages to the Selection screen, past the switch's fade.
void ThroughWelcome(AppHarness& app, const char* language) {
    app.PassLogo();
    ASSERT_EQ(app.engine.ScreenName(), "Welcome");
    app.Advance(1);
    ASSERT_TRUE(app.Tap(language));
    app.Advance(0.5);
    // The number of pages is not fixed here. The loop taps "1", then "2" and so on, and ends at
    // the first number that no element carries, which is when "FinalScreen" must be there to tap.
    for (int next = 1; app.Find(std::to_string(next)); ++next) {
        ASSERT_TRUE(app.Tap(std::to_string(next)));
        app.Advance(0.5);
    }
    ASSERT_TRUE(app.Tap("FinalScreen"));
    ASSERT_TRUE(app.RunUntilScreen("Selection"));
    app.Advance(0.6);
}

// A later launch on the Game screen of the Classic edition, past the fade.
void ToGame(AppHarness& app) {
    app.PassLogo();
    app.Advance(13.3);
    ASSERT_TRUE(app.ChooseNormalPlay("Classic"));
    ASSERT_TRUE(app.RunUntilScreen("Game"));
    app.Advance(1);
}

// Opens a title deed, then starts the replay from the deed's information button.
void OpenDeedReplay(AppHarness& app) {
    // An ASSERT in a helper leaves only the helper, not the test that called it, so a failure here
    // shows up first and may be followed by others from the caller.
    ASSERT_TRUE(app.Tap(app.WheelButton(1)));
    app.Advance(8);
    ASSERT_TRUE(app.Tap("infoButton"));
    app.Advance(0.5);
    ASSERT_TRUE(app.Tap("ActivateScreenWizard"));
}

// An empty reference counts as not shown, so a false result does not tell a hidden element from a
// missing one. Checks that need the difference read ActiveSelf on the element itself.
bool Shown(const kt::Ref<Element>& e) { return e && e->ActiveInHierarchy(); }

// Follows the chain without a null check, so the scene must have a wheel with an active face. An
// alpha of 0 means hidden and 255 fully visible.
uint8_t FaceAlpha(SceneLoader* scene) { return scene->wheel->activeEmoji->Child(0)->Get<kt::Image>()->GetColor().a; }

std::string NextPicture(SceneLoader* scene) {
    return scene->tdWizNextButton->FindChild("Icon")->Get<kt::Image>()->Picture();
}

// From the Game screen's information panel to the replay's first step; a
// second start meanwhile changes nothing.
void StartReplay(AppHarness& app) {
    // The two later waits add up to 0.65 s after the tap, the same delay the other replay tests
    // allow before they look for the first step. The direct call falls 0.1 s into it, while the
    // first start is still pending.
    ASSERT_TRUE(app.Tap("OpenInfo"));
    app.Advance(0.5);
    ASSERT_TRUE(app.Tap("ActivateScreenWizard"));
    app.Advance(0.1);
    app.Tutorial()->OpenScreenWizard();
    app.Advance(0.55);
}

// Where the first-run tutorial leaves the player once it ends on the Game
// screen: Selection with the mode selection of the edition it used open at
// the player count, and no game begun or kept until a count and a mode are
// chosen; then a game of that edition and count, kept as any game.
void ExpectPlayerCountThenAGame(AppHarness& app, SceneLoader* tutorialScene, int edition) {
    // The reference turns empty when the old scene goes, where the plain pointer would dangle. It
    // must be taken before the clock moves on, while that scene still exists.
    kt::Ref<SceneLoader> tutorialGame(tutorialScene);
    // Waits for the old scene to be gone and for a new one to exist, so that the checks below
    // cannot read the tutorial's own scene by mistake.
    ASSERT_TRUE(app.RunUntil([&] { return !tutorialGame && app.Scene(); }, 1.5));
    EXPECT_EQ(app.engine.ScreenName(), "Selection");
    app.Advance(1);
    ASSERT_TRUE(app.Ui()->modeSelect) << "the mode selection, as if its edition had been tapped";
    EXPECT_TRUE(Shown(app.Find("PlayerCountPage")));
    // The edition is an index, also used for the logo below: the callers pass 0 after tapping
    // "Classic" and 4 after tapping "Metro".
    EXPECT_EQ(app.Prefs()->kotaranVersion, edition);
    EXPECT_EQ(app.Find("EditionLogo")->Get<kt::Image>()->Picture(), app.Ui()->kotaranLogo[edition]);
    EXPECT_FALSE(app.engine.FindObject<EconManager>()) << "no game and no clock";
    EXPECT_FALSE(app.engine.Store().Has("GameInProgress")) << "nothing kept";
    EXPECT_FALSE(app.Tap("Classic")) << "the editions lie under the panel";
    // A whole minute passes with the panel open, so a game that started or saved itself on a timer
    // would show up in the next check.
    app.Advance(60);
    EXPECT_FALSE(app.engine.Store().Has("GameInProgress"));

    // The mode button appears only after a count is tapped, so the order is fixed. The wait of 0.6
    // s then lets the panel finish opening before the tap.
    ASSERT_TRUE(app.Tap("4"));
    ASSERT_TRUE(app.RunUntil([&] { return app.Find("NormalPlay") != nullptr; }, 10));
    app.Advance(0.6);
    ASSERT_TRUE(app.Tap("NormalPlay"));
    ASSERT_TRUE(app.RunUntilScreen("Game"));
    app.Advance(1);
    EXPECT_TRUE(app.engine.FindObject<EconManager>()->IsInvoking("SwitchCondition")) << "its clocks run";
    EXPECT_TRUE(app.engine.FindObject<ActionCard>()->IsInvoking());
    for (auto& step : app.Scene()->wizards) EXPECT_FALSE(Shown(step));
    // The saved game is searched as text: the count tapped above must appear as "players":4, and
    // the edition must be the one the tutorial used, not a default.
    const std::string kept = app.engine.Store().GetString("GameInProgress");
    EXPECT_NE(kept.find("\"players\":4"), std::string::npos) << kept;
    EXPECT_NE(kept.find("\"edition\":" + std::to_string(edition)), std::string::npos) << kept;
}

// The buttons on show that the tutorial's SKIP is drawn over, even dimmed
// under a step. What fills the window to take any tap (a wait's skip, a
// cover, a dim layer) lies under everything by design.
std::string CoveredBySkip(AppHarness& app) {
    // Without a SKIP the result is empty, the same as for one that covers nothing. The loops over
    // the Game steps therefore assert first that the button exists.
    Element* skip = app.Find("SkipTutorial");
    if (!skip) return "";
    // The rectangles are only as fresh as the last layout, so it is brought up to date before they
    // are read.
    app.engine.UpdateLayout();
    const kt::Rect s = skip->WorldRect();
    const kt::Rect screen = app.engine.ScreenRect();
    std::vector<kt::Button*> buttons;
    app.engine.StageRoot()->GetAllInChildren<kt::Button>(buttons);
    std::string covered;
    for (kt::Button* button : buttons) {
        Element* e = button->element;
        if (e == skip || !e->ActiveInHierarchy() || e->Get<SkipHint>()) continue;
        const kt::Rect r = e->WorldRect();
        if (r.w >= screen.w && r.h >= screen.h) continue;
        // The overlap runs from the larger start to the smaller end on each axis. A button from x
        // 0 to 100 and a SKIP from 90 to 130 give 90 to 100, which counts if the y ranges overlap
        // too. Edges that merely touch give x1 equal to x0 and do not count.
        const float x0 = std::max(r.x, s.x), x1 = std::min(r.x + r.w, s.x + s.w);
        const float y0 = std::max(r.y, s.y), y1 = std::min(r.y + r.h, s.y + s.h);
        if (x1 > x0 && y1 > y0) covered += e->name + " ";
    }
    return covered;
}

// Later lines overwrite earlier ones, so the latest gap wins. With no such line the result stays
// -1, which fails a lower bound of 90 instead of passing unnoticed.
double LastGap(const AppHarness& app) {
    double gap = -1;
    for (const std::string& line : app.Texts("LOG"))
        if (line.rfind(kGapLine, 0) == 0) gap = std::stod(line.substr(kGapLine.size()));
    return gap;
}

}  // namespace

TEST(WizardTest, FirstRunWelcomePopUpStartsTheTutorial) {
    for (const LanguageCase& lang : kLanguages) {
        SCOPED_TRACE(lang.button);
        // A new app for each language, so that neither the stored preferences nor the recorded
        // events of one pass reach the next.
        AppHarness app;
        ThroughWelcome(app, lang.button);
        UIManager* ui = app.Ui();
        SceneLoader* scene = app.Scene();
        ASSERT_TRUE(ui->tutorialWelcome);
        EXPECT_EQ(ui->tutorialWelcome->Parent(), scene->multiOverlay.get());
        EXPECT_EQ(Wizard::FirstText(ui->tutorialWelcome->Child(0)->Child(3))->Get(), lang.welcome);
        EXPECT_FALSE(app.Tap("Classic")) << "the pop-up keeps taps off the editions";
        Element* step = scene->wizards[0].get();
        EXPECT_EQ(Wizard::FirstText(step)->Get(), Texts(lang.english)[0]);

        ASSERT_TRUE(app.Tap("Button"));
        // The waits below are measured from this moment, not from each other, so the frames that
        // taps add in between do not shift the bounds. The pop-up must go between 0.45 and 0.55 s,
        // and the step must come between 1.45 and 1.55 s.
        const double pressed = app.Now();
        EXPECT_EQ(app.Texts("SOUND").back(), "nextPreviousPressed");
        EXPECT_EQ(ui->tutorialWelcome->Get<kt::Animator>()->Current(), "StartTutorial");
        EXPECT_GT(ui->tutorialWelcome->Get<kt::Animator>()->ClipLength("StartTutorial"), 0);
        const size_t sounds = app.Texts("SOUND").size();
        // The result of this tap is ignored on purpose: it may land or be blocked, as long as no
        // further sound shows that the button acted again.
        app.Tap("Button");
        EXPECT_EQ(app.Texts("SOUND").size(), sounds) << "the closing pop-up takes no second start";
        app.Advance(pressed + 0.45 - app.Now());
        EXPECT_TRUE(ui->tutorialWelcome);
        app.Advance(0.1);
        EXPECT_FALSE(ui->tutorialWelcome);
        app.Advance(pressed + 1.45 - app.Now());
        EXPECT_FALSE(step->ActiveSelf());
        app.Advance(0.1);
        EXPECT_TRUE(step->ActiveInHierarchy());
        EXPECT_FALSE(app.Tap("Classic")) << "under the cover while the step settles";
        EXPECT_FALSE(app.Tap("OpenInfo"));
        app.Advance(1);
        EXPECT_FALSE(app.Tap("OpenInfo")) << "the step keeps taps off all but the editions";
        ASSERT_TRUE(app.Tap("Classic"));
        // In the first run an edition leads straight on towards the game, without the mode
        // selection that an ordinary choice opens.
        EXPECT_FALSE(ui->modeSelect);
        EXPECT_TRUE(app.RunUntilScreen("Animation", 2));
    }
}

// The whole first run: the welcome pop-up, the edition, the Game screen's
// steps and a title deed's, then the player count of that edition with the
// tutorial off for good.
TEST(WizardTest, FirstRunWalksTheGameAndATitleDeedAndSwitchesItselfOff) {
    for (const LanguageCase& lang : kLanguages) {
        SCOPED_TRACE(lang.button);
        // The reference is bound to a temporary, which the language keeps alive until the end of
        // this pass of the loop.
        const auto& texts = Texts(lang.english);
        AppHarness app;
        ThroughWelcome(app, lang.button);
        ASSERT_TRUE(app.Tap("Button"));
        // The step comes about 1.5 s after the press and stays under its cover for about a second
        // more, so 2.6 s is just enough for a tap on the edition to land.
        app.Advance(2.6);
        ASSERT_TRUE(app.Tap("Classic"));
        ASSERT_TRUE(app.RunUntilScreen("Game"));
        const double opened = app.Now();
        SceneLoader* scene = app.Scene();
        // The nine steps share one list: 0 to 2 belong to the wheel side and 3 to 8 to the title
        // deed. The indices in the tests below rely on this split.
        ASSERT_EQ(scene->wizards.size(), 9u);
        EXPECT_EQ(scene->startValueWiz, scene->wizards[0]);
        EXPECT_EQ(scene->mortgageWiz, scene->wizards[1]);
        // Text 0 belongs to the Selection screen, so step 0 here shows text 1 and step 2 shows
        // text 3.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Wizard::ChildText(scene->wizards[i].get())->Get(), kt::Reflow(texts[i + 1])) << i;
        // Nine labels take texts 4 to 12, and the closing label read by back() must be a further
        // one, hence at least ten.
        ASSERT_GE(scene->titleDeedSwapLang.size(), 10u);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(scene->titleDeedSwapLang[i]->Get(), texts[i + 4]) << i;
        kt::Text* end = scene->titleDeedSwapLang.back();
        EXPECT_EQ(end->Get(), lang.endTitle);
        EXPECT_EQ(end->element->Parent()->Child(1)->Get<kt::Text>()->Get(), lang.endSubtitle);
        EXPECT_TRUE(scene->wizards.back()->FindDeep(end->element->name)) << "the end label is on the last step";
        EXPECT_FALSE(scene->mortgageButton->Interactable());

        // Checks on both sides of the due time: at 0.95 s there is only the cover, at 1.05 s the
        // step is on show, and a second later the cover is gone.
        app.Advance(opened + 0.95 - app.Now());
        EXPECT_FALSE(Shown(scene->wizards[0]));
        EXPECT_TRUE(Shown(scene->screenCover));
        app.Advance(0.1);
        EXPECT_TRUE(Shown(scene->wizards[0]));
        app.Advance(1);
        EXPECT_FALSE(Shown(scene->screenCover));

        auto* wheelButton = scene->wheel->colorButtonsParent->Child(0)->Get<ColorButton>();
        for (int step = 0; step < 2; ++step) {
            EXPECT_FALSE(app.Tap(app.WheelButton(0))) << "step " << step;
            // Calls the handler directly, past the hit test that stopped the tap above. The wheel
            // button must refuse by itself too, leaving nothing queued to load and no title deed.
            wheelButton->ColorPressed();
            EXPECT_TRUE(app.Ui()->objectToLoad.empty()) << "step " << step;
            EXPECT_FALSE(app.Ui()->titledeed);
            ASSERT_TRUE(app.Tap("NextWizard")) << "step " << step;
            EXPECT_FALSE(Shown(scene->wizards[step]));
            EXPECT_TRUE(Shown(scene->wizards[step + 1]));
            app.Advance(1.05);
        }
        // For this step the circle hangs under the step's own element. The replay test checks that
        // it returns to interfaceParent when the replay ends.
        EXPECT_EQ(scene->wheel->bigWhiteCircle->Parent(), scene->wizards[2].get());

        ASSERT_TRUE(app.Tap(app.WheelButton(1))) << "the colour wheel step lets a colour through";
        // Both delays count from the colour tap: the first title-deed step comes between 3.95 and
        // 4.05 s, and its next button about 1.5 s after that, between 5.45 and 5.55 s.
        const double tapped = app.Now();
        ASSERT_TRUE(app.Ui()->titledeed);
        app.Advance(tapped + 3.95 - app.Now());
        EXPECT_FALSE(Shown(scene->wizards[3]));
        app.Advance(0.1);
        EXPECT_TRUE(Shown(scene->wizards[3]));
        EXPECT_FALSE(scene->wizards[2]->ActiveSelf());
        app.Advance(tapped + 5.45 - app.Now());
        EXPECT_FALSE(Shown(scene->tdWizNextButton));
        app.Advance(0.1);
        EXPECT_TRUE(Shown(scene->tdWizNextButton));
        EXPECT_EQ(FaceAlpha(scene), 255);

        // Five taps lead to steps 4 to 8. The face is still visible on step 4 and hidden from step
        // 5 on.
        for (int step = 4; step < 9; ++step) {
            ASSERT_TRUE(app.Tap("tdWizNextButton")) << "to step " << step;
            EXPECT_TRUE(Shown(scene->wizards[step]));
            EXPECT_FALSE(Shown(scene->wizards[step - 1]));
            EXPECT_EQ(FaceAlpha(scene), step >= 5 ? 0 : 255) << "step " << step;
            app.Advance(1.05);
        }
        // On its last step the first run keeps the next icon, where a replay changes to the exit
        // icon.
        EXPECT_EQ(NextPicture(scene), "icon_next");
        EconManager* econ = app.engine.FindObject<EconManager>();
        // A game must be in play here, or the idle clocks checked below would prove nothing.
        ASSERT_TRUE(econ->gameInPlay);
        EXPECT_FALSE(econ->IsInvoking()) << "the economy stands still throughout";
        EXPECT_FALSE(app.engine.FindObject<ActionCard>()->IsInvoking()) << "and so do the X cards";

        ASSERT_TRUE(app.Tap("tdWizNextButton"));
        EXPECT_FALSE(app.Prefs()->wizard);
        EXPECT_EQ(app.engine.Store().GetString("Wizard"), "False");
        EXPECT_FALSE(econ->gameInPlay);
        EXPECT_TRUE(app.Ui()->objectToLoad.empty());
        ExpectPlayerCountThenAGame(app, scene, 0);

        // Starts a second app with just the value the first one saved. Reaching Selection instead
        // of Welcome shows that the saved text is enough to keep the tutorial off.
        AppHarness next({.stored = {{"Wizard", 's', app.engine.Store().GetString("Wizard")}}});
        next.PassLogo();
        EXPECT_EQ(next.engine.ScreenName(), "Selection");
        EXPECT_TRUE(app.Texts("WARN").empty());
    }
}

// A first-run step still waiting when its screen goes shows nothing on the next one.
TEST(WizardTest, StepDueAfterLeavingTheGameShowsNothingOnSelection) {
    AppHarness app({.stored = {{"Wizard", 's', "True"}}});
    // Opening runs a single frame, so the first step, due about a second after the screen opens,
    // is still pending when Back is pressed.
    app.Open("Game");
    app.Back();
    ASSERT_TRUE(app.Tap("Yes"));
    ASSERT_TRUE(app.RunUntilScreen("Selection", 1));
    // Lets the old step's due time pass. The scene is fetched after that, so the check looks at
    // Selection's own step.
    app.Advance(1);
    SceneLoader* scene = app.Scene();
    EXPECT_FALSE(scene->wizards[0]->ActiveSelf());
    ASSERT_TRUE(app.Ui()->tutorialWelcome);
    ASSERT_TRUE(app.Tap("Button"));
    // The pop-up was still up, so Selection's step is yet to come, about 1.5 s after the tap.
    // Seeing it now shows that the leftover one did not use it up.
    app.Advance(1.6);
    EXPECT_TRUE(Shown(scene->wizards[0]));
}

TEST(WizardTest, ReplayOnTheWheelSideEndsByItsExitOrAColourAndRestartsTheXCardClock) {
    // Both endings must leave the same state behind, so they share the checks after the branch.
    // Only the colour also opens a title deed.
    for (bool byColour : {false, true}) {
        SCOPED_TRACE(byColour ? "colour" : "exit");
        AppHarness app({.stored = {kTutorialDone}});
        ToGame(app);
        SceneLoader* scene = app.Scene();
        ActionCard* card = app.engine.FindObject<ActionCard>();
        StartReplay(app);
        EXPECT_TRUE(app.Prefs()->screenWizard);
        EXPECT_EQ(app.Times("LOG", "True").size(), 1u) << "the panel closed with the replay on";
        EXPECT_TRUE(app.Times("LOG", "Restarted").empty()) << "closing the panel for the replay leaves the clock off";
        EXPECT_FALSE(card->IsInvoking());
        EXPECT_EQ(app.Texts("LOG").back(), "Titledeed not active");
        EXPECT_TRUE(Shown(scene->wizards[0]));
        EXPECT_FALSE(Shown(scene->wizards[1]));
        EXPECT_EQ(Wizard::ChildText(scene->wizards[0].get())->Get(), TextOf(TextId::TutorialStep, Language::Eng, 1));
        EXPECT_FALSE(scene->mortgageButton->Interactable());
        EXPECT_TRUE(scene->wheel->startValueAnim->element->Ambient().empty()) << "the START value holds still";

        app.Advance(1.05);
        ASSERT_TRUE(app.Tap("NextWizard"));
        EXPECT_TRUE(Shown(scene->wizards[1]));
        // The circle has already moved to step 2's element while step 1 is still the one on show.
        EXPECT_EQ(scene->wheel->bigWhiteCircle->Parent(), scene->wizards[2].get());
        EXPECT_FALSE(Shown(scene->screenWizExit->element));
        app.Advance(1.05);
        ASSERT_TRUE(app.Tap("NextWizard"));
        EXPECT_TRUE(Shown(scene->wizards[2]));
        EXPECT_TRUE(Shown(scene->screenWizExit->element));
        // In a replay this step has a text of its own, not text 3 of the tutorial that the first
        // run shows here.
        EXPECT_EQ(Wizard::ChildText(scene->wizards[2].get())->Get(), kt::Reflow(TextOf(TextId::TutorialWheel, Language::Eng)));
        app.Advance(1.05);

        if (byColour) {
            ASSERT_TRUE(app.Tap(app.WheelButton(0)));
            EXPECT_TRUE(app.Ui()->titledeed);
        } else {
            ASSERT_TRUE(app.Tap("screenWizExit"));
        }
        EXPECT_FALSE(app.Prefs()->screenWizard);
        EXPECT_FALSE(scene->wizards[2]->ActiveSelf());
        EXPECT_FALSE(scene->screenWizExit->element->ActiveSelf());
        EXPECT_EQ(scene->wheel->bigWhiteCircle->Parent(), scene->wheel->interfaceParent.get());
        EXPECT_TRUE(scene->mortgageButton->Interactable());
        EXPECT_FALSE(scene->wheel->startValueAnim->element->Ambient().empty());
        // Exactly one restart: none when the panel closed for the replay, and one when the replay
        // ended.
        EXPECT_EQ(app.Times("LOG", "Restarted").size(), 1u);
        EXPECT_TRUE(card->IsInvoking("ActivateActionCard"));
        // If the line had not been logged, LastGap would return -1 and fail here.
        EXPECT_GE(LastGap(app), 90);
        EXPECT_LE(LastGap(app), 180);
        EXPECT_TRUE(app.Texts("WARN").empty());
    }
}

TEST(WizardTest, ReplayOnATitleDeedRunsItsSixStepsAndRestoresTheFace) {
    AppHarness app({.stored = {kTutorialDone}});
    ToGame(app);
    SceneLoader* scene = app.Scene();
    OpenDeedReplay(app);
    // The step is on show 0.65 s after the start, but its next button is not. The button is there
    // by 2.15 s.
    app.Advance(0.65);
    EXPECT_EQ(app.Texts("LOG").back(), "Titledeed active");
    EXPECT_TRUE(Shown(scene->wizards[3]));
    EXPECT_FALSE(Shown(scene->wizards[2]));
    EXPECT_EQ(scene->titleDeedSwapLang[0]->Get(), TextOf(TextId::TutorialStep, Language::Eng, 4));
    EXPECT_FALSE(Shown(scene->tdWizNextButton));
    app.Advance(1.5);
    ASSERT_TRUE(Shown(scene->tdWizNextButton));
    EXPECT_EQ(NextPicture(scene), "icon_next");
    EXPECT_EQ(FaceAlpha(scene), 255);

    for (int step = 4; step < 9; ++step) {
        ASSERT_TRUE(app.Tap("tdWizNextButton")) << "to step " << step;
        EXPECT_TRUE(Shown(scene->wizards[step]));
        EXPECT_EQ(FaceAlpha(scene), step >= 5 ? 0 : 255) << step;
        // Step 8 is the last, so the same button now ends the replay and shows it by its icon.
        EXPECT_EQ(NextPicture(scene), step == 8 ? "icon_exit" : "icon_next") << step;
        app.Advance(1.05);
    }
    // The clock must still be off after the last step has appeared. Only the tap below, the sixth
    // on this button, restarts it.
    EXPECT_TRUE(app.Times("LOG", "Restarted").empty());
    ASSERT_TRUE(app.Tap("tdWizNextButton"));
    EXPECT_FALSE(scene->wizards[8]->ActiveSelf());
    EXPECT_FALSE(scene->tdWizNextButton->ActiveSelf());
    EXPECT_EQ(FaceAlpha(scene), 255);
    EXPECT_FALSE(app.Prefs()->screenWizard);
    EXPECT_EQ(app.Times("LOG", "Restarted").size(), 1u);
    EXPECT_TRUE(app.engine.FindObject<ActionCard>()->IsInvoking("ActivateActionCard"));
    EXPECT_TRUE(app.Ui()->titledeed) << "the title deed stays open";
}

TEST(WizardTest, ReplayOnSelectionEndsByItsExitAndAScreenChangeEndsItToo) {
    // The stored language makes the app start in the second language, so the step is compared with
    // its BM text.
    AppHarness app({.stored = {kTutorialDone, {"English", 's', "false"}}});
    app.PassLogo();
    app.Advance(13.3);
    SceneLoader* scene = app.Scene();
    ASSERT_TRUE(app.Tap("OpenInfo"));
    app.Advance(0.5);
    ASSERT_TRUE(app.Tap("ActivateScreenWizard"));
    app.Advance(0.65);
    Element* step = scene->wizards[0].get();
    EXPECT_TRUE(Shown(scene->wizards[0]));
    EXPECT_EQ(Wizard::FirstText(step)->Get(), TextOf(TextId::TutorialStep, Language::BM, 0));
    EXPECT_FALSE(Shown(scene->screenWizExit->element));
    // The exit button comes later than the step: it is not on show at 0.65 s but can be tapped a
    // second later.
    app.Advance(1);
    ASSERT_TRUE(app.Tap("screenWizExit"));
    EXPECT_EQ(app.Texts("SOUND").back(), "nextPreviousPressed");
    EXPECT_FALSE(step->ActiveSelf());
    EXPECT_FALSE(scene->screenWizExit->element->ActiveSelf());
    EXPECT_FALSE(app.Prefs()->screenWizard);

    // Left for a game halfway, the replay does not follow to the Game screen,
    // where it would keep the information panel from restarting the X cards.
    ASSERT_TRUE(app.Tap("OpenInfo"));
    app.Advance(0.5);
    ASSERT_TRUE(app.Tap("ActivateScreenWizard"));
    app.Advance(1.7);
    ASSERT_TRUE(app.ChooseNormalPlay("Classic"));
    ASSERT_TRUE(app.RunUntilScreen("Game"));
    app.Advance(1);
    EXPECT_FALSE(app.Prefs()->screenWizard);
    ASSERT_TRUE(app.Tap("OpenInfo"));
    app.Advance(0.5);
    app.Ui()->CloseInfoPanel();
    // The count covers the whole run, so it also shows that neither replay on Selection restarted
    // the clock.
    EXPECT_EQ(app.Times("LOG", "Restarted").size(), 1u);
}

// The title deed closes by itself after 180 s, even under a replay; the
// replay's end still restores the face and takes its next button away.
TEST(WizardTest, ReplayOutlivingItsTitleDeedLeavesNoHiddenFaceOrStrayButton) {
    AppHarness app({.stored = {kTutorialDone}});
    ToGame(app);
    SceneLoader* scene = app.Scene();
    OpenDeedReplay(app);
    app.Advance(2.2);
    // Stops on step 5, the first one that hides the face, so that the title deed closes while the
    // face is hidden.
    for (int step = 4; step <= 5; ++step) {
        ASSERT_TRUE(app.Tap("tdWizNextButton"));
        app.Advance(1.05);
    }
    // Holds this very face, so that the check at the end reads the same element whatever
    // activeEmoji leads to by then.
    kt::Ref<Element> face = scene->wheel->activeEmoji->Child(0);
    ASSERT_EQ(FaceAlpha(scene), 0);
    app.Advance(180);
    ASSERT_FALSE(app.Ui()->titledeed);
    // Taps 6, 7 and 8 lead to the remaining steps, and the ninth ends the replay, although the
    // title deed is gone.
    for (int step = 6; step <= 9; ++step) {
        ASSERT_TRUE(app.Tap("tdWizNextButton")) << step;
        app.Advance(1.05);
    }
    EXPECT_FALSE(app.Prefs()->screenWizard);
    EXPECT_FALSE(scene->tdWizNextButton->ActiveSelf());
    EXPECT_EQ(face->Get<kt::Image>()->GetColor().a, 255);
    EXPECT_TRUE(scene->mortgageButton->Interactable());
}

TEST(WizardTest, ReplayOnTheWheelSideLeavesTheCalculatorButtonBlockedWhileEntriesExist) {
    AppHarness app({.stored = {kTutorialDone}});
    ToGame(app);
    SceneLoader* scene = app.Scene();
    // Makes one calculator entry: the calculator button, a colour, the digit 3, "Mortgage" and
    // next. That entry is what keeps the button blocked below. Without entries, the end of a
    // replay makes it usable again.
    ASSERT_TRUE(app.Tap(scene->mortgageButton->element));
    ASSERT_TRUE(app.Tap(app.WheelButton(1)));
    app.Advance(0.5);
    ASSERT_TRUE(app.Tap("3"));
    ASSERT_TRUE(app.Tap("Mortgage"));
    ASSERT_TRUE(app.Tap("nextButton"));
    app.Advance(0.5);
    StartReplay(app);
    // Two taps lead from step 0 to step 2, the wheel-side step on which the exit button appears.
    for (int i = 0; i < 2; ++i) {
        app.Advance(1.05);
        ASSERT_TRUE(app.Tap("NextWizard"));
    }
    app.Advance(1.05);
    ASSERT_TRUE(app.Tap("screenWizExit"));
    EXPECT_FALSE(app.Prefs()->screenWizard);
    EXPECT_FALSE(scene->mortgageButton->Interactable());
    EXPECT_EQ(scene->calcTrack.size(), 1u);
}

// Skip ends the first-run tutorial from the welcome pop-up or any step, as
// its last step ends it: the flag goes off for good, and the player is left
// where they were going. On Selection that is the edition to choose (then the
// mode selection, as in any game); on Game, the player count of the edition
// chosen.
TEST(WizardTest, SkipEndsTheTutorialWhereThePlayerWasGoing) {
    enum class From { Welcome, Selection, GameStep, DeedStep };
    for (From from : {From::Welcome, From::Selection, From::GameStep, From::DeedStep}) {
        // The enum has no printed form, so the trace shows its number: 0 for Welcome up to 3 for
        // DeedStep.
        SCOPED_TRACE(static_cast<int>(from));
        AppHarness app;
        ThroughWelcome(app, "BM");
        EXPECT_EQ(app.Find("SkipTutorial")->GetInChildren<kt::Text>()->Get(), "LANGKAU");
        // The cases build on one another: each later starting point first goes through the stages
        // of the earlier ones, so a title-deed step also needs the pop-up, the edition and two
        // wheel-side steps.
        if (from != From::Welcome) {
            ASSERT_TRUE(app.Tap("Button"));
            app.Advance(2.6);
        }
        if (from == From::GameStep || from == From::DeedStep) {
            ASSERT_TRUE(app.Tap("Metro"));
            ASSERT_TRUE(app.RunUntilScreen("Game"));
            app.Advance(2.1);  // the first step, and its cover gone a second later
        }
        if (from == From::DeedStep) {
            for (int step = 0; step < 2; ++step) {
                ASSERT_TRUE(app.Tap("NextWizard"));
                app.Advance(1.05);
            }
            ASSERT_TRUE(app.Tap(app.WheelButton(1)));
            // The title deed's step and its next button have both appeared by 5.55 s after the
            // colour tap.
            app.Advance(5.6);
            ASSERT_TRUE(Shown(app.Scene()->wizards[3]));
        }
        // Tells a kept screen from a replaced one: the reference must still hold after a skip on
        // Selection, and must turn empty after a skip on Game.
        kt::Ref<SceneLoader> before(app.Scene());
        ASSERT_TRUE(app.Tap("SkipTutorial"));
        EXPECT_FALSE(app.Prefs()->wizard);
        EXPECT_EQ(app.engine.Store().GetString("Wizard"), "False");
        if (from == From::Welcome || from == From::Selection) {
            app.Advance(1);
            EXPECT_TRUE(before) << "Selection stays";
            EXPECT_FALSE(app.Ui()->tutorialWelcome);
            EXPECT_FALSE(Shown(app.Scene()->wizards[0]));
            EXPECT_FALSE(app.Find("screenCover"));
            ASSERT_TRUE(app.Tap("Classic"));
            EXPECT_TRUE(app.Ui()->modeSelect) << "an ordinary choice now";
            continue;
        }
        ExpectPlayerCountThenAGame(app, before.get(), 4);
        // Longer than the delays of the tutorial's steps, so one still scheduled at the skip would
        // have shown itself by now.
        app.Advance(10);
        for (auto& step : app.Scene()->wizards) EXPECT_FALSE(Shown(step)) << "no step was left to come";
    }
}

// A replay of a screen's steps has its own exit; it offers no Skip.
TEST(WizardTest, AReplayShowsNoSkip) {
    AppHarness app({.stored = {kTutorialDone}});
    ToGame(app);
    ASSERT_TRUE(app.Tap("OpenInfo"));
    app.Advance(0.5);
    ASSERT_TRUE(app.Tap("ActivateScreenWizard"));
    app.Advance(1.2);
    ASSERT_TRUE(Shown(app.Scene()->wizards[0]));
    EXPECT_FALSE(app.Find("SkipTutorial"));
}

// On every step of the first-run tutorial, upright and sideways, its SKIP
// lies over none of the screen's buttons (it once lay over the sound button).
// On the welcome pop-up it sits on the card, which hides what lies below.
TEST(WizardTest, TheTutorialsSkipCoversNoOtherButtonOnAnyStep) {
    const kt::Engine::Viewport phones[] = {{.width = 360, .height = 640}, {.width = 915, .height = 412}};
    for (const kt::Engine::Viewport& phone : phones) {
        SCOPED_TRACE(std::to_string(static_cast<int>(phone.width)) + "x" + std::to_string(static_cast<int>(phone.height)));
        AppHarness app;
        // Set before the walk starts, so that each screen is opened and laid out at this size.
        app.engine.SetViewport(phone);
        ThroughWelcome(app, "Eng");
        ASSERT_TRUE(app.Tap("Button"));
        app.Advance(2.6);
        EXPECT_EQ(CoveredBySkip(app), "") << "the edition step";
        ASSERT_TRUE(app.Tap("Classic"));
        ASSERT_TRUE(app.RunUntilScreen("Game"));
        app.Advance(2.1);
        for (int step = 0; step < 3; ++step) {
            ASSERT_TRUE(app.Find("SkipTutorial")) << step;
            EXPECT_EQ(CoveredBySkip(app), "") << "Game step " << step;
            // The third wheel-side step is left by tapping a colour, not by the next button, so
            // the loop stops tapping there.
            if (step < 2) {
                ASSERT_TRUE(app.Tap("NextWizard"));
            }
            app.Advance(1.05);
        }
        ASSERT_TRUE(app.Tap(app.WheelButton(1)));
        // By now the title deed's next button is on show too, so it is among the buttons checked
        // against SKIP.
        app.Advance(7);
        for (int step = 3; step < 9; ++step) {
            ASSERT_TRUE(app.Find("SkipTutorial")) << step;
            EXPECT_EQ(CoveredBySkip(app), "") << "title-deed step " << step;
            // A tap on step 8 would end the tutorial, so the last pass only checks.
            if (step < 8) {
                ASSERT_TRUE(app.Tap("tdWizNextButton"));
            }
            app.Advance(1.05);
        }
    }
}
