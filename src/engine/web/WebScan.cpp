/*
 * Runs one camera scan at a time, numbered so that late reports from an earlier one can be told
 * apart. Read may deliver many codes; Failed ends the scan.
 */
#include "WebScan.h"

#include <emscripten.h>

#include <utility>

EM_JS(void, kt_js_scan_start, (int scan, float x, float y, float w, float h), {
    Module.host.scanner.start(scan, x, y, w, h);
});
EM_JS(void, kt_js_scan_stop, (), { Module.host.scanner.stop(); });

namespace kt {

void WebScan::Start(Rect area, std::function<void(const std::string&)> read, std::function<void()> failed) {
    current++;
    reading = std::move(read);
    failing = std::move(failed);
    kt_js_scan_start(current, area.x, area.y, area.w, area.h);
}

void WebScan::Stop() {
    if (!reading) return;
    current++;
    reading = nullptr;
    failing = nullptr;
    kt_js_scan_stop();
}

void WebScan::Read(int scan, std::string text) {
    if (scan != current || !reading || text.empty()) return;
    post([this, scan, text = std::move(text)] {
        // Checked again because Stop or a new Start may come between the post and its run.
        if (scan == current && reading) reading(text);
    });
}

void WebScan::Failed(int scan) {
    if (scan != current || !failing) return;
    // Both callbacks are cleared first, so a repeated failure or a later read does nothing.
    auto failed = std::move(failing);
    reading = nullptr;
    failing = nullptr;
    post(std::move(failed));
}

}  // namespace kt
