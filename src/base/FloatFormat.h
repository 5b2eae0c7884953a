#pragma once
#include <string>

namespace kt {

// The shortest decimal form that reads back as the same float ("37", "0.3",
// "157.25"); whole numbers have no decimal point.
std::string ShortestFloat(float v);
std::string ShortestDouble(double v);

}  // namespace kt
