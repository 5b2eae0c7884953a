#pragma once
// HTTP GET through the page's fetch. The page applies the time-out, the body
// cap and the 2xx rule and answers through Done(); the continuation then runs
// in the engine's next frame, like every other piece of app logic.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "../HttpService.h"

namespace kt {

class WebHttp : public HttpService {
public:
    void Get(const std::string& url, std::function<void(const std::string& body)> done) override;
    // The answer to request `id` (empty on any failure).
    void Done(uint32_t id, std::string body);

private:
    uint32_t nextId = 1;
    std::map<uint32_t, std::function<void(const std::string&)>> pending;
};

}  // namespace kt
