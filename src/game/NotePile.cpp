/*
 * Counts notes by row, keeping counts_ as long as values_ and total_ equal to the sum of count
 * times value, so each step adjusts the total instead of adding everything up again.
 */
#include "NotePile.h"

#include <utility>

NotePile::NotePile(std::vector<int> values) { SetValues(std::move(values)); }

void NotePile::SetValues(std::vector<int> values) {
    values_ = std::move(values);
    counts_.assign(values_.size(), 0);
    total_ = 0;
}

int NotePile::RowOf(int value) const {
    for (size_t i = 0; i < values_.size(); ++i)
        if (values_[i] == value) return static_cast<int>(i);
    return -1;
}

bool NotePile::Add(int row, int notes) {
    if (row < 0 || row >= static_cast<int>(counts_.size()) || counts_[row] + notes < 0) return false;
    counts_[row] += notes;
    // With values 1000, 500 and 100, Add(1, 2) raises the total by 1000.
    total_ += notes * values_[row];
    changed.Emit({row, counts_[row], total_});
    return true;
}

void NotePile::Clear() {
    counts_.assign(values_.size(), 0);
    total_ = 0;
    changed.Emit({-1, 0, 0});
}
