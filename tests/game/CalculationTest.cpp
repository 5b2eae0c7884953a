/*
 * Checks the sums a player raises by mortgaging lands and selling houses or hotels: how an amount
 * is worked out, which entries may stand together, what listeners hear, and how entries survive
 * being kept. Add, Remove, Restore, Clear and End work on one list of entries, each a land, a kind
 * and an amount, and Total must follow that list after every step. Fixed cases pin down the rules
 * one at a time, then a seeded walk mixes the operations and compares the result with sums and
 * counts made independently.
 */
#include "game/Calculation.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "base/RandomSource.h"
#include "game/GameRecord.h"

using Entry = Calculation::Entry;

TEST(Calculation, AmountsHalveTruncateAndRoundToTens) {
    struct Case {
        int kind, mortgage, house, hotel;
        int amount;
    };
    // A sale raises half the building's price, a mortgage its whole value. Three houses at 1051
    // give 525 x 3 = 1575, rounded to 1580; a mortgage of 1234 goes down to 1230 and one of 1235
    // up to 1240.
    const Case cases[] = {
        {Calculation::kSellHouse1, 0, 1050, 0, 530},  // 525 rounds up
        {Calculation::kSellHouse3, 0, 1051, 0, 1580},  // halved first: 525 x 3
        {Calculation::kSellHouse4, 0, 1050, 0, 2100},
        {Calculation::kSellHotel, 0, 0, 5 * 310, 780},  // 775 rounds up
        {Calculation::kMortgage, 1234, 0, 0, 1230},
        {Calculation::kMortgage, 1235, 0, 0, 1240},
        {Calculation::kMortgage, 0, 0, 0, 0},
        {Calculation::kKindCount, 1000, 1000, 1000, 0},  // no such transaction
    };
    for (const Case& c : cases)
        EXPECT_EQ(Calculation::RoundOff(Calculation::RawAmount(c.kind, c.mortgage, c.house, c.hotel)), c.amount)
            << "kind " << c.kind;
}

// One mortgage and one sale (of any size) per land; a removed entry frees its slot.
TEST(Calculation, ALandTakesOneMortgageAndOneSale) {
    struct Case {
        std::vector<Entry> before;
        int land, kind;
        bool allowed;
    };
    // Lands run from 1 to 28, so 0 and 29 stand just outside. Sales of different sizes still
    // exclude each other, but a mortgage and a sale can share a land.
    const Case cases[] = {
        {{}, 3, Calculation::kMortgage, true},
        {{}, 0, Calculation::kMortgage, false},  // no land chosen
        {{}, 28, Calculation::kSellHotel, true},
        {{}, 29, Calculation::kMortgage, false},
        {{}, 3, -1, false},
        {{}, 3, Calculation::kKindCount, false},
        {{{3, Calculation::kMortgage, 120}}, 3, Calculation::kMortgage, false},
        {{{3, Calculation::kMortgage, 120}}, 3, Calculation::kSellHotel, true},
        {{{3, Calculation::kSellHouse2, 300}}, 3, Calculation::kSellHouse1, false},
        {{{3, Calculation::kSellHouse2, 300}}, 3, Calculation::kSellHotel, false},
        {{{3, Calculation::kSellHouse2, 300}}, 4, Calculation::kSellHouse2, true},
        {{{3, Calculation::kMortgage, 120}, {3, Calculation::kSellHotel, 780}}, 3, Calculation::kSellHouse4, false},
    };
    for (const Case& c : cases) {
        Calculation calc;
        ASSERT_TRUE(calc.Restore(c.before));
        EXPECT_EQ(calc.Allows(c.land, c.kind), c.allowed) << "land " << c.land << " kind " << c.kind;
        // Taken before the Add, so that a refused entry is seen to leave the total alone and an
        // allowed one to raise it by exactly 50.
        const int total = calc.Total();
        EXPECT_EQ(calc.Add(c.land, c.kind, 50), c.allowed);
        EXPECT_EQ(calc.Total(), total + (c.allowed ? 50 : 0));
    }
    Calculation calc;
    ASSERT_TRUE(calc.Add(3, Calculation::kSellHouse1, 180));
    EXPECT_FALSE(calc.Remove(3, Calculation::kSellHouse2));  // not the kind it holds
    EXPECT_FALSE(calc.Remove(4, Calculation::kSellHouse1));
    EXPECT_TRUE(calc.Remove(3, Calculation::kSellHouse1));
    EXPECT_TRUE(calc.Add(3, Calculation::kSellHouse4, 700));
    // Land 5 is free, so only the negative amount can be the reason for the refusal.
    EXPECT_FALSE(calc.Add(5, Calculation::kMortgage, -10));
}

TEST(Calculation, EachChangeIsHeardWithTheTotalAfterIt) {
    Calculation calc;
    std::vector<int> added, removed;
    std::vector<CalculationEnded> ended;
    kt::Connection a = calc.entryAdded.Connect([&](const CalculationEntryAdded& e) {
        // Asking the calculation from inside the listener shows that its total is already up to
        // date when the event goes out.
        EXPECT_EQ(e.total, calc.Total());
        added.push_back(e.amount);
    });
    kt::Connection r = calc.entryRemoved.Connect([&](const CalculationEntryRemoved& e) {
        EXPECT_EQ(e.total, calc.Total());
        // Land and kind packed in one number: the 30 expected below is land 3 with kind 0, the
        // mortgage.
        removed.push_back(e.land * 10 + e.kind);
    });
    kt::Connection d = calc.calculationEnded.Connect([&](const CalculationEnded& e) {
        EXPECT_TRUE(calc.Empty());  // a listener sees the calculation already over
        ended.push_back(e);
    });
    // The total goes 380, then 1260 with the hotel, then 880 once the mortgage is removed. The
    // second Remove finds nothing and is not heard. The second End is heard although nothing is
    // left, with total 0 and anyEntry false.
    calc.Add(3, Calculation::kMortgage, 380);
    calc.Add(3, Calculation::kMortgage, 380);  // refused: not heard
    calc.Add(5, Calculation::kSellHotel, 880);
    calc.Remove(3, Calculation::kMortgage);
    calc.Remove(3, Calculation::kMortgage);
    calc.End();
    calc.End();
    calc.Add(4, Calculation::kSellHouse1, 180);
    calc.Clear();  // silent
    EXPECT_EQ(added, (std::vector<int>{380, 880, 180}));
    EXPECT_EQ(removed, (std::vector<int>{30}));
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[0].total, 880);
    EXPECT_TRUE(ended[0].anyEntry);
    EXPECT_EQ(ended[1].total, 0);
    EXPECT_FALSE(ended[1].anyEntry);
    EXPECT_EQ(calc.Total(), 0);
}

// A seeded random walk of adds, removals, ends and restores: the total is
// always the sum of the entries, no land holds two mortgages or two sales,
// and what a kept game holds comes back the same.
TEST(Calculation, RandomWalkKeepsTheTotalTheSumAndOneOfEachPerLand) {
    // Fixed seeds make a failure repeatable from the seed and step in its message.
    for (uint64_t seed : {11u, 12u, 13u}) {
        kt::RandomSource dice;
        dice.Seed(seed);
        Calculation calc;
        for (int step = 0; step < 5000; ++step) {
            const int roll = dice.Range(0, 100);
            // Range leaves out its upper bound, so lands 0 and 29 and kinds -1 and kKindCount turn
            // up too, and Add has to refuse them without upsetting the total.
            const int land = dice.Range(0, 30);
            const int kind = dice.Range(-1, Calculation::kKindCount + 1);
            if (roll < 55) {
                calc.Add(land, kind, dice.Range(0, 3000));
            } else if (roll < 90) {
                // An empty list has no index to draw, so the step does nothing then.
                if (!calc.Empty()) {
                    // A copy, since Remove changes the list that the entry comes from.
                    const Entry e = calc.Entries()[dice.Range(0, static_cast<int>(calc.Entries().size()))];
                    ASSERT_TRUE(calc.Remove(e[Calculation::kLand], e[Calculation::kKind]));
                }
            } else if (roll < 95) {
                // The entries go through the record's written text and back before Restore, so
                // both the text form and the rules Restore applies must accept whatever the walk
                // has built.
                GameRecord record;
                record.calculation = true;
                record.calcTrack = calc.Entries();
                record.calculationTotal = calc.Total();
                GameRecord back;
                std::string why;
                ASSERT_TRUE(GameRecord::Read(record.Write(), back, why)) << why;
                Calculation again;
                ASSERT_TRUE(again.Restore(back.calcTrack));
                ASSERT_EQ(again.Entries(), calc.Entries());
                ASSERT_EQ(again.Total(), calc.Total());
            } else {
                calc.End();
            }
            // Wider than the total it is compared with, so the check's own sum does not overflow
            // first.
            long long sum = 0;
            std::map<int, int> mortgages, sales;
            for (const Entry& e : calc.Entries()) {
                sum += e[Calculation::kAmount];
                // The condition picks the map, then the count for the entry's land goes up in it.
                ++(Calculation::IsSale(e[Calculation::kKind]) ? sales : mortgages)[e[Calculation::kLand]];
            }
            ASSERT_EQ(calc.Total(), sum) << "seed " << seed << " step " << step;
            for (const auto* kinds : {&mortgages, &sales})
                for (const auto& [land, n] : *kinds) ASSERT_LE(n, 1) << "seed " << seed << " step " << step;
        }
    }
}

TEST(Calculation, ARestoreThatBreaksARuleChangesNothing) {
    Calculation calc;
    ASSERT_TRUE(calc.Add(7, Calculation::kMortgage, 100));
    // Two sales on one land, no land, and a negative amount. The first list opens with a valid
    // entry, so a Restore that applied entries as it went would leave a trace.
    const std::vector<std::vector<Entry>> bad = {
        {{3, Calculation::kSellHouse1, 180}, {3, Calculation::kSellHotel, 880}},
        {{0, Calculation::kMortgage, 100}},
        {{3, Calculation::kMortgage, -5}},
    };
    for (const auto& entries : bad) {
        EXPECT_FALSE(calc.Restore(entries));
        EXPECT_EQ(calc.Entries(), (std::vector<Entry>{{7, Calculation::kMortgage, 100}}));
        EXPECT_EQ(calc.Total(), 100);
    }
}
