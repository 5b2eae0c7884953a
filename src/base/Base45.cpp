/*
 * Turns each pair of bytes into one number written as three base-45 digits, lowest digit first,
 * and a lone last byte into two digits; decoding reverses this group by group.
 */
#include "Base45.h"

#include <cstring>
#include <utility>

namespace kt {

namespace {

constexpr char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";

int ValueOf(char c) {
    // strchr also finds the terminating zero, so a zero character is ruled out first.
    const char* at = c ? std::strchr(kAlphabet, c) : nullptr;
    return at ? static_cast<int>(at - kAlphabet) : -1;
}

}  // namespace

std::string Base45Encode(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size() / 2 * 3 + 2);
    size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        // "Hi" is 72 * 256 + 105 = 18537, whose digits 42, 6, 9 give ".69".
        unsigned n = static_cast<unsigned char>(bytes[i]) * 256u + static_cast<unsigned char>(bytes[i + 1]);
        for (int k = 0; k < 3; k++, n /= 45) out += kAlphabet[n % 45];
    }
    if (i < bytes.size()) {
        unsigned n = static_cast<unsigned char>(bytes[i]);
        out += kAlphabet[n % 45];
        out += kAlphabet[n / 45];
    }
    return out;
}

bool Base45Decode(const std::string& text, std::string& bytes) {
    bytes.clear();
    if (text.size() % 3 == 1) return false;
    // Built apart, so that bytes stays empty on a failure halfway.
    std::string out;
    for (size_t i = 0; i < text.size(); i += 3) {
        const size_t group = text.size() - i >= 3 ? 3 : 2;
        unsigned n = 0, scale = 1;
        for (size_t k = 0; k < group; k++, scale *= 45) {
            const int v = ValueOf(text[i + k]);
            if (v < 0) return false;
            n += static_cast<unsigned>(v) * scale;
        }
        if (group == 3) {
            // Three digits reach 91124, more than two bytes hold.
            if (n > 0xFFFF) return false;
            out += static_cast<char>(n >> 8);
        } else if (n > 0xFF) {
            return false;
        }
        out += static_cast<char>(n & 0xFF);
    }
    bytes = std::move(out);
    return true;
}

}  // namespace kt
