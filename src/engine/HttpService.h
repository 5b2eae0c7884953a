#pragma once
// HTTP GET of a small text file. `done` runs later on the main thread with the
// body, or with an empty string on failure, time-out, a non-2xx answer or a
// body over the cap.
#include <functional>
#include <string>

namespace kt {

class HttpService {
public:
    static constexpr double kTimeoutSeconds = 10;
    static constexpr size_t kMaxBody = 4096;
    virtual ~HttpService() = default;
    virtual void Get(const std::string& url, std::function<void(const std::string& body)> done) = 0;
    // Runs a continuation on the main thread in the engine's next frame; the
    // engine sets it when it takes the service.
    std::function<void(std::function<void()>)> post;
};

}  // namespace kt
