#pragma once
// A pile of bank notes being counted: how many of each value, largest value
// first, and what they come to. The cash counter counts one.
//
//   NotePile pile({1000, 500, 100});
//   pile.Add(pile.RowOf(500), 1);   // changed: row 1 holds 1, total 500
//   pile.Add(pile.RowOf(100), -1);  // refused: no one holds fewer than no notes
//   pile.Clear();                   // changed: row -1 (every row), total 0
#include <vector>

#include "../base/Signal.h"

struct PileChanged {
    int row = -1;  // the row that changed, or -1 when every row did
    int count = 0;
    int total = 0;
};

class NotePile {
public:
    explicit NotePile(std::vector<int> values = {});

    // New note values, every count at 0 (not heard).
    void SetValues(std::vector<int> values);
    const std::vector<int>& Values() const { return values_; }
    const std::vector<int>& Counts() const { return counts_; }
    const int& Total() const { return total_; }
    // The row of a note value, or -1.
    int RowOf(int value) const;

    // `notes` more (or fewer) of row `row`; false, nothing heard, for an
    // unknown row or a count that would go below 0.
    bool Add(int row, int notes);
    // Every count back to 0.
    void Clear();

    kt::Signal<PileChanged> changed;

private:
    std::vector<int> values_, counts_;
    int total_ = 0;
};
