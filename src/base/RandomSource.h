#pragma once
// Seedable random numbers, the same sequence on every compiler.
#include <cstdint>

namespace kt {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t Next();
    // Uniform integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // Uniform real in [min, max], both ends possible.
    float Range(float min, float max);

private:
    uint64_t state[2];
};

}  // namespace kt
