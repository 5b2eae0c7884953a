/*
 * Drives a TableHost by explicit times and looks at what comes out of its send signal. The first
 * two tests call the host directly, with no travel time, to fix the exact order of its messages
 * and its answers to a viewer. The last one puts it in a TableAir with two real viewers, where
 * messages take time and the clocks differ.
 */
#include "game/TableHost.h"

#include <gtest/gtest.h>

#include "TableAir.h"
#include "game/TableMessage.h"

namespace {

TEST(TableHost, EveryViewerHearsTheGameAndAHeartbeatEverySecond) {
    TableHost host("1.0.0");
    std::map<int, std::vector<TableMessage::Kind>> sent;
    kt::Connection c = host.send.Connect([&](const TableHost::Outgoing& o) {
        TableMessage m;
        std::string warning;
        // A failed ASSERT here leaves only the lambda: the test runs on, and the message is
        // missing from `sent`.
        ASSERT_TRUE(TableMessage::Read(o.message, m, warning)) << warning;
        sent[o.viewer].push_back(m.kind);
    });
    using K = TableMessage::Kind;
    host.Join(7, TableSnapshot{}, 10);
    host.AdvanceTo(10.5);
    host.Join(8, TableSnapshot{}, 10.5);
    // The beat is shared by the table: viewer 8 joined at 10.5 but gets its first heartbeat at 11
    // with viewer 7, not at 11.5.
    EXPECT_DOUBLE_EQ(host.NextDeadline(), 11);
    host.AdvanceTo(11);
    host.Changed(TableSnapshot{});
    host.AdvanceTo(12);
    EXPECT_EQ(sent[7], (std::vector<K>{K::Hello, K::Snapshot, K::Heartbeat, K::Snapshot, K::Heartbeat}));
    EXPECT_EQ(sent[8], (std::vector<K>{K::Hello, K::Snapshot, K::Heartbeat, K::Snapshot, K::Heartbeat}));

    // A viewer's goodbye, or its link's end, stops what goes to it.
    EXPECT_EQ(host.Heard(7, TableMessage::Goodbye().Write(), 12.2), "");
    host.Drop(8);
    EXPECT_TRUE(host.Viewers().empty());
    // A negative deadline means nothing is scheduled; TableAir::Next relies on this to pass over
    // an idle side.
    EXPECT_LT(host.NextDeadline(), 0);
    host.Changed(TableSnapshot{});
    EXPECT_EQ(sent[7].size(), 5u);
    EXPECT_EQ(sent[8].size(), 5u);
}

TEST(TableHost, AnswersPingsAndTakesNothingElseFromAViewer) {
    TableHost host("1.0.0");
    std::vector<std::string> sent;
    kt::Connection c = host.send.Connect([&](const TableHost::Outgoing& o) { sent.push_back(o.message); });
    host.Join(1, TableSnapshot{}, 0);
    sent.clear();
    EXPECT_EQ(host.Heard(1, TableMessage::Ping(42.5).Write(), 3.25), "");
    // The pong carries the ping's own time back unchanged beside the host's moment, 3.25, which a
    // viewer needs to work out the clock offset.
    EXPECT_EQ(sent, std::vector<std::string>{TableMessage::Pong(42.5, 3.25).Write()});
    TableSnapshot s;
    s.start = 2000;
    // Well-formed messages of other kinds are dropped without a warning and without an answer, so
    // `sent` still holds just the pong.
    EXPECT_EQ(host.Heard(1, TableMessage::Snapshot(s).Write(), 3.5), "");
    EXPECT_EQ(host.Heard(1, TableMessage::Hello("0.9").Write(), 3.5), "");
    EXPECT_EQ(host.Heard(2, TableMessage::Ping(1).Write(), 3.5), "");  // not a viewer of this table
    EXPECT_EQ(sent.size(), 1u);
    // Unreadable text does give a warning, but the sender stays a viewer.
    EXPECT_FALSE(host.Heard(1, "{", 4).empty());
    EXPECT_EQ(host.Viewers(), std::vector<int>{1});
}

TEST(TableHost, TwoViewersStayInStepAndOneLeavingLeavesTheOther) {
    TableAir air;
    TableViewer& first = air.Join(1, 100);
    air.Run(3);
    TableViewer& second = air.Join(2, -50);
    air.Run(3);
    TableSnapshot s = air.game;
    s.card = 5;
    air.Change(s);
    air.Run(0.1);
    EXPECT_EQ(first.Snapshot().card, 5);
    EXPECT_EQ(second.Snapshot().card, 5);
    first.Leave();
    air.Run(5);
    EXPECT_EQ(air.host.Viewers(), std::vector<int>{2});
    EXPECT_EQ(second.Current(), TableViewer::State::Live);
    EXPECT_TRUE(air.hostWarnings.empty());
}

}  // namespace
