// src/engine/PeerService.h
#pragma once
#include <functional>
#include <string>
namespace kt {
// Data links to other phones with no server between: the host makes an offer code, a
// viewer answers it, the host accepts the answer, and both sides then exchange text
// messages. Codes are short base45 texts (fit a small QR code). Every callback runs on
// the main thread (through `post`), never inside the call that caused it.
class PeerService {
public:
    enum class LinkState { Connecting, Open, Disconnected, Failed, Closed };
    using LinkId = int;
    static constexpr size_t kMaxMessage = 16 * 1024;
    virtual ~PeerService() = default;
    // Host: a new link; `ready` gets its offer code (empty on failure).
    virtual LinkId Offer(std::function<void(const std::string& offerCode)> ready) = 0;
    // Host: the viewer's answer for link `id`.
    virtual void Accept(LinkId id, const std::string& answerCode) = 0;
    // Viewer: answers an offer; `ready` gets the answer code (empty if the offer is bad).
    virtual LinkId Answer(const std::string& offerCode,
                          std::function<void(const std::string& answerCode)> ready) = 0;
    virtual void Send(LinkId id, const std::string& message) = 0;
    virtual void Close(LinkId id) = 0;
    std::function<void(LinkId, const std::string&)> onMessage;
    std::function<void(LinkId, LinkState)> onState;
    std::function<void(std::function<void()>)> post;  // set by the engine
};
}
