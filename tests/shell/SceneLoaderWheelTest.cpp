/*
 * Runs SceneLoader's part of the colour wheel inside a simulated Game screen: the calculation
 * banner, leaving a title deed, and lending the white circle to another layer. The tests set
 * public state such as currentCondition, calculation, wizard or endGame first and then call the
 * SceneLoader method, because the method reads that state at the moment of the call. Results are
 * read back from the element tree, so a change in parents or child order shows up here as well as
 * a change in text.
 */
#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/economy/EconManager.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/economy/WheelSide.h"
#include "screens/shell/SceneLoader.h"
#include "screens/shell/UIManager.h"
#include "support/AppHarness.h"

using namespace kt;

TEST(SceneLoaderWheel, ShowConditionPutsTheConditionOnTheCalculationBanner) {
    struct Case {
        int cond;
        const char* face;
        const char* eng;
        const char* bm;
    };
    // The face number is not the condition number: conditions 1 to 3 expect faces 4 to 6, and 4 to
    // 6 expect faces 1 to 3. Condition 2, for instance, wants calcface_5, while condition 5 wants
    // calcface_2.
    const Case cases[] = {
        {0, "calcface_0", "STABLE !", "STABIL !"},
        {1, "calcface_4", "YOU GET\n<size=90>MORE !</size>", "ANDA DAPAT\n<size=90>LEBIH!</size>"},
        {2, "calcface_5", "YOU GET\n<size=90>MORE !</size>", "ANDA DAPAT\n<size=90>LEBIH!</size>"},
        {3, "calcface_6", "YOU GET\n<size=90>MORE !</size>", "ANDA DAPAT\n<size=90>LEBIH!</size>"},
        {4, "calcface_1", "YOU GET\n<size=90>LESS !</size>", "ANDA DAPAT\n<size=75>KURANG!</size>"},
        {5, "calcface_2", "YOU GET\n<size=90>LESS !</size>", "ANDA DAPAT\n<size=75>KURANG!</size>"},
        {6, "calcface_3", "YOU GET\n<size=90>LESS !</size>", "ANDA DAPAT\n<size=75>KURANG!</size>"},
    };
    for (bool english : {true, false}) {
        AppHarness game(AppHarness::OnGame(0, english));
        SceneLoader* scene = game.Scene();
        EconManager* econ = game.Econ();
        for (const Case& c : cases) {
            // One scene serves the seven conditions in turn, so ShowCondition has to overwrite
            // what the last call left. Going from 3 to 4 must replace face, text and colour
            // together.
            econ->currentCondition = c.cond;
            scene->ShowCondition();
            EXPECT_EQ(scene->calcReminder->Child(0)->Get<Text>()->Get(),
                      english ? "MORTGAGE\nCALCULATOR" : "KALKULATOR\nGADAIAN");
            EXPECT_EQ(scene->calcReminder->Child(1)->Get<Text>()->Get(),
                      english ? "Select your transaction" : "Pilih transaksi anda");
            EXPECT_EQ(scene->calcEmojiImg->Picture(), c.face) << c.cond;
            EXPECT_EQ(scene->calcCondText->Get(), english ? c.eng : c.bm) << c.cond;
            // MORE is painted in badColor and LESS in goodColor, so condition 3 is bad and 4 is
            // good.
            const Color32 colour = c.cond == 0 ? econ->stableColor : c.cond <= 3 ? econ->badColor : econ->goodColor;
            EXPECT_EQ(scene->calcCondText->Style().color, colour) << c.cond;
        }
    }
}

TEST(SceneLoaderWheel, ExitTitleDeedClosesThePanelAndReturnsTheWheel) {
    for (bool calculation : {false, true}) {
        AppHarness game(AppHarness::OnGame());
        SceneLoader* scene = game.Scene();
        // Set before the deed opens; the exit must then show or hide calcReminder to match it.
        scene->calculation = calculation;
        ASSERT_TRUE(game.Tap(game.WheelButton(3)));
        game.Advance(8);
        ASSERT_NE(game.TitleDeed(), nullptr);
        scene->ExitTitleDeed();
        game.Advance(0.1);
        EXPECT_EQ(game.TitleDeed(), nullptr);
        EXPECT_EQ(scene->wheel->mainTitledeedParent->FindChild("TitleDeed")->ChildCount(), 0);
        EXPECT_FALSE(scene->wheel->mainTitledeedParent->ActiveSelf());
        EXPECT_TRUE(scene->wheel->mainGameParent->ActiveSelf());
        EXPECT_TRUE(game.Ui()->objectToLoad.empty());
        EXPECT_EQ(scene->calcReminder->ActiveSelf(), calculation);
        for (int i = 0; i < scene->wheel->emojiParent->ChildCount(); ++i)
            EXPECT_FALSE(scene->wheel->emojiParent->Child(i)->ActiveSelf());
    }
}

TEST(SceneLoaderWheel, TutorialKeepsThePanelLayerOnExit) {
    AppHarness game(AppHarness::OnGame());
    SceneLoader* scene = game.Scene();
    ASSERT_TRUE(game.Tap(game.WheelButton(0)));
    // The tutorial flag goes on after the tap, so the deed opens as in ordinary play and just the
    // exit runs under the tutorial. The deed still goes, but its parent layer stays active.
    game.Prefs()->wizard = true;
    scene->ExitTitleDeed();
    game.Advance(0.1);
    EXPECT_TRUE(scene->wheel->mainTitledeedParent->ActiveSelf());
    EXPECT_EQ(game.TitleDeed(), nullptr);
}

TEST(SceneLoaderWheel, CircleMovesToTheEndGameOrTheTutorialLayerAndBack) {
    AppHarness game(AppHarness::OnGame());
    SceneLoader* scene = game.Scene();
    Element* steps = scene->element->AddChild("Steps");
    scene->wizards.clear();  // steps of three parts each, whatever the screen's own look like
    for (int i = 0; i < 3; ++i) {
        Element* step = steps->AddChild("Step" + std::to_string(i));
        for (int j = 0; j < 3; ++j) step->AddChild("Part");
        scene->wizards.push_back(step);
    }
    scene->endGameParent->AddChild("First");
    scene->endGameParent->AddChild("Second");
    Element* circle = scene->wheel->bigWhiteCircle.get();

    scene->MoveCircle();
    // The circle goes to the third step. Its parts held indexes 0 to 2, so index 2 slips the
    // circle in under the last part, not on top of it.
    EXPECT_EQ(circle->Parent(), scene->wizards[2].get());
    EXPECT_EQ(circle->SiblingIndex(), 2);
    scene->ResetCircle();
    EXPECT_EQ(circle->Parent(), scene->wheel->interfaceParent.get());

    // endGame decides the target layer; ResetCircle brings the circle back to interfaceParent from
    // either one.
    scene->endGame = true;
    scene->MoveCircle();
    EXPECT_EQ(circle->Parent(), scene->endGameParent.get());
    EXPECT_EQ(circle->SiblingIndex(), 1);
    scene->ResetCircle();
    EXPECT_EQ(circle->Parent(), scene->wheel->interfaceParent.get());
}
