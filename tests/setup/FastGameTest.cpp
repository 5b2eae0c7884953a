/*
 * Checks the quick-play deal: the wording of a cash line, which lands the players receive, and the
 * step from the last hand to the summary. Apart from the cash-line test, the tests drive the whole
 * panel in a fixed order: choose a count, go to the token choice, then pick a token and tap
 * nextPlayerButton for one player after another. The cards are drawn when the count is chosen,
 * while a hand and its cash line are looked at once its player has picked a token.
 */
#include "screens/setup/FastGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/kit/EditionCatalog.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/setup/ModeSelect.h"
#include "screens/shell/UIManager.h"
#include "support/ModeSelection.h"

namespace {

constexpr double kFrame = 1.0 / 60;

std::string TextOf(kt::Element* e, const std::string& name) {
    kt::Element* found = e ? e->FindDeep(name) : nullptr;
    kt::Text* label = found ? found->Get<kt::Text>() : nullptr;
    return label ? label->Get() : "<none>";
}

}  // namespace

TEST(FastGameTest, CashLineGroupsEveryThreeDigitsAndSignsANegativeBalance) {
    struct Case {
        int64_t balance;
        const char* line;
    };
    // The sign stands before RM and zero counts as positive. INT_MIN is there because its
    // negation, 2147483648, does not fit a 32-bit int.
    const Case cases[] = {
        {15000, "+ RM 15,000"}, {10000, "+ RM 10,000"}, {7850, "+ RM 7,850"}, {1000, "+ RM 1,000"},
        {999, "+ RM 999"},      {0, "+ RM 0"},          {1234567, "+ RM 1,234,567"},
        {-50, "- RM 50"},       {-1234, "- RM 1,234"},  {INT_MIN, "- RM 2,147,483,648"},
    };
    for (const Case& c : cases) EXPECT_EQ(FastGame::CashLine(c.balance), c.line) << c.balance;
}

// The deal of every count: k cards each from the 22 ordinary lands, none
// twice, handed out in drawing order; each hand shows its cards and a cash
// line that brings cash and printed prices to the same total.
TEST(FastGameTest, DealHandsOutDistinctLandsInDrawingOrderAndEvensTheTotals) {
    for (int players = 2; players <= 6; ++players) {
        SCOPED_TRACE(std::to_string(players) + " players");
        ModeSelection app(true, 3 + players, "Metro");
        app.Advance(0.6);
        // The deal is the first thing the count draws.
        kt::RandomSource replay = app.engine.Random();
        // `replay` was copied before this call and after the wait, so it starts from the same
        // state as the deal; a draw in between would shift the cards that follow.
        ASSERT_TRUE(app.ChooseCount(players));
        FastGame* deal = app.Deal();
        const int k = players < 5 ? 4 : 3;
        ASSERT_EQ(deal->eachPlayerCard, k);
        std::vector<int> draws;
        // Repeats the deal's drawing: numbers 0 to 21, with a land already drawn passed over. A
        // number passed over still uses up a draw.
        while (static_cast<int>(draws.size()) < players * k) {
            const int b = replay.Range(0, 22);
            if (std::find(draws.begin(), draws.end(), b) == draws.end()) draws.push_back(b);
        }
        std::set<int> dealt;
        for (int p = 0; p < FastGame::kMaxPlayers; ++p)
            for (int j = 0; j < FastGame::kMaxCards; ++j) {
                const int card = deal->finalCardList[p][j];
                // Slots beyond the count or the hand stay 0, which is also a valid land, so code
                // reading the list must go by the counts and not by the value.
                if (p >= players || j >= k) {
                    EXPECT_EQ(card, 0) << p << "," << j;
                    continue;
                }
                // Players get consecutive blocks of draws: with k = 4, card 1 of player 2 is
                // draws[9].
                EXPECT_EQ(card, draws[p * k + j]) << "player " << p << " card " << j;
                EXPECT_GE(card, 0);
                EXPECT_LE(card, 21);
                dealt.insert(card);
            }
        EXPECT_EQ(static_cast<int>(dealt.size()), players * k) << "no land twice";

        ASSERT_TRUE(app.ToTokenChoice());
        const auto& deeds = app.Deeds()->LoadList;
        const int total = players < 5 ? 15000 : 10000;
        for (int p = 0; p < players; ++p) {
            ASSERT_FALSE(app.PickToken().empty());
            kt::Element* hand = deal->showCardsParent->Child(p);
            ASSERT_TRUE(hand->ActiveInHierarchy());
            kt::Element* layout = hand->Child(0);
            // A backward search from position 0 can match at the start and nowhere else, so this
            // tests the prefix and lets the rest of the name vary.
            EXPECT_EQ(layout->templateName.rfind(k == 4 ? "FourCards" : "ThreeCards", 0), 0u) << layout->templateName;
            int prices = 0;
            for (int j = 0; j < k; ++j) {
                const TitleDeedLands& deed = deeds[deal->finalCardList[p][j]];
                EXPECT_EQ(TextOf(layout->Child(j), "Town"), deed.townName);
                EXPECT_EQ(TextOf(layout->Child(j), "State"), deed.streetName);
                // Dropping the first five characters removes "+ RM ": 7850 gives "+ RM 7,850" and
                // then "7,850".
                EXPECT_EQ(TextOf(layout->Child(j), "Price"), "RM " + FastGame::CashLine(deed.purchase).substr(5));
                prices += deed.purchase;
            }
            // If four cards cost 7,150 together, the line reads "+ RM 7,850", which brings the
            // player to 15,000.
            const std::string line = FastGame::CashLine(total - prices);
            EXPECT_EQ(deal->cashBalance->Get(), line);
            ASSERT_EQ(static_cast<int>(deal->finalCashBalance.size()), p + 1);
            EXPECT_EQ(deal->finalCashBalance[p], line);
            ASSERT_TRUE(app.Tap("nextPlayerButton"));
            if (p + 1 < players) {
                EXPECT_FALSE(hand->ActiveSelf()) << "the next player sees no other hand";
            }
        }
    }
}

TEST(FastGameTest, LastTokenTurnsTheHandsButtonIntoTheWayToTheSummary) {
    ModeSelection app;
    ASSERT_TRUE(app.ChooseCount(3));
    ASSERT_TRUE(app.ToTokenChoice());
    ModeSelect* mode = app.Mode();
    kt::Button* next = mode->nextPlayerButton->Get<kt::Button>();
    const std::string ownPicture = next->element->Get<kt::Image>()->Picture();
    const std::string nextPicture = mode->nextButton->GetInChildren<kt::Image>()->Picture();
    ASSERT_NE(ownPicture, nextPicture);
    for (int p = 0; p < 2; ++p) {
        ASSERT_FALSE(app.PickToken().empty());
        EXPECT_EQ(next->element->Get<kt::Image>()->Picture(), ownPicture);
        ASSERT_TRUE(app.Tap("nextPlayerButton"));
        EXPECT_FALSE(mode->finalCheckParent->ActiveInHierarchy());
    }
    ASSERT_FALSE(app.PickToken().empty());
    EXPECT_EQ(next->element->Get<kt::Image>()->Picture(), nextPicture);
    // The new action must replace the old one; with a second listener left, one tap would do both.
    EXPECT_EQ(next->ListenerCount(), 1u);

    const double tapped = app.Now();
    ASSERT_TRUE(app.Tap("nextPlayerButton"));
    EXPECT_EQ(app.Texts("SOUND").back(), "nextPreviousPressed");
    EXPECT_TRUE(mode->cover->ActiveSelf());
    EXPECT_FALSE(app.Page(3)->ActiveSelf());
    ASSERT_EQ(mode->finalCheckParent->ChildCount(), 3);
    EXPECT_EQ(mode->finalCheckParent->Child(2)->templateName, "FinalCheck3");
    // One frame before and one after pin the page change to 0.5 s after the tap. The cover
    // outlasts it and is gone by 1.1 s.
    app.AdvanceTo(tapped + 0.5 - kFrame);
    EXPECT_FALSE(app.Page(4)->ActiveSelf());
    app.AdvanceTo(tapped + 0.5 + kFrame);
    EXPECT_TRUE(app.Page(4)->ActiveSelf());
    EXPECT_FALSE(app.Tap("ToHouse")) << "the cover keeps the summary still";
    app.AdvanceTo(tapped + 1.1 + kFrame);
    EXPECT_FALSE(mode->cover->ActiveSelf());
    EXPECT_TRUE(app.Tap("ToHouse"));
}

TEST(FastGameTest, TokenColoursNameEachPlayerOnceInChoosingOrderUntilTheNextPanel) {
    ModeSelection app;
    ASSERT_TRUE(app.ChooseCount(4));
    ASSERT_TRUE(app.ToTokenChoice());
    std::vector<std::string> picked;
    for (int p = 0; p < 4; ++p) {
        picked.push_back(app.PickToken());
        ASSERT_TRUE(app.Tap("nextPlayerButton"));
    }
    EXPECT_EQ(app.Ui()->tokenColors, picked);
    std::vector<std::string> added;
    for (const std::string& name : picked) added.push_back("Added " + name);
    EXPECT_EQ(app.Logs("Added "), added);
    // Two equal lists would not reveal a token given twice, so distinctness is checked by itself.
    EXPECT_EQ(std::set<std::string>(picked.begin(), picked.end()).size(), 4u);
}
