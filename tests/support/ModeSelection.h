#pragma once
// The mode selection as a player meets it in a later run: the Selection
// screen past its entrance, an edition tapped, then the steps of the panel
// as a finger takes them. Each step returns false when it cannot be taken.
#include <cstdint>
#include <string>

#include "support/AppHarness.h"

class FastGame;
class ModeSelect;

class ModeSelection : public AppHarness {
public:
    explicit ModeSelection(bool english = true, uint64_t seed = 1, const std::string& edition = "Classic");

    kt::Element* Panel() const;
    kt::Element* Page(int index) const;
    ModeSelect* Mode() const;
    FastGame* Deal() const;

    // The count, then the wait until the mode page has settled.
    bool ChooseCount(int players);
    // QUICK PLAY, the reminder's next button and the whole reveal.
    bool ToTokenChoice();
    // The first token still on offer; returns its picture, "" if none was tapped.
    std::string PickToken();
    // Every player picks a token and passes the button on; ends with the summary
    // open and its cover gone.
    bool DealEveryone();

    double openedAt = 0;  // when the edition was tapped
};
