/*
 * Supplies default device behaviour, with the system clock and a single window, and checks web
 * addresses.
 */
#include "DeviceService.h"

#include <cctype>
#include <ctime>

namespace kt {

double DeviceService::WallClock() const { return static_cast<double>(std::time(nullptr)); }

// A device with one window of the app.
void DeviceService::Hold(const std::string&, bool) {}
bool DeviceService::HeldElsewhere(const std::string&) const { return false; }

bool DeviceService::IsWebAddress(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t hostStart;
    if (lower.rfind("https://", 0) == 0) hostStart = 8;
    else if (lower.rfind("http://", 0) == 0) hostStart = 7;
    else return false;
    if (url.size() <= hostStart) return false;
    // The unsigned cast lets bytes above 127 pass where char is signed.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 127) return false;
    return true;
}

}  // namespace kt
