/*
 * Taps colours on the economy wheel and checks what follows: a news number drawn from the current
 * condition, its sound, a face with a verdict, and a situation scene in the title deed, or in the
 * calculator when calculation is set. The tests step the harness's clock and read its recorded
 * events, which several of them clear after setup so that only the tap's own sounds remain.
 * RunNews boils one whole sequence down to a NewsRun, so that full, skipped and short runs can be
 * compared.
 */
#include "screens/economy/ColorButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SoundSource.h"
#include "engine/Text.h"
#include "screens/economy/EconManager.h"
#include "screens/economy/TitleDeedPanel.h"
#include "screens/kit/AudioManager.h"
#include "screens/prefs/DeveloperManager.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/economy/WheelSide.h"
#include "screens/shell/SceneLoader.h"
#include "screens/shell/UIManager.h"
#include "screens/xcards/ActionCard.h"
#include "support/AppHarness.h"

using namespace kt;

namespace {

std::vector<std::string> Sounds(const AppHarness& game) { return game.Texts("SOUND"); }

// Looks for the cue's name anywhere in the record, so it says nothing about order or how often it
// played.
bool Sounded(const AppHarness& game, SoundSource* cue) {
    const auto sounds = Sounds(game);
    return std::find(sounds.begin(), sounds.end(), cue->cue) != sounds.end();
}

// Index of the first child whose own active flag is set, or -1 when none is. News screens and
// faces are stored by number, so the index tells which one is showing.
int ShownChild(Element* parent) {
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (parent->Child(i)->ActiveSelf()) return i;
    return -1;
}

std::string Verdict(Element* emoji) { return emoji->Child(1)->Get<Text>()->Get(); }

}  // namespace

// The group comes from the wheel, whatever the element is called.
TEST(ColorButton, ARenamedButtonStillOpensItsGroup) {
    AppHarness game(AppHarness::OnGame());
    game.WheelButton(1)->SetName("0203041");
    ASSERT_TRUE(game.Tap(game.WheelButton(1)));
    // Three objects to load go with the three-plot template, the same one that the editions test
    // expects for wheel button 1.
    EXPECT_EQ(game.Ui()->objectToLoad, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(game.TitleDeed()->templateName, "ThreeLand");
}

// Conditions 1 to 3 draw from 1 to 6, conditions from 4 up draw from 7 to 12, and 0 or less gives
// 0. The draw is random, so each condition is tried 200 times to give a number outside its range a
// good chance to show.
TEST(ColorButton, NewsIsDrawnWithinTheConditionsDirection) {
    AppHarness game(AppHarness::OnGame());
    ColorButton* button = game.WheelButton(0)->Get<ColorButton>();
    for (int cond = -1; cond <= 7; ++cond)
        for (int draw = 0; draw < 200; ++draw) {
            const int news = button->RandomChosenNews(cond);
            if (cond >= 1 && cond <= 3) {
                EXPECT_GE(news, 1);
                EXPECT_LE(news, 6);
            } else if (cond >= 4) {
                EXPECT_GE(news, 7);
                EXPECT_LE(news, 12);
            } else {
                EXPECT_EQ(news, 0);
            }
        }
}

TEST(ColorButton, TapIsIgnoredWhileSomethingCoversTheWheel) {
    struct Case {
        const char* what;
        std::function<void(AppHarness&)> cover;
    };
    // A bare child of the overlay is enough here: these cases cover the wheel by storing it in the
    // field that names the open panel.
    const auto popup = [](AppHarness& g) { return g.Scene()->multiOverlay->AddChild("Popup"); };
    const Case cases[] = {
        {"X card large", [](AppHarness& g) { g.Card()->cardMaximized = true; }},
        {"X card explanation",
         [](AppHarness& g) {
             Element* box = g.Scene()->multiOverlay->AddChild("infoParent");
             g.Card()->infoParent = box;
         }},
        {"calculator selector", [](AppHarness& g) { g.Scene()->calculatorSelector->SetActive(true); }},
        {"exit panel", [popup](AppHarness& g) { g.Ui()->exitPanel = popup(g); }},
        {"information panel", [popup](AppHarness& g) { g.Ui()->infoPanel = popup(g); }},
        {"questions and answers", [popup](AppHarness& g) { g.Ui()->FAQ = popup(g); }},
        {"developer save panel",
         [popup](AppHarness& g) { g.engine.FindObject<DeveloperManager>()->savingGame = popup(g); }},
        {"developer game options",
         [popup](AppHarness& g) { g.engine.FindObject<DeveloperManager>()->gameDevOpt = popup(g); }},
        {"START tutorial step", [](AppHarness& g) { g.Scene()->startValueWiz->SetActive(true); }},
        {"calculator tutorial step", [](AppHarness& g) { g.Scene()->mortgageWiz->SetActive(true); }},
    };
    for (const Case& c : cases) {
        AppHarness game(AppHarness::OnGame());
        // With a rising condition an accepted press would bring news and a sound, so the silence
        // below means something. Under a stable one the condition's sound would be missing anyway.
        game.Econ()->currentCondition = 2;
        c.cover(game);
        game.events.clear();
        ColorButton* button = game.WheelButton(3)->Get<ColorButton>();
        // Calls the handler directly. A tap might already be stopped by the cover itself, and then
        // the button's own check would go untested.
        button->ColorPressed();
        // Longer than a whole news sequence, so a delayed sound or panel would also be caught.
        game.Advance(10);
        EXPECT_TRUE(Sounds(game).empty()) << c.what;
        EXPECT_TRUE(game.Ui()->objectToLoad.empty()) << c.what;
        EXPECT_EQ(game.TitleDeed(), nullptr) << c.what;
        EXPECT_FALSE(game.Scene()->wheel->situationAnimActive) << c.what;
    }
}

// Follows one sequence along its timeline: the wheel cue and news at the tap, the condition's
// sound by 1.05 s, the face when the news clip ends, its Shrink within another 1.55 s, then the
// situation scene. The waits for the face and the scene are computed from the clips' own lengths,
// so they move with the animations.
TEST(ColorButton, RisingPricesPlayTheCueTheNewsTheFaceAndTheSituation) {
    AppHarness game(AppHarness::OnGame());
    game.Econ()->currentCondition = 2;
    game.events.clear();
    ASSERT_TRUE(game.Tap(game.WheelButton(5)));
    SceneLoader* scene = game.Scene();
    ColorButton* button = game.WheelButton(5)->Get<ColorButton>();
    const double tap = game.Now();

    EXPECT_EQ(Sounds(game), (std::vector<std::string>{game.Audio()->colorWheelPressed->cue}));
    EXPECT_TRUE(scene->wheel->situationAnimActive);
    EXPECT_GE(button->chosenNews, 1);
    EXPECT_LE(button->chosenNews, 6);
    Element* english = scene->wheel->newsUpdate->Child(0);
    // The news number is also the child index of its screen, with child 0 kept for the stable
    // news.
    EXPECT_EQ(ShownChild(english), button->chosenNews);
    EXPECT_EQ(scene->wheel->chosenCondScreen.get(), english->Child(button->chosenNews));
    EXPECT_FALSE(game.Scene()->wheel->mainGameParent->ActiveSelf());
    EXPECT_TRUE(game.Scene()->wheel->mainTitledeedParent->ActiveSelf());

    // Rising prices are the bad condition for the player, who pays more.
    game.Advance(1.05);
    EXPECT_TRUE(Sounded(game, game.Audio()->badCondition));
    EXPECT_FALSE(Sounded(game, game.Audio()->goodCondition));

    const float newsLength = english->Child(button->chosenNews)->Get<Animator>()->ClipLength(0);
    // Stops as soon as a face is set, or 0.1 s after the clip's end if none comes. That deadline
    // lies outside the 0.05 s tolerance checked below, so a face that never appears fails the time
    // check too.
    game.loop.RunUntil(tap + newsLength + 0.1, [&] { return scene->wheel->activeEmoji.get() != nullptr; });
    // Faces are indexed by condition, not by news number: condition 2 shows child 2.
    Element* face = scene->wheel->emojiParent->Child(2);
    EXPECT_EQ(scene->wheel->activeEmoji.get(), face);
    EXPECT_TRUE(face->ActiveSelf());
    EXPECT_EQ(Verdict(face), "YOU PAY MORE");
    EXPECT_EQ(ShownChild(english), -1);
    EXPECT_NEAR(game.Now(), tap + newsLength, 0.05);

    game.Advance(1.55);
    // The wheel already counts as finished when the face starts to shrink, before the situation
    // scene has been placed.
    EXPECT_FALSE(scene->wheel->situationAnimActive);
    EXPECT_EQ(face->Get<Animator>()->Current(), "Shrink");

    const float shrinkLength = face->Get<Animator>()->ClipLength(1);
    Element* deedArea = game.TitleDeed()->Child(0);
    EXPECT_EQ(deedArea->ChildCount(), 0);
    // Counted from here, the scene must be in place 0.95 s short of the Shrink clip's length. The
    // 0.05 is slack for the frame it falls on.
    game.Advance(shrinkLength - 1 + 0.05);
    const auto logs = game.Texts("LOG");
    EXPECT_NE(std::find(logs.begin(), logs.end(), "ActivateSituation"), logs.end());
    ASSERT_EQ(deedArea->ChildCount(), 1);
    // News 4, for example, must bring "Situation4", so the scene matches the screen that was
    // shown.
    EXPECT_EQ(deedArea->Child(0)->templateName, "Situation" + std::to_string(button->chosenNews));
}

// The second harness argument turns English off, which moves the news to child 1 of newsUpdate and
// leaves the English child 0 with nothing showing. Condition 5 lies on the falling side, so the
// news is 7 or more and the sound is the good one.
TEST(ColorButton, FallingPricesInBmSayYouPayLess) {
    AppHarness game(AppHarness::OnGame(0, false));
    game.Econ()->currentCondition = 5;
    game.events.clear();
    ASSERT_TRUE(game.Tap(game.WheelButton(2)));
    ColorButton* button = game.WheelButton(2)->Get<ColorButton>();
    EXPECT_GE(button->chosenNews, 7);
    EXPECT_EQ(ShownChild(game.Scene()->wheel->newsUpdate->Child(1)), button->chosenNews);
    EXPECT_EQ(ShownChild(game.Scene()->wheel->newsUpdate->Child(0)), -1);
    game.Advance(5);
    EXPECT_TRUE(Sounded(game, game.Audio()->goodCondition));
    EXPECT_EQ(Verdict(game.Scene()->wheel->emojiParent->Child(5)), "ANDA BAYAR KURANG");
}

// Relies on the condition the harness starts with, as none is set here; news 0 comes only from a
// condition of 0 or less.
TEST(ColorButton, StableConditionShowsNewsZeroWithNoConditionSound) {
    AppHarness game(AppHarness::OnGame());
    game.events.clear();
    ASSERT_TRUE(game.Tap(game.WheelButton(0)));
    ColorButton* button = game.WheelButton(0)->Get<ColorButton>();
    EXPECT_EQ(button->chosenNews, 0);
    EXPECT_TRUE(game.Scene()->wheel->newsUpdate->Child(0)->Child(0)->ActiveSelf());
    game.Advance(8);
    // Comparing the whole list rules out any further sound, not just the two condition cues.
    EXPECT_EQ(Sounds(game), (std::vector<std::string>{game.Audio()->colorWheelPressed->cue}));
    EXPECT_EQ(Verdict(game.Scene()->wheel->emojiParent->Child(0)), "NO CHANGES");
    EXPECT_EQ(game.TitleDeed()->Child(0)->Child(0)->templateName, "Situation0");
}

// The button copies the condition into localCurCond at the tap, and the face is picked from that
// copy. Read late, the condition would be 6 and the face would contradict the news already on
// screen. The switch must therefore come after the tap.
TEST(ColorButton, ConditionSwitchDuringTheSequenceKeepsTheTapsVerdict) {
    AppHarness game(AppHarness::OnGame());
    game.Econ()->currentCondition = 1;
    ASSERT_TRUE(game.Tap(game.WheelButton(4)));
    game.Econ()->currentCondition = 6;
    game.Advance(8);
    SceneLoader* scene = game.Scene();
    EXPECT_EQ(scene->wheel->activeEmoji.get(), scene->wheel->emojiParent->Child(1));
    EXPECT_EQ(Verdict(scene->wheel->emojiParent->Child(1)), "YOU PAY MORE");
    EXPECT_FALSE(scene->wheel->emojiParent->Child(6)->ActiveSelf());
    EXPECT_EQ(game.WheelButton(4)->Get<ColorButton>()->localCurCond, 1);
}

// With calculation set, the news screen, the face and the condition's sound are left out, but a
// news number is still drawn. The scene goes under animationParent in the panel's child 6 and logs
// "SpawnAnimation", while child 0, where the normal sequence puts it, stays empty.
TEST(ColorButton, CalculationModeOpensThePanelWithASceneInTheCalculator) {
    AppHarness game(AppHarness::OnGame());
    game.Econ()->currentCondition = 3;
    game.Scene()->calculation = true;
    game.events.clear();
    ASSERT_TRUE(game.Tap(game.WheelButton(6)));
    game.Advance(8);
    SceneLoader* scene = game.Scene();
    EXPECT_FALSE(scene->wheel->situationAnimActive);
    EXPECT_EQ(ShownChild(scene->wheel->newsUpdate->Child(0)), -1);
    EXPECT_EQ(ShownChild(scene->wheel->emojiParent.get()), -1);
    EXPECT_FALSE(Sounded(game, game.Audio()->badCondition));
    const auto logs = game.Texts("LOG");
    EXPECT_NE(std::find(logs.begin(), logs.end(), "SpawnAnimation"), logs.end());
    EXPECT_EQ(std::find(logs.begin(), logs.end(), "ActivateSituation"), logs.end());
    Element* calculator = game.TitleDeed()->Child(6);
    EXPECT_TRUE(calculator->ActiveSelf());
    Element* place = calculator->FindDeep("animationParent");
    ASSERT_EQ(place->ChildCount(), 1);
    const int news = game.WheelButton(6)->Get<ColorButton>()->chosenNews;
    EXPECT_GE(news, 1);
    EXPECT_LE(news, 6);
    EXPECT_EQ(game.TitleDeed()->Child(0)->ChildCount(), 0);
}

TEST(ColorButton, SceneThreeAndSevenCarryTheirWordsInTheLanguage) {
    struct Case {
        bool english;
        int news;
    };
    const Case cases[] = {{true, 3}, {false, 3}, {true, 7}, {false, 7}};
    for (const Case& c : cases) {
        AppHarness game(AppHarness::OnGame(0, c.english));
        game.Scene()->calculation = true;
        // Seeded draws until the wanted scene comes up.
        game.Econ()->currentCondition = c.news == 3 ? 2 : 5;
        // If the six numbers are equally likely, 40 misses in a row have a chance of (5/6)^40,
        // about 0.07%. A hit leaves the panel open for the checks below; a miss closes it, so that
        // the next tap finds the wheel uncovered.
        for (int attempt = 0; attempt < 40; ++attempt) {
            ASSERT_TRUE(game.Tap(game.WheelButton(0)));
            if (game.WheelButton(0)->Get<ColorButton>()->chosenNews == c.news) break;
            game.Scene()->ExitTitleDeed();
            game.Advance(0.1);
        }
        ASSERT_EQ(game.WheelButton(0)->Get<ColorButton>()->chosenNews, c.news);
        Element* scene = game.TitleDeed()->Child(6)->FindDeep("animationParent")->Child(0);
        if (c.news == 3) {
            EXPECT_EQ(scene->FindDeep("GrandOpening")->Get<Image>()->Picture(), c.english ? "engOpening" : "bmOpening");
            EXPECT_EQ(scene->FindDeep("Signboard")->Get<Image>()->Picture(), c.english ? "engParking" : "bmParking");
        } else {
            EXPECT_EQ(scene->FindDeep("Text")->Get<Text>()->Get(),
                      c.english ? "CRIME RATE INCREASED" : "KADAR JENAYAH MENINGKAT");
        }
    }
}

// Closes the panel 0.5 s into the news, before the face is due. The remaining steps must then
// neither show a face nor leave the wheel marked as animating.
TEST(ColorButton, PanelClosedBeforeTheFaceEndsTheNewsQuietly) {
    AppHarness game(AppHarness::OnGame());
    game.Econ()->currentCondition = 4;
    ASSERT_TRUE(game.Tap(game.WheelButton(1)));
    game.Advance(0.5);
    // Closes through the scene because the news still keeps taps from the deed's exit this early.
    game.Scene()->ExitTitleDeed();
    game.Advance(10);
    SceneLoader* scene = game.Scene();
    EXPECT_FALSE(scene->wheel->situationAnimActive);
    EXPECT_EQ(ShownChild(scene->wheel->emojiParent.get()), -1);
    EXPECT_EQ(ShownChild(scene->wheel->newsUpdate->Child(0)), -1);
    EXPECT_TRUE(scene->wheel->mainGameParent->ActiveSelf());
}

// Nine buttons open the same template in every edition; only the tenth depends on it. Using the
// edition number as the condition also takes the panels through stable, rising and falling news.
TEST(ColorButton, EveryEditionsTenButtonsOpenAndCloseTheirPanelsWithoutWarnings) {
    const char* const special[6] = {"Plantations", "Industries", "Plantations", "Parks", "TransportHub", "EntryPoint"};
    const char* const ordinary[9] = {"TwoLand",   "ThreeLand", "ThreeLand", "ThreeLand", "ThreeLand",
                                     "ThreeLand", "ThreeLand", "TwoLand",   "Utility"};
    for (int edition = 0; edition < 6; ++edition) {
        AppHarness game(AppHarness::OnGame(edition));
        game.Econ()->currentCondition = edition;
        for (int k = 0; k < 10; ++k) {
            ASSERT_TRUE(game.Tap(game.WheelButton(k))) << edition << " " << k;
            // The exit takes taps only once the news is over, so the tap on it below needs this
            // wait.
            game.Advance(8);
            ASSERT_NE(game.TitleDeed(), nullptr);
            EXPECT_EQ(game.TitleDeed()->templateName, k < 9 ? ordinary[k] : special[edition]) << edition << " " << k;
            EXPECT_EQ(game.TitleDeedLoad()->townNameList.size(), game.Ui()->objectToLoad.size()) << edition << " " << k;
            ASSERT_TRUE(game.Tap(game.TitleDeed()->FindDeep("ExitPressed"))) << edition << " " << k;
            game.Advance(1);
            EXPECT_EQ(game.TitleDeed(), nullptr);
            EXPECT_TRUE(game.Scene()->wheel->mainGameParent->ActiveSelf());
        }
        // One harness serves all ten buttons, so a warning from any opening or closing in this
        // edition shows up here.
        EXPECT_TRUE(game.Texts("WARN").empty()) << edition;
    }
}

namespace {

// The sounds and log lines of a colour tap's news, in their order, and the
// state it leaves: taps at the given delays after the colour skip the news
// (a negative delay: none).
struct NewsRun {
    std::vector<std::string> events;
    // Children in the deed's situation area at the end; more than 1 would mean that a skipped
    // scene was placed twice.
    int situationScenes = 0;
    bool faceShrunk = false, stillAnimating = false, wheelTakesTaps = false;
    double readableAfter = 0;  // when the deed's exit first took taps
};

// A tap on the element would reach its button.
bool Reachable(AppHarness& game, Element* e) {
    // Accepts null, so the result of a failed Find can be passed straight in.
    if (!e || !e->ActiveInHierarchy()) return false;
    // The topmost element at the tap point may be a label inside the button, so the search climbs
    // to the nearest Button. A cover leads to another button or to null, and neither equals e.
    Element* hit = game.engine.HitTest(game.TapPoint(e));
    while (hit && !hit->Get<Button>()) hit = hit->Parent();
    return hit == e;
}

NewsRun RunNews(int cond, double skipAfter, bool shortAnimations = false) {
    // Replaces the whole stored list that OnGame supplies, so the finished tutorial has to be
    // named here; a tutorial step would cover the wheel and swallow the tap.
    std::vector<AppHarness::Stored> stored = {kTutorialDone};
    if (shortAnimations) stored.push_back({"ShortAnimations", 's', "True"});
    AppHarness::Options options = AppHarness::OnGame();
    options.stored = stored;
    AppHarness game(options);
    game.Econ()->currentCondition = cond;
    game.events.clear();
    // EXPECT rather than ASSERT, since a fatal assertion can only be used in a function returning
    // void.
    EXPECT_TRUE(game.Tap(game.WheelButton(5)));
    const double tapped = game.Now();
    NewsRun run;
    // Negative means not readable yet; the first success fixes the time and later frames leave it
    // alone.
    run.readableAfter = -1;
    if (skipAfter >= 0) {
        game.Advance(skipAfter);
        EXPECT_TRUE(game.Tap("SkipNews"));
        // Checked before time moves on, so a deed that the skip frees at once is timed at the skip
        // and not a frame later.
        if (Reachable(game, game.Find("ExitPressed"))) run.readableAfter = game.Now() - tapped;
    }
    // Frames fall when something is due: the deed's exit is checked at each.
    game.loop.RunUntil(tapped + 10, [&] {
        if (run.readableAfter < 0 && Reachable(game, game.Find("ExitPressed"))) run.readableAfter = game.Now() - tapped;
        // Never stops early: each run lasts 10 s from the colour tap, wherever the skip fell, so
        // the records cover the same span.
        return false;
    });
    for (const auto& e : game.events)
        if (e.kind == "SOUND" || e.kind == "LOG") run.events.push_back(e.kind + " " + e.text);
    run.situationScenes = game.TitleDeed()->Child(0)->ChildCount();
    Element* face = game.Scene()->wheel->activeEmoji.get();
    run.faceShrunk = face && face->Get<Animator>()->Current() == "Shrink";
    run.stillAnimating = game.Scene()->wheel->situationAnimActive;
    return run;
}

}  // namespace

// A tap on the news jumps to where it would end: the same sounds and log
// lines in the same order (the condition's sound once, at once when it was
// still to come), the face on the deed, the deed's situation scene, and
// nothing left to come.
TEST(ColorButton, ATapOnTheNewsSkipsToItsEndWithTheSameSoundsAndLinesInOrder) {
    for (int cond : {0, 2, 5}) {
        SCOPED_TRACE(cond);
        const NewsRun whole = RunNews(cond, -1);
        // The condition's sound is still to come at 0.3 s and has played by 1.5 s. At 4.2 s the
        // news is nearly over, yet the deed is still out of reach, as the 4.5 s check on the whole
        // run shows.
        for (double skipAfter : {0.3, 1.5, 4.2}) {
            SCOPED_TRACE(skipAfter);
            const NewsRun skipped = RunNews(cond, skipAfter);
            EXPECT_EQ(skipped.events, whole.events);
            EXPECT_EQ(skipped.situationScenes, 1);
            EXPECT_TRUE(skipped.faceShrunk);
            EXPECT_FALSE(skipped.stillAnimating);
            // The deed must be readable within 0.1 s of the skip: after a tap at 0.3 s, before 0.4
            // s.
            EXPECT_LT(skipped.readableAfter, skipAfter + 0.1);
        }
        EXPECT_GT(whole.readableAfter, 4.5) << "without a tap the news takes its time";
    }
}

// Short animations: the news is a banner over the opening deed, with the
// same sounds and lines, and the deed can be read at once.
TEST(ColorButton, ShortAnimationsShowTheNewsAsABannerOverTheOpeningDeed) {
    for (bool english : {true, false}) {
        AppHarness::Options options = AppHarness::OnGame(0, english);
        options.stored.push_back({"ShortAnimations", 's', "True"});
        AppHarness game(options);
        game.Econ()->currentCondition = 5;
        game.events.clear();
        ASSERT_TRUE(game.Tap(game.WheelButton(5)));
        const int news = game.WheelButton(5)->Get<ColorButton>()->chosenNews;
        Element* banner = game.Find("newsBanner");
        ASSERT_TRUE(banner);
        EXPECT_EQ(banner->FindDeep("Breaking")->Get<Text>()->Get(), english ? "BREAKING NEWS" : "BERITA TERKINI");
        // The full-screen version stays hidden in this mode, but it still holds the headline that
        // the banner has to repeat.
        Element* screen = game.Scene()->wheel->newsUpdate->Child(english ? 0 : 1)->Child(news);
        EXPECT_EQ(banner->FindDeep("Headline")->Get<Text>()->Get(), screen->FindDeep("Headline")->Get<Text>()->Get());
        EXPECT_EQ(banner->FindDeep("Verdict")->Get<Text>()->Get(), english ? "YOU PAY LESS" : "ANDA BAYAR KURANG");
        EXPECT_FALSE(screen->ActiveSelf()) << "no full-screen news";
        // Nothing blocks the deed here, so there is no news to skip.
        EXPECT_FALSE(game.Find("SkipNews"));
        game.Advance(0.2);
        EXPECT_TRUE(game.Find("ExitPressed")) << "the deed takes taps under the banner";
        // At 2.7 s after the tap the banner must be gone and the scene placed, well before a full
        // sequence would let the deed be read.
        game.Advance(2.5);
        EXPECT_FALSE(game.Find("newsBanner"));
        EXPECT_EQ(game.TitleDeed()->Child(0)->ChildCount(), 1);
        EXPECT_EQ(game.SoundTimes("goodCondition").size(), 1u);
    }
    // Both runs go unskipped and differ only in the stored setting, so equal records show that the
    // short form changes the display and the timing alone.
    const NewsRun whole = RunNews(2, -1), brief = RunNews(2, -1, true);
    EXPECT_EQ(brief.events, whole.events);
}
