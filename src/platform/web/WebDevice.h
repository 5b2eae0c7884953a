#pragma once
// Vibration, the screen wake lock, links and quitting, as the browser offers
// them. Browsers drop a wake lock whenever the page is hidden, so it is taken
// again each time the page shows while the app wants the screen awake.
#include "../DeviceService.h"
#include "../LogService.h"

namespace kt {

class WebDevice : public DeviceService {
public:
    explicit WebDevice(LogService& log) : log(log) {}
    void Vibrate() override;
    void KeepAwake(bool awake) override;
    bool OpenUrl(const std::string& url) override;
    void Quit() override;
    void PageShown();

private:
    LogService& log;
};

}  // namespace kt
