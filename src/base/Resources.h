#pragma once
// Text files packed with the app (the data folder), by file name.
#include <string>
#include <vector>

namespace kt {

// nullptr when there is no such file.
const std::string* FindResource(const std::string& name);
std::vector<std::string> ResourceNames();

}  // namespace kt
