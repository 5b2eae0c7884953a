#pragma once
// The six edition intro animations ("AnimClassic" ... "AnimIsle"), each a
// copy that plays by itself, and the length of each clip (index = edition).
#include <array>

namespace kt {
class Element;
}

inline constexpr std::array<float, 6> kIntroLengths = {4.5f, 5.0f, 3.5f, 8.0f, 4.5f, 6.0f};

// Builds the intro of `edition` (0..5) into `root`.
void BuildIntroAnimation(kt::Element* root, int edition);
