#pragma once
// One economic condition: the multipliers it applies to the title-deed
// figures and the colour of the texts that follow it. Its name is the entry
// of TextId::ConditionName at the condition's number.
#include "../base/Color.h"

class EconomyConditions {
public:
    float purchaseMult;
    float rentMult;
    float mortgageMult;
    kt::Color32 textColor;

    EconomyConditions(float purchaseMult_, float rentMult_, float mortgageMult_, kt::Color32 textColor_)
        : purchaseMult(purchaseMult_),
          rentMult(rentMult_),
          mortgageMult(mortgageMult_),
          textColor(textColor_) {}
};
