/*
 * Links the peers of several engines through a shared air, which pairs codes and finds partners by
 * pointer. An offer is filed under its code, an answer fills in its viewer side, and accepting
 * that answer uses up the offer and points the two ends at each other. State changes reach the app
 * through one scheduled report, which also opens the end, so nothing can be sent until that report
 * has run. Peers and air hold plain pointers to each other and clear them when one goes.
 */
#include "HeadlessPeer.h"

#include <algorithm>
#include <utility>

#include "../../base/Assert.h"
#include "../Engine.h"

namespace kt {

HeadlessPeer::~HeadlessPeer() {
    // The air clears this pointer if it is destroyed first, so either of the two may go before the
    // other.
    if (air) air->Leave(this);
}

double HeadlessPeer::Now() const { return engine ? engine->Time() : 0; }

PeerService::LinkId HeadlessPeer::Offer(std::function<void(const std::string&)> ready) {
    const LinkId id = nextId++;
    ends[id] = End{};
    std::string code;
    if (air) {
        code = air->NewCode('H');
        air->offers[code] = HeadlessPeerAir::Offered{this, id, nullptr, 0, ""};
    }
    // A peer outside an air still calls back, with an empty code. On a fresh air the first offer
    // gets H1 and its answer V2, as both kinds share one counter.
    post([ready = std::move(ready), code] { ready(code); });
    return id;
}

PeerService::LinkId HeadlessPeer::Answer(const std::string& offerCode, std::function<void(const std::string&)> ready) {
    const LinkId id = nextId++;
    ends[id] = End{};
    std::string code;
    if (air) {
        auto it = air->offers.find(offerCode);
        if (it != air->offers.end() && !it->second.viewer && it->second.host != this) {
            code = air->NewCode('V');
            it->second.viewer = this;
            it->second.viewerId = id;
            it->second.answerCode = code;
        }
    }
    post([ready = std::move(ready), code] { ready(code); });
    return id;
}

void HeadlessPeer::Accept(LinkId id, const std::string& answerCode) {
    if (!air || !ends.count(id)) return;
    auto it = std::find_if(air->offers.begin(), air->offers.end(),
                           [&](const auto& o) { return o.second.host == this && o.second.hostId == id; });
    // A wrong, empty or premature answer fails the link but leaves the offer in place, so a later
    // Accept on the same id with the right code can still succeed.
    if (it == air->offers.end() || !it->second.viewer || answerCode.empty() || answerCode != it->second.answerCode) {
        Report(id, LinkState::Failed, Now());
        return;
    }
    HeadlessPeer* viewer = it->second.viewer;
    const LinkId viewerId = it->second.viewerId;
    air->offers.erase(it);
    // Both ends know each other from here but stay shut until their reports run: with the host at
    // 3 s and a latency of 0.02 s, that is at 3.02 s.
    ends[id] = End{viewer, viewerId, false};
    viewer->ends[viewerId] = End{this, id, false};
    const double at = Now() + air->latency;
    Report(id, LinkState::Open, at);
    viewer->Report(viewerId, LinkState::Open, at);
}

void HeadlessPeer::Send(LinkId id, const std::string& message) {
    auto it = ends.find(id);
    if (!air || it == ends.end() || !it->second.open || !it->second.other || message.size() > kMaxMessage) return;
    sent++;
    // A lost message still counts as sent, and the sender gets no error. Asking the air also
    // covers the time before a Disconnected report has shut the end.
    if (air->Down(this) || air->Down(it->second.other)) return;
    it->second.other->Deliver(it->second.otherId, message, Now() + air->latency);
}

void HeadlessPeer::Close(LinkId id) {
    auto it = ends.find(id);
    if (it == ends.end()) return;
    // The other end learns of it one latency later. What it sends in the meantime meets an end
    // that is no longer open and is dropped in Deliver.
    if (HeadlessPeer* other = it->second.other)
        other->Report(it->second.otherId, LinkState::Closed, Now() + (air ? air->latency : 0));
    if (air)
        for (auto o = air->offers.begin(); o != air->offers.end();) {
            const bool mine = (o->second.host == this && o->second.hostId == id) ||
                              (o->second.viewer == this && o->second.viewerId == id);
            o = mine ? air->offers.erase(o) : std::next(o);
        }
    // Shuts the end at once but keeps its entry, because the Closed report has to find it before
    // erasing it.
    it->second = End{};
    Report(id, LinkState::Closed, Now());
}

void HeadlessPeer::Report(LinkId id, LinkState state, double time) {
    KT_ASSERT(engine || !air, "a joined peer knows its engine");
    auto report = [this, id, state] {
        auto it = ends.find(id);
        if (it == ends.end()) return;
        End& end = it->second;
        end.open = state == LinkState::Open;
        // Disconnected keeps the partner, which is what lets Restore open the link again; Failed
        // and Closed forget it.
        if (state == LinkState::Failed || state == LinkState::Closed) end.other = nullptr;
        if (state == LinkState::Closed) ends.erase(it);
        states[id] = state;
        if (onState) onState(id, state);
    };
    if (engine) engine->PostAt(time, std::move(report));
    else post(std::move(report));
}

void HeadlessPeer::Deliver(LinkId id, const std::string& message, double time) {
    engine->PostAt(time, [this, id, message] {
        auto it = ends.find(id);
        if (it == ends.end() || !it->second.open || message.size() > kMaxMessage) return;
        received++;
        if (onMessage) onMessage(id, message);
    });
}

HeadlessPeerAir::~HeadlessPeerAir() {
    for (HeadlessPeer* p : peers) p->air = nullptr;
}

HeadlessPeer* HeadlessPeerAir::PeerOf(Engine& engine) {
    auto* peer = dynamic_cast<HeadlessPeer*>(&engine.Peer());
    KT_ASSERT(peer, "the engine runs on the headless peer service");
    return peer;
}

void HeadlessPeerAir::Join(Engine& engine) {
    HeadlessPeer* peer = PeerOf(engine);
    if (peer->air == this) return;
    if (peer->air) peer->air->Leave(peer);
    peer->air = this;
    peer->engine = &engine;
    peers.push_back(peer);
}

void HeadlessPeerAir::Leave(HeadlessPeer* peer) {
    peers.erase(std::remove(peers.begin(), peers.end(), peer), peers.end());
    down.erase(std::remove(down.begin(), down.end(), peer), down.end());
    for (auto o = offers.begin(); o != offers.end();) {
        // The host's offer becomes free for another viewer, while offers made by the leaving peer
        // are removed.
        if (o->second.viewer == peer) o->second.viewer = nullptr;
        o = o->second.host == peer ? offers.erase(o) : std::next(o);
    }
    for (HeadlessPeer* p : peers)
        for (auto& [id, end] : p->ends)
            if (end.other == peer) end = HeadlessPeer::End{};
    peer->air = nullptr;
}

// Appended rather than concatenated: g++ 12 warns falsely on "H" + to_string.
std::string HeadlessPeerAir::NewCode(char kind) {
    std::string code(1, kind);
    code += std::to_string(nextCode++);
    return code;
}

bool HeadlessPeerAir::Down(const HeadlessPeer* peer) const {
    return std::find(down.begin(), down.end(), peer) != down.end();
}

void HeadlessPeerAir::Interrupt(Engine& engine) {
    HeadlessPeer* peer = PeerOf(engine);
    if (Down(peer)) return;
    down.push_back(peer);
    for (auto& [id, end] : peer->ends)
        if (end.other && end.open) {
            peer->Report(id, PeerService::LinkState::Disconnected, peer->Now());
            end.other->Report(end.otherId, PeerService::LinkState::Disconnected, end.other->Now());
        }
}

void HeadlessPeerAir::Restore(Engine& engine) {
    HeadlessPeer* peer = PeerOf(engine);
    if (!Down(peer)) return;
    down.erase(std::remove(down.begin(), down.end(), peer), down.end());
    // A link whose other end is down too stays shut. If A and B were both interrupted, restoring A
    // opens nothing, and restoring B then opens the link on both sides.
    for (auto& [id, end] : peer->ends)
        if (end.other && !Down(end.other)) {
            peer->Report(id, PeerService::LinkState::Open, peer->Now() + latency);
            end.other->Report(end.otherId, PeerService::LinkState::Open, end.other->Now() + latency);
        }
}

void HeadlessPeerAir::Fail(Engine& engine) {
    HeadlessPeer* peer = PeerOf(engine);
    down.erase(std::remove(down.begin(), down.end(), peer), down.end());
    for (auto& [id, end] : peer->ends)
        if (end.other) {
            peer->Report(id, PeerService::LinkState::Failed, peer->Now());
            end.other->Report(end.otherId, PeerService::LinkState::Failed, end.other->Now());
        }
}

}  // namespace kt
