/*
 * Holds colours as bytes or as floats and converts between the two; the way back to bytes goes
 * through FloatToByte, which brings any float into range first.
 */
#pragma once
#include <cmath>
#include <cstdint>

namespace kt {

// 8-bit RGBA colour.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr Color32() = default;
    // Alpha is opaque when left out, whereas a default-constructed colour is fully transparent
    // black.
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color32& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color32& o) const { return !(*this == o); }
};

// Float RGBA colour, components 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

constexpr Color32 kWhite32{255, 255, 255, 255};

inline Color ToColor(Color32 c) { return Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f); }

// Clamps to 0..1, scales by 255 and rounds to nearest, halves to even.
inline uint8_t FloatToByte(float v) {
    // Written as a negation so that NaN, which fails every comparison, also gives 0.
    if (!(v > 0.0f)) return 0;
    if (v > 1.0f) v = 1.0f;
    // Under the default rounding mode 0.5 gives 127.5 and so 128.
    return static_cast<uint8_t>(std::nearbyint(v * 255.0f));
}

inline Color32 ToColor32(Color c) { return Color32(FloatToByte(c.r), FloatToByte(c.g), FloatToByte(c.b), FloatToByte(c.a)); }

}  // namespace kt
