#pragma once
// One economic condition: the multipliers it applies to the title-deed
// figures, its names and the colour of the texts that follow it.
#include <string>
#include <utility>

#include "../base/Color.h"

class EconomyConditions {
public:
    float purchaseMult;
    float rentMult;
    float mortgageMult;
    std::string conditionNameEng;
    std::string conditionNameBM;
    kt::Color32 textColor;

    EconomyConditions(float purchaseMult_, float rentMult_, float mortgageMult_, std::string conditionNameEng_,
                      std::string conditionNameBM_, kt::Color32 textColor_)
        : purchaseMult(purchaseMult_),
          rentMult(rentMult_),
          mortgageMult(mortgageMult_),
          conditionNameEng(std::move(conditionNameEng_)),
          conditionNameBM(std::move(conditionNameBM_)),
          textColor(textColor_) {}
};
