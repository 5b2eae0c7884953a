/*
 * Tests the tally that closes a game. Players are added, each finishes with three amounts that
 * make a total, and both the ranks and the outcome follow from those totals, though they treat
 * ties differently. Title deeds run alongside: they are claimed for an owner, given a holding that
 * sets their worth, and summed per owner. Tests that listen to signals connect before the calls
 * they watch, so the order of events is checked along with the state.
 */
#include "game/EndGameTally.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Players join in this order, so entry i of a case belongs to kNames[i], and a case can hold at
// most four totals.
const char* kNames[] = {"red", "blue", "green", "yellow"};

// Marks a player whose Finish is left out. It has to differ from the real totals in the cases,
// some of which are negative.
constexpr int kNotFinished = -1000000;

void AddPlayers(EndGameTally& tally, size_t count) {
    for (size_t i = 0; i < count; ++i) tally.AddPlayer(kNames[i]);
}

}  // namespace

TEST(EndGameTally, RanksRunFromTheTopTotalOneEachAndSkipNothing) {
    struct Case {
        std::vector<int> totals;  // red, blue, ...
        std::vector<int> ranks;
    };
    // A rank stands at its player's place, with 0 for no rank. For 12000, 8000, 15000 green leads
    // with 1, red gets 2 and blue 3, hence {2, 3, 1}. Totals of zero or below stay unranked.
    const Case cases[] = {
        {{12000, 8000, 15000}, {2, 3, 1}},
        {{4000, 4000, 100}, {2, 1, 3}},  // a tie: consecutive ranks, the later card first
        {{500, 500, 500, 500}, {4, 3, 2, 1}},
        {{5000, 0}, {1, 0}},  // nothing, no rank
        {{-200, 700, 0}, {0, 1, 0}},
        {{0, 0}, {0, 0}},
        {{300}, {1}},
        {{0}, {0}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        EndGameTally tally;
        AddPlayers(tally, c.totals.size());
        // The whole total goes in as the first amount, so the sum is the number in the case.
        for (size_t i = 0; i < c.totals.size(); ++i) tally.Finish(kNames[i], c.totals[i], 0, 0);
        EXPECT_EQ(tally.Ranks(), c.ranks) << "first total " << (c.totals.empty() ? 0 : c.totals[0]);
    }
}

TEST(EndGameTally, TheOutcomeWaitsForEveryPlayingPlayer) {
    using Kind = EndGameTally::Result::Kind;
    struct Case {
        std::vector<int> totals;
        Kind kind;
        std::vector<std::string> players;
        int amount;
    };
    // Equal top totals make a tie that names the players in joining order, though Ranks still
    // separates them. A top total must be above zero to win, and one unfinished player or an empty
    // table keeps the result open.
    const Case cases[] = {
        {{12000, 8000, 15000}, Kind::Winner, {"green"}, 15000},
        {{4000, 4000, 100}, Kind::Tie, {"red", "blue"}, 4000},
        {{500, 500, 500}, Kind::Tie, {"red", "blue", "green"}, 500},
        {{0, 700}, Kind::Winner, {"blue"}, 700},
        {{0, 0, 0}, Kind::NoWinner, {}, 0},
        {{-100, 0}, Kind::NoWinner, {}, 0},
        {{300}, Kind::Winner, {"red"}, 300},
        {{300, kNotFinished}, Kind::Open, {}, 0},
        {{}, Kind::Open, {}, 0},
    };
    for (const Case& c : cases) {
        EndGameTally tally;
        AddPlayers(tally, c.totals.size());
        for (size_t i = 0; i < c.totals.size(); ++i)
            if (c.totals[i] != kNotFinished) tally.Finish(kNames[i], c.totals[i], 0, 0);
        const EndGameTally::Result r = tally.Outcome();
        EXPECT_EQ(r.kind, c.kind) << c.totals.size() << " players";
        EXPECT_EQ(r.players, c.players);
        EXPECT_EQ(r.amount, c.amount);
    }
}

// A card without a colour cannot finish: it holds nobody up, and a player put
// away with nothing has finished all the same.
TEST(EndGameTally, ACardThatDoesNotPlayAndAPlayerMarkedFinished) {
    EndGameTally tally;
    tally.AddPlayer("red");
    tally.AddPlayer("purple", false);
    tally.AddPlayer("blue");
    tally.Finish("red", 100, 200, 50);
    EXPECT_EQ(tally.Outcome().kind, EndGameTally::Result::Kind::Open);
    tally.MarkFinished("blue");
    const EndGameTally::Result r = tally.Outcome();
    EXPECT_EQ(r.kind, EndGameTally::Result::Kind::Winner);
    EXPECT_EQ(r.players, std::vector<std::string>{"red"});
    EXPECT_EQ(r.amount, 350);
    // Purple keeps its place in the middle with rank 0, so the ranks still line up with the
    // players as added.
    EXPECT_EQ(tally.Ranks(), (std::vector<int>{1, 0, 0}));
}

TEST(EndGameTally, AFinishIsHeardThenTheRankingAndAFinishAgainReplacesTheValues) {
    EndGameTally tally;
    AddPlayers(tally, 2);
    std::vector<std::string> heard;
    // The callbacks hold heard by reference, so it is declared before both connections and
    // outlives them.
    kt::Connection f = tally.playerFinished.Connect([&](const PlayerFinished& e) {
        std::string line = e.player;
        line += ' ';
        line += std::to_string(e.total);
        heard.push_back(line);
    });
    kt::Connection r = tally.rankingChanged.Connect([&](const RankingChanged& e) {
        std::string line = "ranks";
        for (int rank : e.ranks) {
            line += ' ';
            line += std::to_string(rank);
        }
        heard.push_back(line);
    });
    tally.Finish("red", 1000, 2000, 500);
    tally.Finish("blue", 4000, 0, 0);
    // Red's amounts are replaced, not added to: the total drops from 3500 to 0 and the rank from 2
    // to 0, while blue moves up to 1. The unknown name after it raises neither event.
    tally.Finish("red", 0, 0, 0);
    tally.Finish("nobody", 9000, 0, 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"red 3500", "ranks 1 0", "blue 4000", "ranks 2 1", "red 0", "ranks 0 1"}));
    EXPECT_EQ(tally.Players()[0].cash, 0);
    EXPECT_TRUE(tally.Players()[0].finished);
}

TEST(EndGameTally, ATitleHasOneOwnerAtATime) {
    EndGameTally tally;
    AddPlayers(tally, 2);
    std::vector<std::string> heard;
    kt::Connection c = tally.titleClaimed.Connect([&](const TitleClaimed& e) {
        std::string line(e.claimed ? "+" : "-");
        line += e.owner;
        line += std::to_string(e.index);
        heard.push_back(line);
    });
    EXPECT_TRUE(tally.Claim("IPOH", "red", 5));
    EXPECT_FALSE(tally.Claim("IPOH", "blue", 5));
    EXPECT_TRUE(tally.Claim("KLANG", "blue", 7));
    EXPECT_FALSE(tally.Release("MELAKA"));
    EXPECT_TRUE(tally.Release("IPOH"));
    EXPECT_TRUE(tally.Claim("IPOH", "blue", 5));
    ASSERT_EQ(tally.Titles().size(), 2u);
    // Release took IPOH out of the list and the new claim put it at the end, so KLANG is now
    // first.
    EXPECT_EQ(tally.Titles()[0].titleName, "KLANG");
    EXPECT_EQ(tally.Titles()[1].owner, "blue");
    EXPECT_EQ(heard, (std::vector<std::string>{"+red5", "+blue7", "-red5", "+blue5"}));
}

// What a title holds sets its worth, and a sheet sums its owner's titles.
TEST(EndGameTally, ATitlesHoldingSetsItsWorthAndItsOwnersSums) {
    using Holding = TakenTitle::Holding;
    const TitlePrices ipoh{2200, 1500, 1500};
    struct Case {
        const char* name;
        Holding holding;
        int houses;
        bool accepted;
        int worth;  // of IPOH afterwards
    };
    // A house adds 1500 to the bare title's 2200, so four make 2200 + 4 * 1500 = 8200; the hotel
    // adds 1500 once, and a mortgage leaves half, 1100. Houses must number 1 to 4 and a mortgage
    // takes none. A refused holding leaves the title at 2200.
    const Case cases[] = {
        {"nothing on it", Holding::Owned, 0, true, 2200},
        {"one house", Holding::Houses, 1, true, 3700},
        {"four houses", Holding::Houses, 4, true, 8200},
        {"no houses", Holding::Houses, 0, false, 2200},
        {"five houses", Holding::Houses, 5, false, 2200},
        {"the hotel", Holding::Hotel, 0, true, 3700},
        {"a mortgage", Holding::Mortgage, 0, true, 1100},
        {"a mortgage with houses", Holding::Mortgage, 2, false, 2200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EndGameTally tally;
        AddPlayers(tally, 2);
        ASSERT_TRUE(tally.Claim("IPOH", "red", 5, ipoh));
        ASSERT_TRUE(tally.Claim("KLANG", "red", 7, {1000, 500, 500}));
        ASSERT_TRUE(tally.Claim("PERAK", "blue", 9, {3000, 0, 0}));
        int heard = 0;
        kt::Connection h = tally.titleHeld.Connect([&](const TitleHeld& e) {
            EXPECT_EQ(e.index, 5);
            ++heard;
        });
        EXPECT_EQ(tally.Hold(5, c.holding, c.houses), c.accepted);
        EXPECT_EQ(heard, c.accepted ? 1 : 0);
        EXPECT_EQ(tally.TitleAt(5)->Value(), c.worth);
        const EndGameTally::Holdings red = tally.HoldingsOf("red");
        const bool mortgaged = c.accepted && c.holding == Holding::Mortgage;
        EXPECT_EQ(red.titles, mortgaged ? 1 : 2);
        // Mortgaged titles leave the ordinary sum and are counted apart. With four houses red has
        // 1000 + 8200 = 9200; with IPOH mortgaged, 1000 here and 1100 as mortgage value.
        EXPECT_EQ(red.titlesValue, mortgaged ? 1000 : 1000 + c.worth);
        EXPECT_EQ(red.mortgaged, mortgaged ? 1 : 0);
        EXPECT_EQ(red.mortgageValue, mortgaged ? c.worth : 0);
        EXPECT_EQ(tally.HoldingsOf("blue").titlesValue, 3000);
    }
    EndGameTally none;
    EXPECT_FALSE(none.Hold(5, Holding::Hotel)) << "no one claimed it";
}
