#pragma once
// A calculation in progress: the mortgages and building sales a player short
// of cash makes, one entry each, and their running total. It outlives the
// title-deed panel it was made on: a panel that opens later lists it again.
//
//   Calculation calc;
//   kt::Connection heard = calc.entryAdded.Connect([](const CalculationEntryAdded& e) { Show(e.total); });
//   calc.Add(3, Calculation::kMortgage, Calculation::Amount(Calculation::kMortgage, figures));
//   calc.Remove(3, Calculation::kMortgage);
//   calc.End();  // calculationEnded: the total of what it held
//
// The total is always the sum of the entries' amounts. A land takes at most
// one mortgage and at most one sale (of one to four houses or of its hotel).
#include <array>
#include <vector>

#include "../base/Signal.h"

struct CalculationEntryAdded {
    int land = 0, kind = 0, amount = 0;
    int total = 0;  // after the entry
};
struct CalculationEntryRemoved {
    int land = 0, kind = 0, amount = 0;
    int total = 0;  // after the entry went
};
struct CalculationEnded {
    int total = 0;
    bool anyEntry = false;  // false for a calculation that held nothing
};
// Calculation mode switched on or off on the screen (an end with EXIT is calculationEnded).
struct CalculationSwitched {
    bool on = false;
};

class Calculation {
public:
    // Transaction kinds, in the order of the panel's buttons.
    enum Kind { kMortgage = 0, kSellHouse1, kSellHouse2, kSellHouse3, kSellHouse4, kSellHotel, kKindCount };
    // An entry: the land's card index (1..28), the kind, the amount in RM, as the kept game stores it.
    enum Field { kLand = 0, kKind = 1, kAmount = 2 };
    using Entry = std::array<int, 3>;
    static constexpr int kLands = 28;  // the title deeds of an edition

    // The amount of transaction `kind` before rounding: a mortgage at its
    // value, buildings at half of today's price (halved before multiplying).
    static int RawAmount(int kind, int mortgageValue, int houseValue, int hotelValue);
    // To the nearest ten, five up.
    static int RoundOff(int amount);
    // A mortgage and a sale are separate transactions; the sales are one.
    static bool IsSale(int kind) { return kind != kMortgage; }

    // Whether `land` may take a transaction of `kind` with the entries it has.
    bool Allows(int land, int kind) const;
    // Adds the entry; false (nothing changes) for no land (or one past the
    // 28th), an unknown kind, a negative amount or a transaction the land
    // does not allow.
    bool Add(int land, int kind, int amount);
    // Takes off the entry of `land` and `kind`; false if there is none.
    bool Remove(int land, int kind);
    // Ends the calculation: calculationEnded with its total, then it is empty.
    void End();
    // Forgets every entry without a word, as a calculation left with nothing in it.
    void Clear();
    // Puts back entries a kept game held; false (nothing changes) if they break a rule.
    bool Restore(const std::vector<Entry>& entries);

    const std::vector<Entry>& Entries() const { return entries_; }
    const int& Total() const { return total_; }
    bool Empty() const { return entries_.empty(); }
    // The entries of one land, oldest first.
    std::vector<Entry> EntriesOf(int land) const;

    kt::Signal<CalculationEntryAdded> entryAdded;
    kt::Signal<CalculationEntryRemoved> entryRemoved;
    kt::Signal<CalculationEnded> calculationEnded;

private:
    std::vector<Entry> entries_;
    int total_ = 0;
};
