#pragma once
// Peer links over the browser's data channels. The page (web/peer.mjs) makes
// the connections and gathers their candidates; here the descriptions become
// the short codes and back (LinkCode.h), and what the page reports reaches
// the app in the engine's next frame. No STUN or TURN server is asked unless
// `iceServer` names one: at a table with no internet, asking one stalls the
// gathering for about 40 s, and phones on one network need none.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "../PeerService.h"

namespace kt {

class WebPeer : public PeerService {
public:
    LinkId Offer(std::function<void(const std::string& offerCode)> ready) override;
    void Accept(LinkId id, const std::string& answerCode) override;
    LinkId Answer(const std::string& offerCode, std::function<void(const std::string& answerCode)> ready) override;
    void Send(LinkId id, const std::string& message) override;
    void Close(LinkId id) override;

    // "stun:host:port", or empty for none.
    std::string iceServer;

    // From the page: link `id`'s own description once gathered (empty when
    // it could not be made), its state, a message that came.
    void Described(LinkId id, const std::string& sdp);
    void StateChanged(LinkId id, LinkState state);
    void Received(LinkId id, std::string message);

private:
    struct Pending {
        bool answer = false;
        std::function<void(const std::string&)> ready;
    };
    LinkId nextId = 1;
    std::map<LinkId, Pending> pending;
};

}  // namespace kt
