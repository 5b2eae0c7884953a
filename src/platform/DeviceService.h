#pragma once
// The phone itself.
#include <string>

namespace kt {

class DeviceService {
public:
    virtual ~DeviceService() = default;
    virtual void Vibrate() = 0;
    virtual void KeepAwake(bool awake) = 0;
    // Opens an http or https address outside the app; anything else is refused
    // (returns false).
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual void Quit() = 0;
    bool keptAwake = false;

    static bool IsWebAddress(const std::string& url);
};

}  // namespace kt
