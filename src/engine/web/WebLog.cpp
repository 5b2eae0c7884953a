/*
 * Writes log lines to the browser console, with a flag that picks between console.warn and
 * console.log.
 */
#include "WebLog.h"

#include <emscripten.h>

EM_JS(void, kt_js_log, (const char* line, int warn), {
    const text = UTF8ToString(line);
    if (warn) console.warn(text); else console.log(text);
});

namespace kt {

void WebLog::Log(const std::string& line) { kt_js_log(line.c_str(), 0); }
void WebLog::Warn(const std::string& line) { kt_js_log(line.c_str(), 1); }

}  // namespace kt
