#pragma once
// Vibration, the screen wake lock, links, quitting and the app's own updates,
// as the browser offers them. Browsers drop a wake lock whenever the page is
// hidden, so it is taken again each time the page shows while the app wants
// the screen awake. The app's version is the one its page was stamped with;
// an update is the service worker installing the host's newer build, after
// which the page reloads into it.
#include <functional>
#include <string>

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
    std::string AppVersion() const override;
    void InstallUpdate(std::function<void()> failed) override;
    // A lock of the browser's that it lets go when the window closes or dies.
    void Hold(const std::string& name, bool hold) override;
    bool HeldElsewhere(const std::string& name) const override;
    void PageShown();
    // The page could not install the update; the app's continuation runs in
    // the next frame.
    void UpdateFailed();

private:
    LogService& log;
    std::function<void()> updateFailed;
};

}  // namespace kt
