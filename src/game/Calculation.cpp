/*
 * Keeps the list of transactions and its running total in step, and tells listeners of each
 * change. Add checks with Allows before it touches anything, and Restore replays kept entries
 * through Add, so both obey the same rules.
 */
#include "Calculation.h"

#include <algorithm>

#include "PriceRule.h"

int Calculation::RawAmount(int kind, int mortgageValue, int houseValue, int hotelValue) {
    switch (kind) {
        case kMortgage: return mortgageValue;
        case kSellHouse1: return houseValue / 2;
        case kSellHouse2: return houseValue;
        // Whole-number division comes first: a house value of 55 gives 27 * 3 = 81, not 82.
        case kSellHouse3: return houseValue / 2 * 3;
        case kSellHouse4: return houseValue * 2;
        case kSellHotel: return hotelValue / 2;
        default: return 0;
    }
}

int Calculation::RoundOff(int amount) { return PriceRule::RoundToTens(amount); }

bool Calculation::Allows(int land, int kind) const {
    if (land < 1 || land > kLands || kind < 0 || kind >= kKindCount) return false;
    return std::none_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        // A land that has sold one house refuses a hotel sale, but still takes a mortgage.
        return e[kLand] == land && IsSale(e[kKind]) == IsSale(kind);
    });
}

bool Calculation::Add(int land, int kind, int amount) {
    if (amount < 0 || !Allows(land, kind)) return false;
    entries_.push_back({land, kind, amount});
    total_ += amount;
    entryAdded.Emit({land, kind, amount, total_});
    return true;
}

bool Calculation::Remove(int land, int kind) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e[kLand] == land && e[kKind] == kind; });
    if (it == entries_.end()) return false;
    const int amount = (*it)[kAmount];
    entries_.erase(it);
    total_ -= amount;
    entryRemoved.Emit({land, kind, amount, total_});
    return true;
}

void Calculation::End() {
    // The result is copied before Clear wipes it, and listeners run last, so they find the
    // calculation already empty.
    const CalculationEnded ended{total_, !entries_.empty()};
    Clear();
    calculationEnded.Emit(ended);
}

void Calculation::Clear() {
    entries_.clear();
    total_ = 0;
}

bool Calculation::Restore(const std::vector<Entry>& entries) {
    // A scratch object takes the entries first, so a bad one leaves this calculation as it was.
    // Its signals have no listeners, so restoring is silent.
    Calculation check;
    for (const Entry& e : entries)
        if (!check.Add(e[kLand], e[kKind], e[kAmount])) return false;
    entries_ = check.entries_;
    total_ = check.total_;
    return true;
}

std::vector<Calculation::Entry> Calculation::EntriesOf(int land) const {
    std::vector<Entry> out;
    for (const Entry& e : entries_)
        if (e[kLand] == land) out.push_back(e);
    return out;
}
