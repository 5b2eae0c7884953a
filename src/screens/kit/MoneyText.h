#pragma once
#include <cstdint>
#include <string>

// Whole ringgit with a comma between every three digits: 12345 -> "12,345",
// 999 -> "999", -1234 -> "-1,234".
std::string GroupThousands(int64_t amount);
