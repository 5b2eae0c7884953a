#pragma once
// The six token colours by colour index (0 black, 1 blue, 2 green, 3 red,
// 4 white, 5 yellow): the players' cards, sheet headers and token markers.
#include <array>
#include <string>

#include "../../base/Color.h"
#include "../../game/Texts.h"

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

// The entry of TextId::ColourWord that names a player's colour, or -1.
inline int WordIndexOf(const std::string& name) { return name == "orange" ? kColorCount : IndexOf(name); }

// A player's colour as a text names it.
inline std::string ColorWord(const std::string& name, Language language) {
    const int i = WordIndexOf(name);
    return i < 0 ? name : TextOf(TextId::ColourWord, language, static_cast<size_t>(i));
}

// Text on a card or header of that colour: dark on white and yellow.
inline kt::Color32 Ink(int index) {
    return index == 4 || index == 5 ? kt::Color32(30, 34, 52) : kt::Color32(255, 255, 255);
}

}  // namespace tokens
