/*
 * Drives the developer panels of a headless app by the Space key, by touch counts and by the back
 * key, and checks the effect on the economy clocks, the store and the log. Input is posted first
 * and a frame is run after it, since the manager's answer is looked for once that frame has
 * passed. The save and load tests compare live timers with values noted earlier, and the panel
 * tests rely on the "Closing" log lines to tell which panel went and in what order.
 */
#include "screens/prefs/DeveloperManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "screens/economy/EconManager.h"
#include "engine/Button.h"
#include "base/FloatFormat.h"
#include "engine/Text.h"
#include "game/Texts.h"
#include "screens/prefs/GameKeeper.h"
#include "game/GameRecord.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/economy/WheelSide.h"
#include "screens/shell/SceneLoader.h"
#include "screens/shell/UIManager.h"
#include "support/AppHarness.h"
#include "screens/xcards/ActionCard.h"

namespace {

// An app that starts on the Game screen, with shortcuts for the gestures and for reading the
// panels.
struct DevGame : AppHarness {
    DevGame() : AppHarness(OnGame()) {}
    DeveloperManager* Dev() const { return engine.Find<DeveloperManager>(); }
    void Space() {
        engine.KeyDown(kt::Key::Space);
        loop.Frame();
    }
    // Sets how many fingers are down, not how many are added; the count stays until the next call,
    // so resting fingers need no further calls.
    void Touches(int count) {
        engine.SetTouchCount(count);
        loop.Frame();
    }
    // Counts the direct children of the screen overlay by name, because Find would hand back one
    // element and hide a duplicate. Without an overlay the count is 0.
    int Copies(const std::string& name) const {
        int n = 0;
        kt::Element* overlay = engine.screenOverlay.get();
        for (int i = 0; overlay && i < overlay->ChildCount(); ++i) n += overlay->Child(i)->name == name;
        return n;
    }
    // Gives an empty string when the panel or the row is absent, so a comparison fails instead of
    // crashing; a row that is found must have its Value child.
    std::string Value(const std::string& panel, int row) const {
        kt::Element* e = Find(panel);
        e = e ? e->FindDeep("Row" + std::to_string(row)) : nullptr;
        return e ? e->FindChild("Value")->Get<kt::Text>()->Get() : "";
    }
    kt::Button* PanelButton(int index) const {
        kt::Element* body = Find("SavingGame")->Child(0);
        return body->Child(index)->Get<kt::Button>();
    }
};

// "in 2m 37s", as the options panels write a time to come.
std::string In(double seconds) {
    // Rounds up to whole seconds: 156.2 becomes 157 and reads "in 2m 37s". The small margin keeps
    // a timer at 157.0000001 from rounding up to 158.
    const long s = static_cast<long>(std::ceil(seconds - 1e-6));
    return "in " + std::to_string(s / 60) + "m " + std::to_string(s % 60) + "s";
}

}  // namespace

TEST(DeveloperManagerTest, SaveThenLoadPutsStartAndConditionBackWithTheSavedIntervals) {
    DevGame app;
    EconManager* econ = app.Econ();
    // Waits for a condition other than 0, the one a game begins with, so that the loaded condition
    // cannot be mistaken for that of a fresh start.
    ASSERT_TRUE(app.RunUntil([econ] { return econ->currentCondition != 0; }, 600));
    app.Advance(5);
    const int start = econ->startValue, condition = econ->currentCondition;
    // These are whole intervals, not times left. Five seconds have already run since the condition
    // changed, yet loading starts each clock with its full gap again.
    const float salaryGap = econ->salaryChangeGap, condGap = econ->condChangeGap, cardGap = app.Card()->xCardGap;

    app.Space();
    ASSERT_TRUE(app.Find("SavingGame"));
    ASSERT_TRUE(app.Tap("SaveGame"));
    const std::vector<std::string> saved = app.Logs("Salary: ");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], "Salary: " + std::to_string(start) + "\nSalaryCnt: " + kt::ShortestFloat(salaryGap) +
                            "\nCondition: " + std::to_string(condition) + "\nConditionCnt: " + kt::ShortestFloat(condGap) +
                            "\nXCardCnt: " + kt::ShortestFloat(cardGap));
    EXPECT_EQ(app.Logs("Closing"), std::vector<std::string>{"Closing SavingGame"});
    app.loop.Frame();
    EXPECT_FALSE(app.Find("SavingGame"));

    app.Advance(600);
    // Guards the checks below: if neither value had changed, a load that did nothing would pass as
    // well.
    ASSERT_TRUE(econ->startValue != start || econ->currentCondition != condition) << "the clocks moved on";

    // The second round proves that a load does not use up the save, although savedSalary is back
    // at 0 after the first.
    for (int load = 0; load < 2; ++load) {
        app.Space();
        ActionCard* card = app.Card();
        // Noted before the tap and compared exactly afterwards, so a load may neither cancel the
        // card's clock nor start it again.
        const double cardDue = card->TimeToInvoke("ActivateActionCard");
        const bool cardShown = card->actionCardActive;
        ASSERT_TRUE(app.Tap("LoadGame"));
        EXPECT_EQ(econ->startValue, start);
        EXPECT_EQ(app.Scene()->wheel->salaryValue->Get(), std::to_string(start));
        EXPECT_EQ(econ->currentCondition, condition);
        EXPECT_EQ(econ->previousCondition, 7);
        EXPECT_NEAR(econ->TimeToInvoke("SwitchCondition"), condGap, 1e-3);
        EXPECT_NEAR(econ->TimeToInvoke("SwitchSalary"), salaryGap, 1e-3);
        // The countdown opens 10 s before the START change, so a gap of 300 s would put it at 290
        // s.
        EXPECT_NEAR(econ->TimeToInvoke("ShowCountdownText"), salaryGap - 10, 1e-3);
        EXPECT_EQ(app.Prefs()->savedSalary, 0) << "emptied once the economy has them";
        EXPECT_EQ(card->TimeToInvoke("ActivateActionCard"), cardDue) << "the X-card clock runs on";
        EXPECT_EQ(card->actionCardActive, cardShown);
        GameRecord kept;
        std::string why;
        ASSERT_TRUE(GameRecord::Read(app.engine.Store().GetString(GameKeeper::kStoreKey), kept, why)) << why;
        EXPECT_EQ(kept.economy.startValue, start) << "the kept game holds the loaded clocks at once";
        EXPECT_EQ(kept.economy.currentCondition, condition);
        EXPECT_NEAR(kept.economy.conditionLeft, condGap, 1e-3);
        EXPECT_NEAR(kept.economy.salaryLeft, salaryGap, 1e-3);
        app.Advance(30);  // the store keeps the save: it loads again
    }
    EXPECT_EQ(app.Logs("savedSalary: ").size(), 2u);
    // One closing comes from the save and one from each of the two loads.
    EXPECT_EQ(app.Logs("Closing").size(), 3u);
}

TEST(DeveloperManagerTest, LoadWithNothingSavedLeavesTheGameAsItIs) {
    DevGame app;
    app.Advance(20);
    EconManager* econ = app.Econ();
    // The time left before the load is the yardstick: with nothing saved, the tap must not
    // reschedule the condition change.
    const double conditionDue = econ->TimeToInvoke("SwitchCondition");
    app.Space();
    ASSERT_TRUE(app.Tap("LoadGame"));
    EXPECT_EQ(app.Logs("No saved game").size(), 1u);
    EXPECT_TRUE(app.Logs("savedSalary").empty());
    EXPECT_EQ(app.Logs("Invoked SwitchCondition").size(), 1u) << "only the game's own start";
    EXPECT_EQ(econ->startValue, 1400);
    EXPECT_EQ(app.Scene()->wheel->salaryValue->Get(), "1400");
    EXPECT_DOUBLE_EQ(econ->TimeToInvoke("SwitchCondition"), conditionDue);
    EXPECT_EQ(app.Logs("Closing"), std::vector<std::string>{"Closing SavingGame"});
}

TEST(DeveloperManagerTest, FiveTouchesOpenOnePanelPerGesture) {
    DevGame app;
    // The count climbs finger by finger, as a hand comes down on the glass, and four are still too
    // few.
    for (int fingers = 1; fingers <= 4; ++fingers) app.Touches(fingers);
    EXPECT_EQ(app.Copies("SavingGame"), 0);
    app.Touches(5);
    app.Advance(2);  // the fingers rest
    EXPECT_EQ(app.Copies("SavingGame"), 1);

    app.Back();
    app.Advance(1);
    EXPECT_EQ(app.Copies("SavingGame"), 0) << "still resting: no new gesture";
    // Going from five to six fingers without lifting them is the same gesture, so the panel that
    // was closed stays closed.
    app.Touches(6);
    app.Advance(1);
    EXPECT_EQ(app.Copies("SavingGame"), 0);

    // The count has to fall before five touches open a panel again. The Space press that follows
    // asks a second time while the panel is already open.
    app.Touches(0);
    app.Touches(5);
    app.Space();
    app.Advance(1);
    EXPECT_EQ(app.Copies("SavingGame"), 1) << "one panel, however often it is asked for";
}

TEST(DeveloperManagerTest, BackClosesThePanelsOneAtATimeAndOpensNoExitPanelMeanwhile) {
    DevGame app;
    app.Space();
    ASSERT_TRUE(app.Tap("GameOptions"));
    app.loop.Frame();
    EXPECT_FALSE(app.Find("SavingGame"));
    EXPECT_TRUE(app.Find("GameDevOpt"));
    EXPECT_TRUE(app.Logs("Closing").empty()) << "the options take the save panel's place";
    // Space now opens the save panel while the options stay open, which gives the back key two
    // panels to close, the newer one first.
    app.Space();
    EXPECT_TRUE(app.Find("SavingGame"));

    app.Back();
    EXPECT_EQ(app.Logs("Closing"), std::vector<std::string>{"Closing SavingGame"});
    EXPECT_TRUE(app.Find("GameDevOpt"));
    EXPECT_FALSE(app.Ui()->exitPanel);
    app.Back();
    EXPECT_EQ(app.Logs("Closing").back(), "Closing GameDevOpt");
    EXPECT_FALSE(app.Ui()->exitPanel);
    // The frame lets the closing finish before the manager is asked whether a panel is open.
    app.loop.Frame();
    EXPECT_FALSE(app.Dev()->AnyPanelOpen());
    app.Back();
    EXPECT_TRUE(app.Ui()->exitPanel) << "with the panels gone the key is the game's again";
    EXPECT_EQ(app.Logs("Closing").size(), 2u);

    // The close button does what the key does.
    app.Ui()->ExitScene("No");
    app.Advance(1);
    app.Space();
    app.Advance(0.5);
    ASSERT_TRUE(app.Tap("ClosePanel"));
    EXPECT_EQ(app.Logs("Closing").back(), "Closing SavingGame");
}

TEST(DeveloperManagerTest, GameOptionsFollowTheClocks) {
    DevGame app;
    app.Advance(10);
    app.Space();
    ASSERT_TRUE(app.Tap("GameOptions"));
    EconManager* econ = app.Econ();
    EXPECT_EQ(app.Value("GameDevOpt", 0), "0 · The economy is stable");
    EXPECT_EQ(app.Value("GameDevOpt", 1), "RM1400");
    // The expected text is worked out from the live timer with no app time in between, so both
    // sides round the same number.
    EXPECT_EQ(app.Value("GameDevOpt", 2), In(econ->TimeToInvoke("SwitchSalary")));
    EXPECT_EQ(app.Value("GameDevOpt", 3), In(econ->TimeToInvoke("SwitchCondition")));
    // Before the first X card the row can give just the wait until StartCountdown, and it names
    // the gap that follows without a figure.
    EXPECT_EQ(app.Value("GameDevOpt", 4), In(app.Card()->TimeToInvoke("StartCountdown")) + " + a gap");
    EXPECT_EQ(app.Value("GameDevOpt", 6), "none");

    const std::string before = app.Value("GameDevOpt", 3);
    // One second is enough to change a text that counts whole seconds.
    app.Advance(1);
    EXPECT_NE(app.Value("GameDevOpt", 3), before);
    EXPECT_EQ(app.Value("GameDevOpt", 3), In(econ->TimeToInvoke("SwitchCondition")));
    ASSERT_TRUE(app.RunUntil([econ] { return econ->currentCondition != 0; }, 600));
    // Gives the open panel time to refresh after the condition has changed.
    app.Advance(1);
    EXPECT_EQ(app.Value("GameDevOpt", 0), std::to_string(econ->currentCondition) + " · " +
                                              TextOf(TextId::ConditionName, Language::Eng,
                                                     static_cast<size_t>(econ->currentCondition)));
}

TEST(DeveloperManagerTest, OnSelectionTheGestureOpensTheOptionsUnlessTheSavePanelIsOpen) {
    // The finished tutorial lets the launch reach Selection, and the version is set because row 3
    // of the options shows it.
    AppHarness app({.stored = {kTutorialDone}, .appVersion = "1.2.3"});
    app.PassLogo();
    // Lets the Selection entrance run out before the key is pressed.
    app.Advance(14);
    auto* dev = app.engine.Find<DeveloperManager>();
    app.engine.KeyDown(kt::Key::Space);
    app.loop.Frame();
    ASSERT_TRUE(app.Find("SelectionDevOpt"));
    EXPECT_TRUE(dev->selectionDevOptOn);
    EXPECT_FALSE(app.Find("SavingGame"));
    auto value = [&app](int row) {
        return app.Find("SelectionDevOpt")->FindDeep("Row" + std::to_string(row))->FindChild("Value")->Get<kt::Text>()->Get();
    };
    const std::vector<std::string> shown = {value(0), value(1), value(2), value(3), value(4), value(5)};
    EXPECT_EQ(shown, (std::vector<std::string>{"English", "off", "none", "1.2.3", "no answer", "none"}));

    app.Back();
    EXPECT_EQ(app.Logs("Closing"), std::vector<std::string>{"Closing SelectionDevOpt"});
    EXPECT_FALSE(app.Ui()->exitPanel) << "the key closed the panel only";

    // Lets the closed options panel go first; if it were still there, the last lookup of this test
    // could find the old one.
    app.loop.Frame();
    // Space opens the options on this screen, so the save panel is put up by hand. The element and
    // its flag are set together, as a panel that is open has both.
    dev->savingGame = app.engine.Instantiate("SavingGame", app.Scene()->multiOverlay.get());
    dev->saveScreenOn = true;
    app.engine.KeyDown(kt::Key::Space);
    app.loop.Frame();
    EXPECT_FALSE(app.Find("SelectionDevOpt"));
}

TEST(DeveloperManagerTest, AwayFromTheGameTheSavePanelOffersNothingToSaveOrLoad) {
    AppHarness app;  // a first run: the Welcome screen
    app.PassLogo();
    ASSERT_EQ(app.engine.ScreenName(), "Welcome");
    app.engine.KeyDown(kt::Key::Space);
    app.loop.Frame();
    kt::Element* body = app.Find("SavingGame")->Child(0);
    // Children 1 to 3 of the body are the buttons that need a running game; the close button is
    // looked up by name and has to stay usable.
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(body->Child(i)->Get<kt::Button>()->Interactable()) << "button " << i;
    EXPECT_TRUE(body->FindChild("ClosePanel")->Get<kt::Button>()->Interactable());
}

TEST(DeveloperManagerTest, APanelThatWentWithItsScreenIsNotOpenAnyMore) {
    DevGame app;
    app.Space();
    ASSERT_TRUE(app.Find("SavingGame"));
    app.Ui()->ExitScene("Yes");
    ASSERT_TRUE(app.RunUntilScreen("Selection"));
    app.Advance(14);
    // The flag must fall with the panel's element. Left standing, it would keep Space from opening
    // the options, as the test with the hand-made save panel shows.
    EXPECT_FALSE(app.Dev()->saveScreenOn);
    app.Space();
    EXPECT_TRUE(app.Find("SelectionDevOpt"));
    app.Back();
    EXPECT_EQ(app.Logs("Closing"), std::vector<std::string>{"Closing SelectionDevOpt"});
}
