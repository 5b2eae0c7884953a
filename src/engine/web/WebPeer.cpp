/*
 * Makes and answers peer links, turning the page's session descriptions into link codes and back.
 * Offer and Answer file a continuation under a new id and open the link; Described later takes it
 * out and posts the code to it. State changes and messages are posted too, so the app's callbacks
 * never run inside the page's call.
 */
#include "WebPeer.h"

#include <emscripten.h>

#include <utility>

#include "../LinkCode.h"

EM_JS(void, kt_js_peer_open, (int id, const char* remote, const char* iceServer), {
    Module.host.peer.open(id, UTF8ToString(remote), UTF8ToString(iceServer));
});
EM_JS(void, kt_js_peer_accept, (int id, const char* remote), { Module.host.peer.accept(id, UTF8ToString(remote)); });
EM_JS(void, kt_js_peer_send, (int id, const char* text), { Module.host.peer.send(id, UTF8ToString(text)); });
EM_JS(void, kt_js_peer_close, (int id), { Module.host.peer.close(id); });

namespace kt {

PeerService::LinkId WebPeer::Offer(std::function<void(const std::string&)> ready) {
    const LinkId id = nextId++;
    // False marks an offer; Described passes the flag on when it makes the code. The entry must
    // exist before the page can answer.
    pending[id] = Pending{false, std::move(ready)};
    kt_js_peer_open(id, "", iceServer.c_str());
    return id;
}

PeerService::LinkId WebPeer::Answer(const std::string& offerCode, std::function<void(const std::string&)> ready) {
    const LinkId id = nextId++;
    std::string offer;
    if (!SdpFromLinkCode(offerCode, false, offer)) {
        // A code that can't be read still uses up an id, but no link is opened on the page. The
        // caller hears of it through an empty answer code, posted so that it has the id first.
        post([ready = std::move(ready)] { ready(""); });
        return id;
    }
    pending[id] = Pending{true, std::move(ready)};
    kt_js_peer_open(id, offer.c_str(), iceServer.c_str());
    return id;
}

void WebPeer::Accept(LinkId id, const std::string& answerCode) {
    std::string answer;
    if (SdpFromLinkCode(answerCode, true, answer)) kt_js_peer_accept(id, answer.c_str());
    else post([this, id] {
        if (onState) onState(id, LinkState::Failed);
    });
}

void WebPeer::Send(LinkId id, const std::string& message) {
    // The channel carries text: a message with a NUL in it could not pass whole.
    if (message.size() > kMaxMessage || message.find('\0') != std::string::npos) return;
    kt_js_peer_send(id, message.c_str());
}

void WebPeer::Close(LinkId id) {
    // A description that arrives after this finds no entry and is dropped, so ready is not called
    // for a closed link.
    pending.erase(id);
    kt_js_peer_close(id);
}

void WebPeer::Described(LinkId id, const std::string& sdp) {
    auto it = pending.find(id);
    if (it == pending.end()) return;
    Pending p = std::move(it->second);
    pending.erase(it);
    std::string code;
    // Failure reaches ready as an empty code.
    if (!LinkCodeFromSdp(sdp, p.answer, code)) code.clear();
    post([ready = std::move(p.ready), code] { ready(code); });
}

void WebPeer::StateChanged(LinkId id, LinkState state) {
    post([this, id, state] {
        if (onState) onState(id, state);
    });
}

void WebPeer::Received(LinkId id, std::string message) {
    if (message.size() > kMaxMessage) return;
    post([this, id, message = std::move(message)] {
        if (onMessage) onMessage(id, message);
    });
}

}  // namespace kt
