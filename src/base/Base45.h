#pragma once
// Base45: bytes as text of the 45 characters a QR code's alphanumeric mode
// holds (0-9, A-Z, space and $%*+-./:), three characters for two bytes.
#include <string>

namespace kt {

std::string Base45Encode(const std::string& bytes);
// False (and `bytes` empty) on a character outside the alphabet, a group
// worth more than two bytes hold, or a length that no bytes encode to.
bool Base45Decode(const std::string& text, std::string& bytes);

}  // namespace kt
