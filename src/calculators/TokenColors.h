#pragma once
// The six token colours by colour index (0 black, 1 blue, 2 green, 3 red,
// 4 white, 5 yellow): the players' cards, sheet headers and token markers.
#include <array>
#include <string>

#include "../base/Color.h"

namespace tokens {

constexpr int kColorCount = 6;
constexpr std::array<const char*, kColorCount> kNames = {"black", "blue", "green", "red", "white", "yellow"};
// The token pictures' own spelling ("ClsBlack").
constexpr std::array<const char*, kColorCount> kCapitalNames = {"Black", "Blue", "Green", "Red", "White", "Yellow"};
constexpr std::array<kt::Color32, kColorCount> kFill = {
    kt::Color32(44, 46, 58), kt::Color32(30, 108, 214), kt::Color32(34, 150, 82),
    kt::Color32(214, 48, 60), kt::Color32(246, 244, 238), kt::Color32(250, 204, 40),
};
// The colour index of a player named by their colour (orange plays with the black pieces), or -1.
inline int IndexOf(const std::string& name) {
    for (int i = 0; i < kColorCount; ++i)
        if (name == kNames[i]) return i;
    return name == "orange" ? 0 : -1;
}

// A player's colour as a text names it.
inline std::string ColorWord(const std::string& name, bool english) {
    constexpr std::array<const char*, kColorCount> eng = {"BLACK", "BLUE", "GREEN", "RED", "WHITE", "YELLOW"};
    constexpr std::array<const char*, kColorCount> bm = {"HITAM", "BIRU", "HIJAU", "MERAH", "PUTIH", "KUNING"};
    if (name == "orange") return english ? "ORANGE" : "OREN";
    const int i = IndexOf(name);
    return i < 0 ? name : english ? eng[i] : bm[i];
}

// Text on a card or header of that colour: dark on white and yellow.
inline kt::Color32 Ink(int index) {
    return index == 4 || index == 5 ? kt::Color32(30, 34, 52) : kt::Color32(255, 255, 255);
}

}  // namespace tokens
