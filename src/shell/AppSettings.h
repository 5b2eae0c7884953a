#pragma once
// The addresses the app opens or fetches, from data/settings.json.
#include <string>

// The string setting `key`; empty when the file or the key is missing.
std::string AppSetting(const std::string& key);
