/*
 * Passes device requests to the page's host object and keeps two things on this side: whether the
 * screen should stay awake, and the continuation for a failed update. PageShown uses the first to
 * ask for the wake lock again, and UpdateFailed uses up the second.
 */
#include "WebDevice.h"

#include <emscripten.h>

#include <cstdlib>
#include <utility>

EM_JS(void, kt_js_vibrate, (), { Module.host.vibrate(); });
EM_JS(void, kt_js_keep_awake, (int awake), { Module.host.keepAwake(!!awake); });
EM_JS(void, kt_js_open_url, (const char* url), { Module.host.openUrl(UTF8ToString(url)); });
EM_JS(void, kt_js_quit, (), { Module.host.quit(); });
EM_JS(void, kt_js_install_update, (), { Module.host.installUpdate(); });
EM_JS(void, kt_js_hold, (const char* name, int hold), { Module.host.hold(UTF8ToString(name), !!hold); });
EM_JS(int, kt_js_held_elsewhere, (const char* name), { return Module.host.heldElsewhere(UTF8ToString(name)) ? 1 : 0; });
// Returns a malloc'd string that the caller must free; the size counts UTF-8 bytes plus the
// closing NUL.
EM_JS(char*, kt_js_app_version, (), {
    const value = String(Module.host.appVersion || "");
    const size = lengthBytesUTF8(value) + 1;
    const ptr = _malloc(size);
    stringToUTF8(value, ptr, size);
    return ptr;
});

namespace kt {

void WebDevice::Vibrate() { kt_js_vibrate(); }

void WebDevice::KeepAwake(bool awake) {
    keptAwake = awake;
    kt_js_keep_awake(awake);
}

bool WebDevice::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        log.Warn("Something wrong with OpenUrl");
        return false;
    }
    kt_js_open_url(url.c_str());
    return true;
}

void WebDevice::Quit() { kt_js_quit(); }

std::string WebDevice::AppVersion() const {
    char* raw = kt_js_app_version();
    std::string version(raw);
    std::free(raw);
    return version;
}

void WebDevice::InstallUpdate(std::function<void()> failed) {
    // Stored before the page is asked, so that a failure reported at once still finds it. A later
    // call replaces it.
    updateFailed = std::move(failed);
    kt_js_install_update();
}

void WebDevice::Hold(const std::string& name, bool hold) { kt_js_hold(name.c_str(), hold); }

bool WebDevice::HeldElsewhere(const std::string& name) const { return kt_js_held_elsewhere(name.c_str()) != 0; }

void WebDevice::UpdateFailed() {
    // Taken out and cleared before posting, so a second report of the same failure posts nothing.
    auto failed = std::move(updateFailed);
    updateFailed = nullptr;
    if (failed) post(std::move(failed));
}

void WebDevice::PageShown() {
    if (keptAwake) kt_js_keep_awake(1);
}

}  // namespace kt
