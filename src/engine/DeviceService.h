#pragma once
// The phone itself, and the installed app on it.
#include <functional>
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
    // The version of the app as installed, as its build stamped it ("1.2.3").
    virtual std::string AppVersion() const = 0;
    // Fetches and installs the newer version that the app's host serves and
    // restarts the app into it. When that cannot be done (nothing newer to
    // install, no network, the install failed), `failed` runs later on the
    // main thread and the app goes on as it was.
    virtual void InstallUpdate(std::function<void()> failed) = 0;
    // The phone's clock: seconds since 1970. Unlike the app's clock it runs
    // on while the app is closed.
    virtual double WallClock() const;
    // Several windows of the app may be open on one phone (a browser tab
    // beside the installed app). Hold marks `name` as taken by this window
    // until it lets go or the window closes; HeldElsewhere tells whether
    // another window held it when this one started.
    virtual void Hold(const std::string& name, bool hold);
    virtual bool HeldElsewhere(const std::string& name) const;
    bool keptAwake = false;
    // The system's setting that asks apps for less motion.
    bool reducedMotion = false;
    // Runs a continuation on the main thread in the engine's next frame; the
    // engine sets it when it takes the service.
    std::function<void(std::function<void()>)> post;

    static bool IsWebAddress(const std::string& url);
};

}  // namespace kt
