/*
 * Turns one 64-bit seed into two state words and steps them with each draw; both Range overloads
 * draw through Next, so one more or one fewer draw shifts the values that follow.
 */
#include "RandomSource.h"

namespace kt {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void RandomSource::Seed(uint64_t seed) {
    state[0] = SplitMix(seed);
    state[1] = SplitMix(seed);
    // From all zeros the shifts and XORs would give zero forever.
    if (state[0] == 0 && state[1] == 0) state[1] = 1;
}

uint32_t RandomSource::Next() {
    // xorshift128+
    uint64_t s1 = state[0];
    const uint64_t s0 = state[1];
    state[0] = s0;
    s1 ^= s1 << 23;
    state[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return static_cast<uint32_t>((state[1] + s0) >> 32);
}

int RandomSource::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely.
    const uint64_t range = uint64_t(1) << 32;
    // For a span of 6 the limit is 4294967292, so the top four values are drawn again.
    const uint64_t limit = range - range % span;
    uint32_t r;
    do {
        r = Next();
    } while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float RandomSource::Range(float min, float max) {
    double u = Next() / 4294967295.0;  // both ends reachable
    return static_cast<float>(min + (static_cast<double>(max) - min) * u);
}

}  // namespace kt
