#pragma once
// One note value on the cash tab of an asset sheet: how many notes of it the
// player holds, counted up and down by its plus and minus buttons.
#include "../engine/Component.h"
#include "../engine/Object.h"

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
    kt::Button* minusBtn = nullptr;
    kt::Ref<AssetSheet> sheet;  // the sheet this counter sits on, the one on show when it is tapped

    void AdjustCash(int flow);
};
