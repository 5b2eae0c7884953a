#include "PriceRule.h"

#include <cmath>

int PriceRule::RoundToTens(int amount) {
    const int d = amount % 10;
    if (d >= 1 && d <= 4) return amount - d;
    if (d >= 5) return amount - d + 10;
    return amount;
}

int PriceRule::Scaled(int printed, float multiplier) {
    // Held in a float first, so the product is rounded to single precision before the floor.
    const float product = static_cast<float>(printed) * multiplier;
    return RoundToTens(static_cast<int>(std::floor(product)));
}
