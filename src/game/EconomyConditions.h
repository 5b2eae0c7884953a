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

// Which way the prices go under a condition: 0 holds them, 1 to 3 raise
// them, 4 to 6 lower them.
enum class PriceTrend { Steady, Up, Down };
inline PriceTrend TrendOf(int condition) {
    return condition >= 1 && condition <= 3 ? PriceTrend::Up
           : condition >= 4 && condition <= 6 ? PriceTrend::Down
                                              : PriceTrend::Steady;
}
// The arrow that tells a trend where its colour does, so that colour is
// never the only sign of it.
inline const char* TrendArrow(PriceTrend trend) {
    return trend == PriceTrend::Up ? "\u25B2" : trend == PriceTrend::Down ? "\u25BC" : "\u25BA";
}
