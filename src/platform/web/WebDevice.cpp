/*
 * Passes each device request to the page's Module.host object through small JavaScript bridges.
 * KeepAwake also stores the wish in keptAwake, which PageShown reads to repeat the request.
 */
#include "WebDevice.h"

#include <emscripten.h>

EM_JS(void, kt_js_vibrate, (), { Module.host.vibrate(); });
EM_JS(void, kt_js_keep_awake, (int awake), { Module.host.keepAwake(!!awake); });
EM_JS(void, kt_js_open_url, (const char* url), { Module.host.openUrl(UTF8ToString(url)); });
EM_JS(void, kt_js_quit, (), { Module.host.quit(); });

namespace kt {

void WebDevice::Vibrate() { kt_js_vibrate(); }

void WebDevice::KeepAwake(bool awake) {
    keptAwake = awake;
    kt_js_keep_awake(awake);
}

bool WebDevice::OpenUrl(const std::string& url) {
    // A refused address never reaches the page; the caller learns of it from the false result.
    if (!IsWebAddress(url)) {
        log.Warn("Something wrong with OpenUrl");
        return false;
    }
    kt_js_open_url(url.c_str());
    return true;
}

void WebDevice::Quit() { kt_js_quit(); }

void WebDevice::PageShown() {
    if (keptAwake) kt_js_keep_awake(1);
}

}  // namespace kt
