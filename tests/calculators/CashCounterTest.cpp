/*
 * Opens the cash counter in a running app by tapping, then checks the note counts, the total, the
 * sounds and logs, and the scene around it. The Counter fixture taps its way in from the Game
 * screen, finds rows by their value as text, and presses their plus or minus buttons. Tests that
 * compare sounds or logs clear the harness's events before the tap under study, so that only its
 * own events are compared.
 */
#include "screens/calculators/CashCounter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Element.h"
#include "engine/Text.h"
#include "screens/economy/EconManager.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/economy/WheelSide.h"
#include "screens/shell/SceneLoader.h"
#include "screens/shell/UIManager.h"
#include "screens/xcards/ActionCard.h"
#include "support/AppHarness.h"

namespace {

// The Game screen with the cash counter opened from the calculator selector.
struct Counter : AppHarness {
    explicit Counter(bool english = true) : AppHarness(OnGame(0, english)) { Open(); }
    // The first tap brings up the selector that holds the second tap's button, so the order
    // matters. These are EXPECT checks: a failed tap is recorded but does not end the test.
    void Open() {
        EXPECT_TRUE(Tap(Scene()->wheel->endGameBtnImg->element));
        EXPECT_TRUE(Tap("OpenCashCounter"));
    }
    CashCounter* Cash() const { return Scene()->endGameParent->Get<CashCounter>(); }
    // Rows sit under the first child and are named by their note value, such as "100". Count and
    // Press use the result directly, so the value must be one that has a row.
    kt::Element* Row(const std::string& value) const { return Scene()->endGameParent->Child(0)->FindChild(value); }
    std::string Count(const std::string& value) const { return Row(value)->FindChild("Count")->Get<kt::Text>()->Get(); }
    bool Press(const std::string& value, bool plus) { return Tap(Row(value)->FindChild(plus ? "Plus" : "Minus")); }
};

}  // namespace

TEST(CashCounterTest, ALanguageSwitchWritesTheOpenCounterAgainAndKeepsItsCounts) {
    Counter app;
    // One note is counted first, because a counter reset to zero by the switch would otherwise
    // look the same as one that kept its counts.
    ASSERT_TRUE(app.Press("100", true));
    const std::string total = app.Cash()->totalText->Get();
    app.Prefs()->SwitchLanguage();
    for (const std::string& text : WordsUnder(app.Scene()->endGameParent.get()))
        for (const char* word : {"CASH COUNTER", "TOTAL", "EXIT", "note fewer", "note more"})
            EXPECT_EQ(text.find(word), std::string::npos) << "\"" << text << "\" still shows " << word;
    EXPECT_EQ(app.Cash()->title->Get(), "KAUNTER WANG TUNAI");
    EXPECT_EQ(app.Count("100"), "1");
    EXPECT_EQ(app.Cash()->totalText->Get(), total);
}

TEST(CashCounterTest, OpeningStopsTheEconomyAndBringsTheWheelsCircleIn) {
    AppHarness app(AppHarness::OnGame());
    SceneLoader* scene = app.Scene();
    app.Advance(1);
    // If the economy were not running here, the later check that it has stopped would prove
    // nothing.
    ASSERT_TRUE(app.Econ()->IsInvoking());
    ASSERT_TRUE(app.Tap(scene->wheel->endGameBtnImg->element));
    EXPECT_EQ(scene->cashCounterBtnText->Get(), "Cash\nCounter");
    app.events.clear();
    ASSERT_TRUE(app.Tap("OpenCashCounter"));
    EXPECT_EQ(app.Texts("SOUND"), (std::vector<std::string>{"playButton"}));
    EXPECT_FALSE(app.Econ()->IsInvoking());
    EXPECT_TRUE(scene->endGame);
    EXPECT_FALSE(scene->calculatorSelector->ActiveSelf());
    EXPECT_TRUE(scene->endGameParent->ActiveInHierarchy());
    EXPECT_EQ(scene->wheel->bigWhiteCircle->Parent(), scene->endGameParent.get());
    // Index 1 puts the circle after child 0, which is where Row looks for the counter's rows.
    EXPECT_EQ(scene->wheel->bigWhiteCircle->SiblingIndex(), 1);
    EXPECT_TRUE(app.Card()->IsInvoking("ActivateActionCard")) << "the X cards go on";
    app.Back();
    EXPECT_FALSE(app.Ui()->exitPanel) << "the back key is ignored while the counter shows";
}

TEST(CashCounterTest, PlusAndMinusCountNotesAndTheTotal) {
    for (bool english : {true, false}) {
        Counter app(english);
        EXPECT_EQ(app.Cash()->title->Get(), english ? "CASH COUNTER" : "KAUNTER WANG TUNAI");
        for (int value : app.Cash()->cashValueList) EXPECT_EQ(app.Count(std::to_string(value)), "0");
        struct Step {
            const char* row;
            bool plus;
            const char* count;
            int total;
        };
        // The totals run on from step to step: 100, 200, 250, then 200 again once the 50 is taken
        // back.
        const Step steps[] = {{"100", true, "1", 100}, {"100", true, "2", 200}, {"50", true, "1", 250}, {"50", false, "0", 200}};
        for (const Step& s : steps) {
            app.events.clear();
            ASSERT_TRUE(app.Press(s.row, s.plus));
            EXPECT_EQ(app.Count(s.row), s.count);
            EXPECT_EQ(app.Cash()->totalCash, s.total);
            EXPECT_EQ(app.Cash()->totalText->Get(), "RM" + std::to_string(s.total));
            EXPECT_EQ(app.Logs(s.row), (std::vector<std::string>{s.row}));
            EXPECT_EQ(app.Texts("SOUND"), (std::vector<std::string>{"nextPreviousPressed"}));
        }
        EXPECT_EQ(app.Count("100"), "2");
    }
}

TEST(CashCounterTest, MinusWithNoNoteOnlyClicks) {
    Counter app;
    // Both passes share one app. The second reaches 0 by way of 1, so a row that has been used
    // must refuse to go below 0 just as a fresh one does.
    for (bool counted : {false, true}) {
        SCOPED_TRACE(counted ? "counted up and down" : "untouched");
        if (counted) {
            ASSERT_TRUE(app.Press("500", true));
            ASSERT_TRUE(app.Press("500", false));
        }
        app.events.clear();
        ASSERT_TRUE(app.Press("500", false));
        EXPECT_EQ(app.Count("500"), "0");
        EXPECT_EQ(app.Cash()->totalCash, 0);
        EXPECT_EQ(app.Texts("SOUND"), (std::vector<std::string>{"nextPreviousPressed"}));
        EXPECT_TRUE(app.Texts("LOG").empty());
    }
}

TEST(CashCounterTest, ExitLogsTheTotalEmptiesTheCountsAndANewOpeningStartsFromNothing) {
    Counter app;
    SceneLoader* scene = app.Scene();
    // 100 + 100 + 50 - 50 leaves 200, the total that the exit must log.
    for (auto [row, plus] : {std::pair{"100", true}, {"100", true}, {"50", true}, {"50", false}})
        ASSERT_TRUE(app.Press(row, plus));
    app.events.clear();
    ASSERT_TRUE(app.Tap("ExitPressed"));
    EXPECT_EQ(app.Texts("SOUND"), (std::vector<std::string>{"nextPreviousPressed"}));
    EXPECT_EQ(app.Logs("Total Cash: "), (std::vector<std::string>{"Total Cash: 200"}));
    EXPECT_FALSE(scene->endGame);
    EXPECT_FALSE(scene->endGameParent->ActiveSelf());
    EXPECT_EQ(scene->wheel->bigWhiteCircle->Parent(), scene->wheel->interfaceParent.get());
    // The exit hides the panel but keeps its rows, so the emptied counts can still be read here.
    for (int value : app.Cash()->cashValueList) EXPECT_EQ(app.Count(std::to_string(value)), "0") << "as the sheets show none";
    EXPECT_EQ(app.Cash()->totalCash, 0);
    EXPECT_FALSE(app.Econ()->IsInvoking()) << "the economy stays stopped";

    app.Open();
    EXPECT_EQ(app.Cash()->totalText->Get(), "RM0");
    ASSERT_TRUE(app.Press("1000", true));
    EXPECT_EQ(app.Count("1000"), "1");
    EXPECT_EQ(app.Cash()->totalCash, 1000);
}
