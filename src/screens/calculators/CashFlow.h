#pragma once
// One note value on the cash tab of an asset sheet: its plus and minus count
// the sheet's notes of that value, and it shows how many the player holds.
#include "../../engine/Component.h"
#include "../../engine/Object.h"

namespace kt {
class Button;
class Text;
}  // namespace kt

class AssetSheet;

class CashFlow : public kt::Component {
public:
    kt::Text* noteAmountText = nullptr;
    int noteAmount = 0;
    int noteValue = 0;  // RM per note, set on the template
    int row = 0;        // its row in the sheet's notes
    kt::Button* minusBtn = nullptr;
    kt::Ref<AssetSheet> sheet;  // the sheet this counter sits on, the one on show when it is tapped

    // `flow` more notes (fewer, when negative) on the sheet's count.
    void AdjustCash(int flow);
};
