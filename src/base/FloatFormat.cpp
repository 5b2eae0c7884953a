/*
 * Finds the shortest decimal text by printing with one more digit at a time until the text reads
 * back as the same value, then rewrites the exponent form as plain digits.
 */
#include "FloatFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kt {

namespace {

template <class T>
std::string Shortest(T v, int maxDigits) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Negative zero also ends here and loses its sign.
    if (v == 0) return "0";
    char buf[64];
    for (int digits = 1; digits <= maxDigits; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(v));
        // Compared in the caller's own type: 0.3f stops at one digit, though as a double it
        // differs from 0.3.
        T back = static_cast<T>(std::strtod(buf, nullptr));
        if (back != v) continue;
        // Rewrite d.ddde±x as plain decimal digits.
        std::string text(buf);
        size_t e = text.find('e');
        int exponent = std::atoi(text.c_str() + e + 1);
        std::string sign = text[0] == '-' ? "-" : "";
        std::string mantissa;
        for (size_t k = sign.size(); k < e; ++k)
            if (text[k] != '.') mantissa += text[k];
        while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
        int len = static_cast<int>(mantissa.size());
        // 1200 is 1.2e+03: digits "12", exponent 3, so two zeros follow.
        if (exponent >= len - 1) return sign + mantissa + std::string(exponent - (len - 1), '0');
        if (exponent >= 0) return sign + mantissa.substr(0, exponent + 1) + "." + mantissa.substr(exponent + 1);
        // 0.05 has exponent -2, so one zero goes before the 5.
        return sign + "0." + std::string(-exponent - 1, '0') + mantissa;
    }
    std::snprintf(buf, sizeof buf, "%.17g", static_cast<double>(v));
    return buf;
}

}  // namespace

std::string ShortestFloat(float v) { return Shortest<float>(v, 9); }
std::string ShortestDouble(double v) { return Shortest<double>(v, 17); }

}  // namespace kt
