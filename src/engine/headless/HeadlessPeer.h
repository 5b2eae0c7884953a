#pragma once
// Peer links between engines of one process, on virtual time. Each engine
// made with HeadlessServices() has a HeadlessPeer; a test joins the engines
// it wants to link to one HeadlessPeerAir, which carries codes and messages
// between them with a fixed one-way latency:
//
//   HeadlessPeerAir air;                 // latency 0.02 s
//   air.Join(host);
//   air.Join(viewer);
//   host.Peer().Offer(...)  ->  viewer.Peer().Answer(code, ...)  ->  host.Peer().Accept(id, answer)
//
// After Accept both ends open one latency later (on each engine's clock);
// a message arrives one latency after it was sent, in the order sent (the
// time of the sender's frame: the app sends from its steps). Codes
// are opaque; a code that the air never made, or one already used, fails as
// a bad code would on a phone. An engine that is not joined cannot link.
#include <map>
#include <string>
#include <vector>

#include "../PeerService.h"

namespace kt {

class Engine;
class HeadlessPeerAir;

class HeadlessPeer : public PeerService {
public:
    ~HeadlessPeer() override;
    LinkId Offer(std::function<void(const std::string& offerCode)> ready) override;
    void Accept(LinkId id, const std::string& answerCode) override;
    LinkId Answer(const std::string& offerCode, std::function<void(const std::string& answerCode)> ready) override;
    void Send(LinkId id, const std::string& message) override;
    void Close(LinkId id) override;

    // The state each link last reported (absent: never linked or closed).
    std::map<LinkId, LinkState> states;
    // Messages sent and delivered here, for figures.
    int sent = 0, received = 0;

private:
    friend class HeadlessPeerAir;
    struct End {
        HeadlessPeer* other = nullptr;
        LinkId otherId = 0;
        bool open = false;
    };
    // Tells the app of a state change on this engine's clock at `time`.
    void Report(LinkId id, LinkState state, double time);
    void Deliver(LinkId id, const std::string& message, double time);
    double Now() const;

    HeadlessPeerAir* air = nullptr;
    Engine* engine = nullptr;
    LinkId nextId = 1;
    std::map<LinkId, End> ends;
};

class HeadlessPeerAir {
public:
    ~HeadlessPeerAir();
    // One way, in seconds.
    double latency = 0.02;
    // Links the engine (made with HeadlessServices()) to this air.
    void Join(Engine& engine);
    // The network of `engine` goes (the phone left the room): every open link
    // it has reports Disconnected on both ends and carries nothing until
    // Restore, which opens them again; Fail ends them for good (Failed).
    void Interrupt(Engine& engine);
    void Restore(Engine& engine);
    void Fail(Engine& engine);

private:
    friend class HeadlessPeer;
    struct Offered {
        HeadlessPeer* host = nullptr;
        PeerService::LinkId hostId = 0;
        HeadlessPeer* viewer = nullptr;
        PeerService::LinkId viewerId = 0;
        std::string answerCode;
    };
    HeadlessPeer* PeerOf(Engine& engine);
    void Leave(HeadlessPeer* peer);
    bool Down(const HeadlessPeer* peer) const;
    std::string NewCode(char kind);
    std::vector<HeadlessPeer*> peers;
    std::vector<HeadlessPeer*> down;
    std::map<std::string, Offered> offers;  // by offer code
    int nextCode = 1;
};

}  // namespace kt
