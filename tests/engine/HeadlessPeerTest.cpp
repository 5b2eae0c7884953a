/*
 * Links phones, each a whole engine with its own loop, over a shared HeadlessPeerAir and checks
 * what either end is told. A link takes three steps: the host makes an offer code, the viewer
 * answers it with a code of its own, and the host accepts that one. Codes come through callbacks
 * in later frames, so time has to be advanced between the steps. Messages and state changes are
 * collected per phone and compared afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/headless/HeadlessLoop.h"
#include "engine/headless/HeadlessPeer.h"
#include "engine/headless/HeadlessServices.h"

using namespace kt;
using State = PeerService::LinkState;

namespace {

// A phone on the table: its engine, its loop and what its peer service told it.
struct Phone {
    Engine engine{HeadlessServices()};
    // Declared after engine, which it is built from: members are set up in the order of their
    // declaration.
    HeadlessLoop loop{engine};
    std::vector<std::pair<double, std::string>> messages;  // arrival time, text
    std::vector<std::pair<PeerService::LinkId, State>> states;
    Phone() {
        engine.Peer().onMessage = [this](PeerService::LinkId, const std::string& m) {
            messages.emplace_back(engine.Time(), m);
        };
        engine.Peer().onState = [this](PeerService::LinkId id, State s) { states.emplace_back(id, s); };
    }
    PeerService& peer() { return engine.Peer(); }
};

struct Table : ::testing::Test {
    HeadlessPeerAir air;
    // Held by pointer because a Phone must not move: its callbacks capture this, and tests keep
    // references to earlier phones while adding more.
    std::vector<std::unique_ptr<Phone>> phones;
    Phone& Add() {
        phones.push_back(std::make_unique<Phone>());
        air.Join(phones.back()->engine);
        return *phones.back();
    }
    // Every phone's clock moves on together, frame by frame.
    void Advance(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.1 s gives 6 frames, and 0.03 s is 1.8 frames
        // and gives 2.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); i++)
            for (auto& p : phones) p->loop.Advance(1.0 / 60);
    }
    // Host and viewer linked through the codes; returns {host's id, viewer's id}.
    std::pair<PeerService::LinkId, PeerService::LinkId> Link(Phone& host, Phone& viewer) {
        std::string offer, answer;
        const auto hostId = host.peer().Offer([&](const std::string& c) { offer = c; });
        Advance(0.1);
        const auto viewerId = viewer.peer().Answer(offer, [&](const std::string& c) { answer = c; });
        Advance(0.1);
        // The ASSERT forms cannot be used here because the function returns a value.
        EXPECT_FALSE(offer.empty());
        EXPECT_FALSE(answer.empty());
        host.peer().Accept(hostId, answer);
        Advance(0.1);
        return {hostId, viewerId};
    }
};

TEST_F(Table, ALinkOpensOneLatencyAfterTheAnswerAndCarriesMessagesBothWaysInOrder) {
    air.latency = 0.05;
    Phone& host = Add();
    Phone& viewer = Add();
    std::string offer, answer;
    const auto hostId = host.peer().Offer([&](const std::string& c) { offer = c; });
    EXPECT_TRUE(offer.empty()) << "the code comes later, on the main thread";
    Advance(0.1);
    const auto viewerId = viewer.peer().Answer(offer, [&](const std::string& c) { answer = c; });
    Advance(0.1);
    // Posted so that the accept happens inside a frame and the latency counts from that frame's
    // time. The 0.03 s below is 2 frames, about 0.033 s and short of the 0.05 s latency; the 3
    // frames after that bring it to about 0.083 s.
    host.engine.Post([&] { host.peer().Accept(hostId, answer); });
    Advance(0.03);
    EXPECT_TRUE(host.states.empty());
    Advance(0.05);
    using Reports = std::vector<std::pair<PeerService::LinkId, State>>;
    EXPECT_EQ(host.states, (Reports{{hostId, State::Open}}));
    EXPECT_EQ(viewer.states, (Reports{{viewerId, State::Open}}));

    // Sent from a frame, as the app sends: the latency counts from its time.
    double sentAt = -1;
    host.engine.Post([&] {
        sentAt = host.engine.Time();
        host.peer().Send(hostId, "one");
        host.peer().Send(hostId, "two");
        host.peer().Send(hostId, std::string(PeerService::kMaxMessage + 1, 'x'));  // too long: never sent
        // A message of exactly kMaxMessage still goes through, so the viewer gets three of the
        // four.
        host.peer().Send(hostId, std::string(PeerService::kMaxMessage, 'y'));
    });
    viewer.peer().Send(viewerId, "back");
    Advance(0.2);
    ASSERT_EQ(viewer.messages.size(), 3u);
    EXPECT_EQ(viewer.messages[0].second, "one");
    EXPECT_EQ(viewer.messages[1].second, "two");
    EXPECT_EQ(viewer.messages[2].second.size(), PeerService::kMaxMessage);
    // A message is handed over in a frame, so it can come up to one frame after the latency is
    // over; 1e-9 takes up rounding.
    EXPECT_NEAR(viewer.messages[0].first - sentAt, 0.05, 1.0 / 60 + 1e-9);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].second, "back");
}

TEST_F(Table, BadOrUsedCodesFailAndAPhoneOffTheAirCannotLink) {
    Phone& host = Add();
    Phone& viewer = Add();
    Phone& late = Add();
    // Starting from "unset" tells a callback that never came from one that brought an empty code.
    std::string offer, answer, second = "unset", bogus = "unset", own = "unset";
    const auto hostId = host.peer().Offer([&](const std::string& c) { offer = c; });
    Advance(0.1);
    viewer.peer().Answer("NOT A CODE", [&](const std::string& c) { bogus = c; });
    // The order matters: the host's failed try at its own offer does not use it up, so the viewer
    // can still answer, and that answer is what shuts late out.
    host.peer().Answer(offer, [&](const std::string& c) { own = c; });
    viewer.peer().Answer(offer, [&](const std::string& c) { answer = c; });
    late.peer().Answer(offer, [&](const std::string& c) { second = c; });
    Advance(0.1);
    EXPECT_EQ(bogus, "");
    EXPECT_EQ(own, "") << "a phone does not answer itself";
    EXPECT_FALSE(answer.empty());
    EXPECT_EQ(second, "") << "an offer is answered once";

    host.peer().Accept(hostId, answer + "0");
    Advance(0.1);
    EXPECT_EQ(host.states, (std::vector<std::pair<PeerService::LinkId, State>>{{hostId, State::Failed}}));
    host.peer().Send(hostId, "lost");
    Advance(0.1);
    EXPECT_TRUE(viewer.messages.empty());

    // Not in the table's list, so it has to be advanced through its own loop; the callback still
    // comes, with an empty code.
    Phone alone;  // never joined
    std::string code = "unset";
    alone.peer().Offer([&](const std::string& c) { code = c; });
    alone.loop.Advance(0.1);
    EXPECT_EQ(code, "");
}

TEST_F(Table, ALostNetworkDisconnectsBothEndsUntilItComesBackOrFails) {
    Phone& host = Add();
    Phone& viewer = Add();
    const auto [hostId, viewerId] = Link(host, viewer);
    // Drops the Open reports from linking, so the lists compared below hold only what the network
    // did.
    host.states.clear();
    viewer.states.clear();

    air.Interrupt(viewer.engine);
    Advance(0.1);
    // Sent while the viewer is away, this is lost and not kept for later: after the restore only
    // "back again" arrives.
    host.peer().Send(hostId, "while away");
    Advance(0.1);
    EXPECT_TRUE(viewer.messages.empty()) << "nothing crosses while the network is gone";
    air.Restore(viewer.engine);
    Advance(0.1);
    host.peer().Send(hostId, "back again");
    Advance(0.1);
    ASSERT_EQ(viewer.messages.size(), 1u);
    EXPECT_EQ(viewer.messages[0].second, "back again");
    using Reports = std::vector<std::pair<PeerService::LinkId, State>>;
    EXPECT_EQ(viewer.states, (Reports{{viewerId, State::Disconnected}, {viewerId, State::Open}}));
    EXPECT_EQ(host.states, (Reports{{hostId, State::Disconnected}, {hostId, State::Open}}));

    air.Fail(host.engine);
    Advance(0.1);
    EXPECT_EQ(host.states.back(), std::make_pair(hostId, State::Failed));
    EXPECT_EQ(viewer.states.back(), std::make_pair(viewerId, State::Failed));
    viewer.peer().Send(viewerId, "gone");
    Advance(0.1);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Table, ClosingEndsTheLinkOnBothSidesAndOneHostKeepsSeveralViewers) {
    Phone& host = Add();
    Phone& first = Add();
    Phone& second = Add();
    const auto [toFirst, firstId] = Link(host, first);
    const auto toSecond = Link(host, second).first;
    EXPECT_NE(toFirst, toSecond);
    host.peer().Send(toFirst, "for the first");
    host.peer().Send(toSecond, "for the second");
    Advance(0.1);
    ASSERT_EQ(first.messages.size(), 1u);
    ASSERT_EQ(second.messages.size(), 1u);
    EXPECT_EQ(first.messages[0].second, "for the first");
    EXPECT_EQ(second.messages[0].second, "for the second");

    first.peer().Close(firstId);
    Advance(0.1);
    // The end that closes the link is told of it just like the far end.
    EXPECT_EQ(first.states.back(), std::make_pair(firstId, State::Closed));
    EXPECT_EQ(host.states.back(), std::make_pair(toFirst, State::Closed));
    host.peer().Send(toFirst, "after the close");
    // Links are separate: closing one leaves the host's other link carrying messages.
    host.peer().Send(toSecond, "still here");
    Advance(0.1);
    EXPECT_EQ(first.messages.size(), 1u);
    ASSERT_EQ(second.messages.size(), 2u);
    EXPECT_EQ(second.messages[1].second, "still here");
}

}  // namespace
