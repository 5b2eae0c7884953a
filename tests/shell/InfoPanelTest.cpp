/*
 * Drives the information panel through a test harness and compares what it shows, plays, opens and
 * stores with what is expected. The earlier tests start from PanelLaunch, which launches the app,
 * moves its clock past the entrance and opens the panel; the last two build other harnesses to see
 * the panel over the mode selection and over the game. Taps go by element name, and a test has to
 * advance the clock itself before it can check a delayed effect. Sounds, opened addresses and
 * warnings are read back, in order, from the harness's record.
 */
#include "screens/shell/InfoPanel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "screens/help/FAQ.h"
#include "screens/help/Rules.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/kit/AppSettings.h"
#include "screens/kit/PrefabManager.h"
#include "screens/shell/SceneLoader.h"
#include "screens/shell/UIManager.h"
#include "support/AppHarness.h"
#include "support/ModeSelection.h"

namespace {

// A later launch that has reached the Selection screen after its entrance,
// with the information panel open.
struct PanelLaunch : AppHarness {
    // The argument is the stored text of the language setting, "true" for English or "false" for
    // Malay, and not a bool.
    explicit PanelLaunch(const char* english = "true")
        : AppHarness({.stored = {kTutorialDone, {"English", 's', english}}}) {
        // A later launch reaches Selection at about 10.7 s and its entrance takes 13.2 s more,
        // which ends near 23.9 s; 25 s leaves about a second to spare.
        AdvanceTo(25);
        engine.FindObject<SceneLoader>()->OpenInfo();
        Advance(0.5);
    }
    InfoPanel* Panel() const { return engine.FindObject<InfoPanel>(); }
    // The row must exist and have a Label with a text below it, because none of the lookups on the
    // way is checked.
    std::string Caption(const std::string& row) const {
        return Find(row)->FindDeep("Label")->Get<kt::Text>()->Get();
    }
};

}  // namespace

TEST(InfoPanelTest, LanguageButtonAndHeaderFollowASwitchAtOnce) {
    PanelLaunch app;
    ASSERT_EQ(app.engine.ScreenName(), "Selection");
    InfoPanel* panel = app.Panel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->languageButtonImg->Picture(), "lang_Eng");
    EXPECT_EQ(panel->header->Get(), "OPTIONS");
    EXPECT_EQ(app.Caption("OpenRules"), "RULES");

    ASSERT_TRUE(app.Tap("languageButtonImg"));
    EXPECT_EQ(app.Texts("SOUND").back(), "nextPreviousPressed");
    // The switch has to reach both the live flag and the stored string: the flag alone would not
    // carry the choice into the next launch.
    EXPECT_FALSE(app.engine.FindObject<PrefsManager>()->english);
    EXPECT_EQ(app.engine.Store().GetString("English"), "false");
    EXPECT_EQ(panel->languageButtonImg->Picture(), "lang_BM");
    EXPECT_EQ(panel->header->Get(), "PILIHAN");
    EXPECT_EQ(app.Caption("OpenRules"), "PERATURAN");

    ASSERT_TRUE(app.Tap("languageButtonImg"));
    EXPECT_TRUE(app.engine.FindObject<PrefsManager>()->english);
    EXPECT_EQ(panel->languageButtonImg->Picture(), "lang_Eng");
    EXPECT_EQ(panel->header->Get(), "OPTIONS");
    EXPECT_TRUE(app.Texts("WARN").empty());
}

// The button is not tapped here, so the Malay texts must come from opening the panel with "false"
// stored and not from a switch.
TEST(InfoPanelTest, OpensInTheLanguageInForce) {
    PanelLaunch app("false");
    EXPECT_EQ(app.Panel()->languageButtonImg->Picture(), "lang_BM");
    EXPECT_EQ(app.Panel()->header->Get(), "PILIHAN");
    EXPECT_EQ(app.Caption("OpenFAQ"), "SOALAN & JAWAPAN");
}

TEST(InfoPanelTest, ExitButtonPlaysCloseAndThePanelGoes1point1SecondsLater) {
    PanelLaunch app;
    SceneLoader* scene = app.engine.FindObject<SceneLoader>();
    // The entrance's own cover is down by now, so the one found here goes with the open panel.
    EXPECT_TRUE(scene->screenCover->ActiveSelf());
    ASSERT_TRUE(app.Tap("exitButton"));
    // Both later checks count from this moment: the panel is still there after 1.0 s and gone
    // after 1.15 s, which brackets the 1.1 s and leaves 0.05 s for frame steps.
    const double closed = app.Now();
    kt::Element* root = app.Ui()->infoPanel.get();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Get<kt::Animator>()->Current(), "Close");
    EXPECT_GT(root->Get<kt::Animator>()->ClipLength("Close"), 0.0f);
    // The cover drops with the tap itself, about a second before the panel goes.
    EXPECT_FALSE(scene->screenCover->ActiveSelf());
    app.AdvanceTo(closed + 1.0);
    EXPECT_TRUE(app.Ui()->infoPanel);
    EXPECT_FALSE(app.Find("exitButton"));  // nothing left to tap while it goes
    app.AdvanceTo(closed + 1.15);
    EXPECT_FALSE(app.Ui()->infoPanel);
    EXPECT_EQ(app.engine.FindObject<InfoPanel>(), nullptr);
}

TEST(InfoPanelTest, LinkButtonsAreTheConfiguredLinksAndOpenTheirAddresses) {
    // The override comes before the launch so that the app starts with these links, and as a local
    // it lasts until the test ends.
    SettingsOverride settings(R"json({"links":[
        {"name":"Maker","label":"The maker","labelBM":"Pembuat","url":"https://example.org/maker"},
        {"name":"Script","label":"Script","url":"javascript:alert(1)"},
        {"name":"Nowhere","label":"Nowhere","url":""},
        {"label":"Club","url":"http://example.org/club"}]})json");
    PanelLaunch app;
    // Two of the four entries yield no button. The two that do have an https and an http address.
    EXPECT_FALSE(app.Find("Script", false));
    EXPECT_FALSE(app.Find("Nowhere", false));
    EXPECT_EQ(app.Caption("Maker"), "The maker");
    // An entry without a name gets a made-up one. The number is not its place in the array, where
    // it stands fourth.
    EXPECT_EQ(app.Caption("Link1"), "Club");
    ASSERT_TRUE(app.Tap("Maker"));
    ASSERT_TRUE(app.Tap("Link1"));
    EXPECT_EQ(app.Texts("OPEN"), (std::vector<std::string>{"https://example.org/maker", "http://example.org/club"}));
    ASSERT_TRUE(app.Tap("languageButtonImg"));
    EXPECT_EQ(app.Caption("Maker"), "Pembuat");
    // Club has no labelBM, so its plain label stays in Malay too, while Maker changes to
    // "Pembuat".
    EXPECT_EQ(app.Caption("Link1"), "Club");
}

TEST(InfoPanelTest, WithTheShippedSettingsThePanelOffersNoLinks) {
    PanelLaunch app;
    kt::Element* card = app.Find("Card");
    ASSERT_TRUE(card);
    // The set is an upper bound: a button on the card outside it fails the test, but one of these
    // seven missing from the card does not.
    const std::set<std::string> panelButtons = {"exitButton", "languageButtonImg", "ActivateScreenWizard", "OpenRules",
                                                "OpenFAQ",    "SwitchSound",       "SwitchShortAnimations"};
    for (int i = 0; i < card->ChildCount(); ++i) {
        kt::Element* child = card->Child(i);
        // Children without a Button, such as plain texts, are passed over; a failure prints the
        // name of the extra button.
        if (child->Get<kt::Button>()) {
            EXPECT_TRUE(panelButtons.count(child->name)) << child->name;
        }
    }
    EXPECT_FALSE(app.Find("Rule1", false));
}

TEST(InfoPanelTest, HelpButtonsPlayTheCueAndRulesAndAnswersOpenACopyPerPress) {
    PanelLaunch app;
    SceneLoader* scene = app.engine.FindObject<SceneLoader>();

    ASSERT_TRUE(app.Tap("OpenRules"));
    EXPECT_EQ(app.Texts("SOUND").back(), "nextPreviousPressed");
    kt::Element* first = app.Ui()->rules.get();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Parent(), scene->multiOverlay.get());
    EXPECT_TRUE(first->Get<Rules>());
    // Called directly because the first copy lies over the panel and would keep a tap from
    // reaching the button.
    app.Panel()->OpenRules();
    kt::Element* second = app.Ui()->rules.get();
    ASSERT_TRUE(second);
    // The UI manager's reference has moved on to the newer copy, so the older one can be reached
    // only through the pointer kept in first.
    EXPECT_NE(second, first);
    // The rules lie over OPTIONS until they close, the latest copy first.
    EXPECT_FALSE(app.Tap("OpenFAQ"));
    // Both copies have a child named Exit, so each is tapped through its own parent instead of by
    // name.
    ASSERT_TRUE(app.Tap(second->FindChild("Exit")));
    app.Advance(0.1);
    ASSERT_TRUE(app.Tap(first->FindChild("Exit")));
    app.Advance(0.1);
    EXPECT_FALSE(app.Ui()->rules);

    ASSERT_TRUE(app.Tap("OpenFAQ"));
    EXPECT_EQ(app.Texts("SOUND").back(), "nextPreviousPressed");
    ASSERT_TRUE(app.Ui()->FAQ);
    EXPECT_EQ(app.Ui()->FAQ->Parent(), scene->multiOverlay.get());
    EXPECT_TRUE(app.Ui()->FAQ->Get<FAQ>());
    ASSERT_TRUE(app.Tap("CloseFAQ"));
    app.Advance(0.1);

    // Earlier taps played the same cue, so its name at the end of the record proves nothing new;
    // the count has to grow by exactly one as well.
    const size_t sounds = app.Texts("SOUND").size();
    ASSERT_TRUE(app.Tap("ActivateScreenWizard"));
    EXPECT_EQ(app.Texts("SOUND").size(), sounds + 1);
    EXPECT_EQ(app.Texts("SOUND").back(), "nextPreviousPressed");
}

// A screen tutorial is shown on the screen below the panel; over the mode
// selection it could not be, so OPTIONS opened there offers none, and its
// other rows close up inside the card. On Selection alone the row is there.
TEST(InfoPanelTest, OverTheModeSelectionThePanelOffersNoScreenTutorial) {
    for (bool overModeSelection : {false, true}) {
        SCOPED_TRACE(overModeSelection ? "over the mode selection" : "on Selection");
        ModeSelection app;
        // The harness starts with the mode selection open; the back key closes it, and 0.7 s later
        // it must be gone for the plain Selection case.
        if (!overModeSelection) {
            app.Back();
            app.Advance(0.7);
            ASSERT_FALSE(app.Ui()->modeSelect);
        }
        app.Advance(0.6);
        ASSERT_TRUE(app.Tap("OpenInfo"));
        app.Advance(0.5);
        EXPECT_EQ(app.Find("ActivateScreenWizard") != nullptr, !overModeSelection);
        const kt::Rect card = app.Find("Card")->WorldRect();
        const kt::Rect header = app.Find("header")->WorldRect();
        // Carries the lower edge of the element above from row to row, with y growing downwards. A
        // row at y 300 that is 80 high makes the next one start below 380.
        float lastBottom = header.y + header.h;
        for (const char* row : {"OpenRules", "OpenFAQ", "SwitchSound", "SwitchShortAnimations"}) {
            const kt::Rect r = app.Find(row)->WorldRect();
            EXPECT_GT(r.y, lastBottom) << row << " below what comes before it";
            EXPECT_LT(r.y + r.h, card.y + card.h) << row << " inside the card";
            lastBottom = r.y + r.h;
        }
        // Without the tutorial row the others must move up and the card must fit them, so the
        // space under the last row is bounded in both cases.
        EXPECT_LT(card.y + card.h - lastBottom, 200) << "no gap left at the card's foot";
    }
}

// A switch from the panel writes every text on show again at once: the
// panel's own, and those of the screen behind it, whoever wrote them.
TEST(InfoPanelTest, ASwitchOverTheGameScreenRewritesEveryTextOnShow) {
    AppHarness game(AppHarness::OnGame());
    game.Advance(10);
    // Starts a calculation, which puts the reminder banner and its condition text on the screen
    // behind the panel.
    ASSERT_TRUE(game.Tap("mortgageButton"));
    game.Scene()->OpenInfo();
    game.Advance(0.5);
    // Gives "(none)" for a missing element or text, so that a case fails with a readable mismatch
    // instead of a null access.
    auto label = [&game](const char* name) {
        kt::Element* e = game.Find(name);
        kt::Text* text = e ? e->GetInChildren<kt::Text>() : nullptr;
        return text ? text->Get() : std::string("(none)");
    };
    struct Case {
        const char* element;
        const char* eng;
        const char* bm;
    };
    const Case cases[] = {
        {"header", "OPTIONS", "PILIHAN"},
        {"LanguageLabel", "LANGUAGE (TAP TO CHANGE)", "BAHASA (TEKAN UNTUK TUKAR)"},
        {"OpenRules", "RULES", "PERATURAN"},
        {"SwitchSound", "SOUND: ON", "BUNYI: HIDUP"},
        {"State", "OFF", "MATI"},
        {"collectText", "Collect", "Memungut"},
        {"calcCondText", "STABLE !", "STABIL !"},
    };
    for (const Case& c : cases) EXPECT_EQ(label(c.element), c.eng) << c.element;
    // The same banner element is read before and after the switch, so its texts have to be
    // rewritten in place.
    kt::Element* banner = game.Scene()->calcReminder.get();
    EXPECT_EQ(banner->Child(0)->Get<kt::Text>()->Get(), "MORTGAGE\nCALCULATOR");

    ASSERT_TRUE(game.Tap("languageButtonImg"));
    for (const Case& c : cases) EXPECT_EQ(label(c.element), c.bm) << c.element;
    EXPECT_EQ(banner->Child(0)->Get<kt::Text>()->Get(), "KALKULATOR\nGADAIAN");
    EXPECT_EQ(banner->Child(1)->Get<kt::Text>()->Get(), "Pilih transaksi anda");
    EXPECT_TRUE(game.Texts("WARN").empty());
}
