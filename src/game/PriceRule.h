#pragma once
// The bank's rounding of every price the app shows: the title deeds' figures
// under a condition and the calculator's amounts.

class PriceRule {
public:
    // A last digit of 1 to 4 goes down to the ten below, 5 to 9 up to the ten
    // above. Negative amounts are left as they are.
    static int RoundToTens(int amount);
    // A printed figure under a condition's multiplier: the product in single
    // precision, floored, rounded to tens. 350 x 1.3f gives 454.99997, shown as 450.
    static int Scaled(int printed, float multiplier);
};
