/*
 * Sends GET requests to the page under a number and matches each answer to its continuation by
 * that number.
 */
#include "WebHttp.h"

#include <emscripten.h>

EM_JS(void, kt_js_http_get, (int id, const char* url, double timeoutMs, int maxBody), {
    Module.host.httpGet(id, UTF8ToString(url), timeoutMs, maxBody);
});

namespace kt {

void WebHttp::Get(const std::string& url, std::function<void(const std::string& body)> done) {
    uint32_t id = nextId++;
    // Registered before the page is called, so that even an immediate answer finds it.
    pending[id] = std::move(done);
    kt_js_http_get(static_cast<int>(id), url.c_str(), kTimeoutSeconds * 1000, static_cast<int>(kMaxBody));
}

void WebHttp::Done(uint32_t id, std::string body) {
    auto it = pending.find(id);
    // An unknown or already answered id is ignored, so a continuation runs at most once.
    if (it == pending.end()) return;
    auto done = std::move(it->second);
    pending.erase(it);
    if (body.size() > kMaxBody) body.clear();
    post([done = std::move(done), body = std::move(body)] { done(body); });
}

}  // namespace kt
