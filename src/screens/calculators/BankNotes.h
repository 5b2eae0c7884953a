#pragma once
// The values of the bank's paper money, largest first, as data/banknotes.json
// lists them. Both the players' asset sheets and the cash counter count these
// notes.
#include <vector>

namespace kt {
class Engine;
}

// A file that cannot be read is reported ("Something wrong in banknotes.json:
// ...") and leaves the list empty.
std::vector<int> BankNoteValues(kt::Engine& engine);
