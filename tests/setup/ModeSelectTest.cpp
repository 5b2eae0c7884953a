/*
 * Follows the mode panel from the player count to the game: its labels in both languages, the
 * timing of its page turns, the token layouts, the summary pages, and closing it part-way. The
 * tests drive the ModeSelection harness, which taps buttons by name and advances the clock, and
 * then look at the active pages, the recorded sounds and logs, and the values left in the
 * preferences. Steps build on one another: a count opens the mode page, quick play opens the
 * reminder, and the next button starts the token reveal.
 */
#include "screens/setup/ModeSelect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/kit/PrefabManager.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/setup/FastGame.h"
#include "screens/shell/SceneLoader.h"
#include "screens/shell/UIManager.h"
#include "screens/xcards/ActionCard.h"
#include "support/ModeSelection.h"

namespace {

// Looking one frame before and one frame after a due time brackets a delay without asking for the
// exact frame.
constexpr double kFrame = 1.0 / 60;

struct LanguageCase {
    bool english;
    const char* name;
};
const LanguageCase kLanguages[] = {{true, "English"}, {false, "BM"}};

std::string Text(const kt::Text* label) { return label ? label->Get() : "<no label>"; }

// An element switched on under a hidden parent does not count as shown, and a reference whose
// element is gone gives false.
bool Shown(const kt::Ref<kt::Element>& e) { return e && e->ActiveInHierarchy(); }

}  // namespace

TEST(ModeSelectTest, PanelWritesEveryLabelInTheLanguageInForce) {
    struct Expected {
        bool english;
        std::vector<std::string> texts;  // normal, quick, count, ready, collect, turn 1, turn 2, houses, immunity
    };
    const Expected cases[] = {
        {true,
         {"NORMAL PLAY", "QUICK PLAY", "SELECT NUMBER OF PLAYERS", "Be sure all players are ready!", "COLLECT", "Please determine",
          "each player's turn now",
          "Each player has the choice to buy a maximum of 2\nhouses according to the value on the\nboard / title deed the player "
          "owns",
          "<color=\"#EE2732\"><size=23>IMMUNITY ROUND</size></color>\nEach player DOES NOT get privileges nor penalties\nduring "
          "the first full circle around the board until\nplayer passes the 'START' space"}},
        {false,
         {"MAIN BIASA", "MAIN PANTAS", "PILIH BILANGAN PEMAIN", "Pastikan semua pemain bersedia!", "KUMPUL", "Sila tentukan",
          "giliran setiap pemain",
          "Setiap pemain mempunyai pilihan untuk membeli maksimum 2 buah rumah mengikut nilai di papan permainan / kad "
          "'SURAT HAKMILIK' yang dimilikinya",
          "<color=\"#EE2732\"><size=23>Pusingan Immuniti</size></color>\nSetiap pemain TIDAK akan mendapat apa-apa\nfaedah "
          "atau penalti untuk pusingan\npertama sehingga dia melalui petak 'MULA'"}},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.english ? "English" : "BM");
        ModeSelection app(c.english);
        ModeSelect* mode = app.Mode();
        ASSERT_TRUE(mode);
        // Labels are matched with the expected texts by position, so this list must keep the order
        // given in the comment at `texts`.
        const std::vector<kt::Text*> labels = {mode->normalPlayText,    mode->quickPlayText,    mode->selectPlayerText,
                                               mode->finalReminderText, mode->collectText,      mode->turnReminderText1,
                                               mode->turnReminderTurnText2, mode->houseText,    mode->immunityText};
        for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(Text(labels[i]), c.texts[i]) << "label " << i;
        // A fresh panel starts without token colours; the list fills up as players choose.
        EXPECT_TRUE(app.Ui()->tokenColors.empty());
        EXPECT_TRUE(app.Find("screenCover"));
    }
}

TEST(ModeSelectTest, ReminderNamesTheCashOfTheCountAndLeavesItsRunsOfBlanks) {
    for (const LanguageCase& lang : kLanguages) {
        for (int players = 2; players <= 6; ++players) {
            SCOPED_TRACE(std::string(lang.name) + ", " + std::to_string(players) + " players");
            ModeSelection app(lang.english);
            ASSERT_TRUE(app.ChooseCount(players));
            ModeSelect* mode = app.Mode();
            // Each language has its own label; the one not in force keeps an empty text and its
            // parent is switched off.
            kt::Text* shown = lang.english ? mode->reminderEngText : mode->reminderBMText;
            kt::Text* other = lang.english ? mode->reminderBMText : mode->reminderEngText;
            EXPECT_TRUE(shown->element->Parent()->ActiveSelf());
            EXPECT_FALSE(other->element->Parent()->ActiveSelf());
            EXPECT_EQ(other->Get(), "");
            const std::string amount = players < 5 ? "15,000" : "10,000";
            const std::string& text = shown->Get();
            if (lang.english) {
                // The lengths of the blank runs are fixed, 18 and 14 here and 20 and 15 in BM, so
                // a text tidied to single blanks fails.
                EXPECT_NE(text.find("\na few" + std::string(18, ' ') + "& some" + std::string(14, ' ') + "\n"), std::string::npos);
                EXPECT_NE(text.find("that totals RM<color=green><size=90>" + amount + "</size></color> in value\ndetermined by the app"),
                          std::string::npos)
                    << text;
            } else {
                EXPECT_NE(text.find("\nbeberapa" + std::string(20, ' ') + "& sejumlah" + std::string(15, ' ') + "\n"),
                          std::string::npos);
                EXPECT_NE(text.find("yang bernilai RM<color=green><size=80>" + amount + "</size></color>\nditentukan dalam aplikasi"),
                          std::string::npos)
                    << text;
            }
            // The screen must show the very text the static function gives for this language and
            // count, so the two cannot drift apart.
            EXPECT_EQ(text, ModeSelect::ReminderText(lang.english ? Language::Eng : Language::BM, players));
        }
    }
}

TEST(ModeSelectTest, CountClosesItsPageAndOpensTheModePageAfterItsDelay) {
    struct Case {
        int players;
        double delay;
    };
    // The delay depends on the count: with 4 players page 1 goes at 2.2 s and page 2 comes at 2.7
    // s, with 6 players at 3.2 s and 3.7 s.
    const Case cases[] = {{2, 3.1}, {3, 3.1}, {4, 2.2}, {5, 3.1}, {6, 3.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + " players");
        ModeSelection app;
        app.Advance(0.6);
        const size_t sounds = app.Texts("SOUND").size();
        const double pressed = app.Now();
        ASSERT_TRUE(app.Tap(std::to_string(c.players)));
        EXPECT_EQ(app.Texts("SOUND").size(), sounds + 1);
        EXPECT_EQ(app.Prefs()->playerNum, c.players);
        EXPECT_EQ(app.Scene()->playerNum, c.players);
        kt::Animator* closing = app.Page(1)->Get<kt::Animator>();
        EXPECT_EQ(closing->Current(), "Close" + std::to_string(c.players));
        // The closing clip has to fit into the delay, or the page would be switched off before the
        // clip ends.
        EXPECT_LE(closing->ClipLength(closing->Current()), c.delay);
        EXPECT_TRUE(app.Find("playerNumCover"));

        // A second count in the same panel changes nothing.
        EXPECT_FALSE(app.Tap(std::to_string(c.players == 2 ? 3 : 2))) << "under the count's cover";
        // Calling the handler directly goes round the cover, which shows that the handler itself
        // refuses a second count.
        app.Mode()->PlayerPressed(c.players == 2 ? 3 : 2);
        EXPECT_EQ(app.Prefs()->playerNum, c.players);
        EXPECT_EQ(app.Texts("SOUND").size(), sounds + 1);

        app.AdvanceTo(pressed + c.delay - kFrame);
        EXPECT_TRUE(app.Page(1)->ActiveSelf());
        app.AdvanceTo(pressed + c.delay + kFrame);
        EXPECT_FALSE(app.Page(1)->ActiveSelf());
        // For half a second neither page is active, so code that looks for an open page in between
        // finds none.
        EXPECT_FALSE(app.Page(2)->ActiveSelf());
        app.AdvanceTo(pressed + c.delay + 0.5 - kFrame);
        EXPECT_FALSE(app.Page(2)->ActiveSelf());
        app.AdvanceTo(pressed + c.delay + 0.5 + kFrame);
        EXPECT_TRUE(app.Page(2)->ActiveSelf());
    }
}

TEST(ModeSelectTest, EveryLayoutHoldsTheSixClassicTokensOnePerSlotWhateverTheEdition) {
    const char* editions[] = {"Classic", "Grand", "Pocket", "Seaside", "Metro", "Isle"};
    std::set<std::string> layoutsSeen;
    // Tries seeds until five different layouts have turned up, 40 at most, and varies edition and
    // count along with the seed: seed 7 plays "Grand" with 4 players.
    for (uint64_t seed = 1; seed <= 40 && layoutsSeen.size() < 5; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ModeSelection app(true, seed, editions[seed % 6]);
        ASSERT_TRUE(app.ChooseCount(2 + static_cast<int>(seed % 5)));
        ModeSelect* mode = app.Mode();
        kt::Element* layout = mode->chosingParent->Child(0);
        ASSERT_TRUE(layout);
        layoutsSeen.insert(layout->templateName);
        // Six token slots and, at index 6, the header label.
        ASSERT_EQ(layout->ChildCount(), 7);
        std::multiset<std::string> pictures;
        for (int slot = 0; slot < 6; ++slot) {
            kt::Element* s = layout->Child(slot);
            EXPECT_FALSE(s->ActiveSelf()) << "slots wait for the reveal";
            ASSERT_EQ(s->ChildCount(), 1) << "slot " << slot;
            pictures.insert(s->Child(0)->Get<kt::Image>()->Picture());
        }
        const auto& classic = app.Prefabs()->classicTokens;
        // A multiset ignores which token lies in which slot but still notices one that appears
        // twice or is lacking.
        EXPECT_EQ(pictures, std::multiset<std::string>(classic.begin(), classic.end()));
        EXPECT_EQ(layout->Child(6)->Get<kt::Text>(), mode->selectTokenText);
        EXPECT_EQ(Text(mode->selectTokenText), "PLAYER 1 PLEASE\nSELECT\nYOUR TOKEN");
        EXPECT_EQ(mode->chosingParent->FindChild("Cover")->SiblingIndex(), 1) << "the cover lies over the layout";
    }
    // Fails if the seeds ran out before five layouts were seen.
    EXPECT_EQ(layoutsSeen.size(), 5u);
}

TEST(ModeSelectTest, RevealShowsASlotEveryFifthOfASecondAndTokensTakeTapsAfterTheHint) {
    ModeSelection app;
    ASSERT_TRUE(app.ChooseCount(3));
    ModeSelect* mode = app.Mode();
    ASSERT_TRUE(app.Tap("QuickPlay"));
    EXPECT_TRUE(Shown(mode->nextButton));
    // The reveal is timed from the tap that follows, so the moment is noted before it.
    const double next = app.Now();
    ASSERT_TRUE(app.Tap("nextButton"));
    EXPECT_FALSE(Shown(mode->nextButton));
    EXPECT_FALSE(Shown(mode->reminderTextParent));
    EXPECT_TRUE(mode->selectTokenText->element->ActiveInHierarchy());
    kt::Element* layout = mode->chosingParent->Child(0);
    // Slot 0 comes at 0.2 s and slot 5 at 1.2 s. The hint follows at 1.6 s and leaves at 6.1 s,
    // when the tokens also begin to take taps.
    for (int slot = 0; slot < 6; ++slot) {
        app.AdvanceTo(next + 0.2 * (slot + 1) - kFrame);
        EXPECT_FALSE(layout->Child(slot)->ActiveSelf()) << "slot " << slot;
        app.AdvanceTo(next + 0.2 * (slot + 1) + kFrame);
        EXPECT_TRUE(layout->Child(slot)->ActiveSelf()) << "slot " << slot;
    }
    app.AdvanceTo(next + 1.6 - kFrame);
    EXPECT_FALSE(Shown(mode->reminder));
    app.AdvanceTo(next + 1.6 + kFrame);
    EXPECT_TRUE(Shown(mode->reminder));

    app.AdvanceTo(next + 6.1 - 2 * kFrame);
    EXPECT_TRUE(app.PickToken().empty()) << "the cover still lies over the tokens";
    // The blocked attempt must leave no trace in the deal.
    EXPECT_EQ(app.Deal()->cardsOpened, 0);
    app.AdvanceTo(next + 6.1 + kFrame);
    EXPECT_FALSE(Shown(mode->reminder));
    EXPECT_FALSE(app.PickToken().empty());
    EXPECT_EQ(app.Deal()->cardsOpened, 1);
}

TEST(ModeSelectTest, HeaderCountsUpAndEachPlayerSeesOnlyTheTokensLeft) {
    for (const LanguageCase& lang : kLanguages) {
        SCOPED_TRACE(lang.name);
        ModeSelection app(lang.english);
        ASSERT_TRUE(app.ChooseCount(3));
        ASSERT_TRUE(app.ToTokenChoice());
        ModeSelect* mode = app.Mode();
        for (int player = 1; player <= 3; ++player) {
            // The header is read before the pick, as it names the player whose turn it is.
            EXPECT_EQ(Text(mode->selectTokenText), ModeSelect::HeaderText(lang.english ? Language::Eng : Language::BM, player));
            const std::string picked = app.PickToken();
            ASSERT_FALSE(picked.empty());
            EXPECT_FALSE(Shown(mode->reminderParent));
            ASSERT_TRUE(app.Tap("nextPlayerButton"));
            // After the last player the button leads to the summary, so there is no further token
            // choice to look at.
            if (player == 3) break;
            EXPECT_TRUE(Shown(mode->reminderParent));
            EXPECT_FALSE(Shown(mode->nextButton)) << "the reminder stays behind";
            int left = 0;
            // Counts the tokens that can still be found by name: 5 after the first player, 4 after
            // the second.
            for (int i = 0; i < 6; ++i) left += app.Find("Token" + std::to_string(i)) != nullptr;
            EXPECT_EQ(left, 6 - player);
        }
        EXPECT_EQ(ModeSelect::HeaderText(lang.english ? Language::Eng : Language::BM, 2),
                  lang.english ? "PLAYER 2 PLEASE\nSELECT\nYOUR TOKEN" : "PEMAIN 2 SILA\nPILIH\nTOKEN ANDA");
    }
}

TEST(ModeSelectTest, SummaryPagesWalkBothWaysAndPlayReachesTheIntroThenGame) {
    ModeSelection app;
    ASSERT_TRUE(app.ChooseCount(2));
    ASSERT_TRUE(app.ToTokenChoice());
    ASSERT_TRUE(app.DealEveryone());
    ModeSelect* mode = app.Mode();
    ASSERT_TRUE(Shown(mode->finalCheckParent));
    struct Step {
        const char* button;
        const kt::Ref<kt::Element>* shown;
    };
    // The steps depend on their order, as a button can be tapped just on the page that the step
    // before has opened. `shown` points at the panel's own field, so the check below compares
    // addresses and expects one page on and the other two off.
    const Step steps[] = {{"ToHouse", &mode->buildHouseParent},     {"FromHouse", &mode->finalCheckParent},
                          {"ToHouse", &mode->buildHouseParent},     {"ToImmunity", &mode->immunityParent},
                          {"FromImmunity", &mode->buildHouseParent}, {"ToImmunity", &mode->immunityParent}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        const size_t sounds = app.SoundTimes("nextPreviousPressed").size();
        ASSERT_TRUE(app.Tap(step.button));
        EXPECT_EQ(app.SoundTimes("nextPreviousPressed").size(), sounds + 1);
        for (const auto* page : {&mode->finalCheckParent, &mode->buildHouseParent, &mode->immunityParent})
            EXPECT_EQ(Shown(*page), page == step.shown);
    }
    const double play = app.Now();
    ASSERT_TRUE(app.Tap("PlayPressed"));
    EXPECT_EQ(app.Texts("SOUND").back(), "playButton");
    ASSERT_TRUE(app.RunUntilScreen("Animation", 1));
    // The time may be off by one frame, since a screen opens in step with the frames; the 1e-6
    // takes up rounding.
    EXPECT_NEAR(app.OpenedAt("Animation") - play, 0.5, kFrame + 1e-6);
    EXPECT_TRUE(app.RunUntilScreen("Game", 30));
    EXPECT_EQ(app.Prefs()->playerNum, 2);
    EXPECT_EQ(app.Ui()->tokenColors.size(), 2u) << "the token colours outlive the panel";
}

TEST(ModeSelectTest, NormalPlayGoesToTheIntroWithTheCountKept) {
    ModeSelection app(true, 1, "Pocket");
    ASSERT_TRUE(app.ChooseCount(5));
    const double tapped = app.Now();
    ASSERT_TRUE(app.Tap("NormalPlay"));
    EXPECT_EQ(app.Texts("SOUND").back(), "nextPreviousPressed");
    ASSERT_TRUE(app.RunUntilScreen("Animation", 1));
    EXPECT_NEAR(app.OpenedAt("Animation") - tapped, 0.5, kFrame + 1e-6);
    // "Pocket" is edition 2, and the choice must survive the change of screens.
    EXPECT_EQ(app.Prefs()->kotaranVersion, 2);
    ASSERT_TRUE(app.RunUntilScreen("Game", 30));
    EXPECT_EQ(app.Prefs()->playerNum, 5);
    // Normal play skips the token choice, so no colours are collected.
    EXPECT_TRUE(app.Ui()->tokenColors.empty());
}

// The count is taken once per panel: backing out of one (the back key closes
// OPTIONS over it, then it) leaves the next panel's buttons working, and the
// first panel's page turn never reaches the second.
TEST(ModeSelectTest, APanelClosedByTheBackKeyLeavesTheNextOneTakingACount) {
    ModeSelection app;
    app.Advance(0.6);
    ASSERT_TRUE(app.Tap("3"));
    const double counted = app.Now();
    // Held as a reference, so the test can tell when the element is gone.
    kt::Ref<kt::Element> first = app.Panel();
    app.Scene()->OpenInfo();
    ASSERT_TRUE(app.Ui()->infoPanel);
    // The first back closes what lies on top, so the panel under OPTIONS is still there after 1.2
    // s; the second one closes the panel itself.
    app.Back();
    app.Advance(1.2);  // OPTIONS closes first
    EXPECT_TRUE(first);
    app.Back();
    app.Advance(0.7);
    EXPECT_FALSE(first) << "gone 0.6 s after the back key";
    ASSERT_TRUE(app.Tap("Grand"));
    ASSERT_TRUE(app.Panel());
    EXPECT_TRUE(app.Ui()->tokenColors.empty());

    // The first panel would have opened its page 2 at 3.6 s after its count. It was closed before
    // that, and the clock is run past the moment to show that the pending page turn went with it.
    app.AdvanceTo(counted + 3.1 + 0.5 + kFrame);
    EXPECT_TRUE(app.Page(1)->ActiveSelf()) << "the first count turns no page of the second panel";
    EXPECT_FALSE(app.Page(2)->ActiveSelf());
    ASSERT_TRUE(app.Tap("5"));
    EXPECT_EQ(app.Prefs()->playerNum, 5);
    EXPECT_EQ(app.Deal()->eachPlayerCard, 3);
    EXPECT_EQ(app.Prefs()->kotaranVersion, 1);
}

TEST(ModeSelectTest, FiveOrSixPlayersShortenTheXCardGaps) {
    const std::string gapLine = "Invoked at StartCountdown with ";
    struct Case {
        int players;
        float minGap, maxGap;
    };
    // The ranges overlap between 180 and 240, so a gap inside its limits does not prove that the
    // shorter range was used. That is why the smallest gap of four seeds must also lie below 180
    // for 5 and 6 players.
    const Case cases[] = {{4, 180, 300}, {5, 120, 240}, {6, 120, 240}};
    for (const Case& c : cases) {
        float shortest = 1e9f;
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(std::to_string(c.players) + " players, seed " + std::to_string(seed));
            AppHarness app({.stored = {kTutorialDone}, .seed = seed});
            app.PassLogo();
            app.Advance(13.3);
            ASSERT_TRUE(app.ChooseNormalPlay("Classic", c.players));
            ASSERT_TRUE(app.RunUntilScreen("Game", 20));
            ASSERT_TRUE(app.RunUntil([&] { return !app.Logs(gapLine).empty(); }, 310));
            // The gap is the number that follows the prefix in the log line, so a change in that
            // wording breaks the test.
            const float gap = std::stof(app.Logs(gapLine).front().substr(gapLine.size()));
            EXPECT_GE(gap, c.minGap);
            EXPECT_LE(gap, c.maxGap);
            shortest = std::min(shortest, gap);
        }
        if (c.players >= 5) {
            EXPECT_LT(shortest, 180) << c.players << " players";
        }
    }
}

// The panel's close button does on every page what the back key does: the
// panel plays "Close" and goes 0.6 s later, the editions are free again, and
// nothing it had set in motion reaches the next panel.
TEST(ModeSelectTest, TheCloseButtonOnEveryPageClosesThePanelAsTheBackKeyDoes) {
    struct Page {
        const char* name;
        // A plain function pointer, so the lambdas below can capture nothing. Where a step gives
        // no truth value, the comma operator supplies `true`.
        bool (*reach)(ModeSelection&);
    };
    const Page pages[] = {
        {"count", [](ModeSelection& app) { return app.Advance(0.6), true; }},
        {"mode", [](ModeSelection& app) { return app.ChooseCount(4); }},
        {"quick-play reminder", [](ModeSelection& app) { return app.ChooseCount(4) && app.Tap("QuickPlay"); }},
        {"token reveal",
         [](ModeSelection& app) { return app.ChooseCount(4) && app.Tap("QuickPlay") && app.Tap("nextButton") && (app.Advance(0.5), true); }},
        {"token choice", [](ModeSelection& app) { return app.ChooseCount(4) && app.ToTokenChoice(); }},
        {"a hand", [](ModeSelection& app) { return app.ChooseCount(4) && app.ToTokenChoice() && !app.PickToken().empty(); }},
        {"summary", [](ModeSelection& app) { return app.ChooseCount(2) && app.ToTokenChoice() && app.DealEveryone(); }},
        {"houses",
         [](ModeSelection& app) { return app.ChooseCount(2) && app.ToTokenChoice() && app.DealEveryone() && app.Tap("ToHouse"); }},
        {"immunity",
         [](ModeSelection& app) {
             return app.ChooseCount(2) && app.ToTokenChoice() && app.DealEveryone() && app.Tap("ToHouse") && app.Tap("ToImmunity");
         }},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.name);
        // Each page gets a new app, since the walk to it starts again at the count.
        ModeSelection app;
        ASSERT_TRUE(page.reach(app));
        kt::Ref<kt::Element> panel = app.Panel();
        kt::Element* close = app.Find("CloseModeSelect");
        ASSERT_TRUE(close) << "on show";
        EXPECT_LT(close->WorldRect().Center().x, 621.0f) << "at the top left";
        EXPECT_LT(close->WorldRect().Center().y, 300.0f);
        const size_t sounds = app.SoundTimes("nextPreviousPressed").size();
        ASSERT_TRUE(app.Tap(close));
        EXPECT_EQ(app.SoundTimes("nextPreviousPressed").size(), sounds + 1);
        EXPECT_EQ(panel->Get<kt::Animator>()->Current(), "Close");
        // The result of this tap is not looked at: whether it lands or not, what matters is that
        // no second sound is played.
        app.Tap("CloseModeSelect");
        EXPECT_EQ(app.SoundTimes("nextPreviousPressed").size(), sounds + 1) << "a closing panel takes no second close";
        // Still there after 0.55 s and gone after 0.65 s, which brackets the 0.6 s that closing
        // takes.
        app.Advance(0.55);
        EXPECT_TRUE(panel);
        app.Advance(0.1);
        EXPECT_FALSE(panel);
        EXPECT_FALSE(app.Ui()->modeSelect);
        EXPECT_FALSE(app.Find("screenCover"));
        EXPECT_EQ(app.engine.ScreenName(), "Selection");
        // Ten seconds outlast the panel's own delays tested above, the longest being the 6.1 s of
        // the token reveal, so a step left running would show.
        app.Advance(10);
        EXPECT_EQ(app.engine.ScreenName(), "Selection") << "nothing of the panel goes on";
        ASSERT_TRUE(app.Tap("Grand"));
        ASSERT_TRUE(app.Panel());
        app.Advance(0.6);
        // A panel takes one count, so this also shows that a count made in the closed panel did
        // not carry over.
        ASSERT_TRUE(app.Tap("3")) << "the next panel takes a count";
    }
}
