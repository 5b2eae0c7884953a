/*
 * Connects listeners to a Signal, emits notices and compares what was heard, in order. A
 * Connection owns its listener's place: destroying it, disconnecting it or assigning over it ends
 * the listening, while moving it carries the place along. Signal and Connection may go in either
 * order.
 */
#include "base/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Changed {
    int value;
};

std::string Heard(const char* who, int value) {
    std::string line(who);
    line += std::to_string(value);
    return line;
}

TEST(SignalTest, ListenersHearEachNoticeInTheOrderTheyJoined) {
    kt::Signal<Changed> changed;
    std::vector<std::string> heard;
    kt::Connection a = changed.Connect([&](const Changed& e) { heard.push_back(Heard("a", e.value)); });
    kt::Connection b = changed.Connect([&](const Changed& e) { heard.push_back(Heard("b", e.value)); });
    changed.Emit({1});
    changed.Emit({2});
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
}

TEST(SignalTest, AConnectionGoneOrDisconnectedEndsItsListener) {
    kt::Signal<Changed> changed;
    int heard = 0;
    {
        kt::Connection scoped = changed.Connect([&](const Changed&) { ++heard; });
        changed.Emit({1});
    }
    kt::Connection kept = changed.Connect([&](const Changed&) { heard += 10; });
    kept.Disconnect();
    // A second Disconnect must do nothing.
    kept.Disconnect();
    EXPECT_FALSE(kept.Connected());
    changed.Emit({2});
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(changed.HasListeners());
}

TEST(SignalTest, AMovedConnectionKeepsItsListenerAndAnAssignedOneEndsTheOld) {
    kt::Signal<Changed> changed;
    int first = 0, second = 0;
    kt::Connection c = changed.Connect([&](const Changed&) { ++first; });
    kt::Connection moved = std::move(c);
    changed.Emit({1});
    // Assigning drops the connection held before, so the first counter stops at 1.
    moved = changed.Connect([&](const Changed&) { ++second; });
    changed.Emit({2});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// Listeners that change the list while a notice goes out, and a nested notice.
TEST(SignalTest, AListenerMayConnectDisconnectAndEmitWhileANoticeGoesOut) {
    kt::Signal<Changed> changed;
    std::vector<std::string> heard;
    // Declared ahead of the first listener because the lambdas below capture them by reference and
    // use them during a notice.
    kt::Connection late, second, self;
    kt::Connection first = changed.Connect([&](const Changed& e) {
        heard.push_back(Heard("first", e.value));
        if (e.value == 1) {
            second.Disconnect();
            late = changed.Connect([&](const Changed& n) { heard.push_back(Heard("late", n.value)); });
            // The nested notice runs to its end before notice 1 goes on. It reaches late, which
            // joined before it began.
            changed.Emit({2});
        }
    });
    second = changed.Connect([&](const Changed&) { heard.push_back("second"); });
    self = changed.Connect([&](const Changed& e) {
        heard.push_back(Heard("self", e.value));
        self.Disconnect();
    });
    changed.Emit({1});
    changed.Emit({3});
    // second is cut off before its turn, self ends itself during notice 2 and so misses the rest
    // of notice 1, and late does not hear notice 1 because it joined while that was going out.
    EXPECT_EQ(heard, (std::vector<std::string>{"first1", "first2", "self2", "late2", "first3", "late3"}));
}

TEST(SignalTest, ASignalGoneFirstLeavesItsConnectionsEmpty) {
    auto changed = std::make_unique<kt::Signal<Changed>>();
    kt::Connection c = changed->Connect([](const Changed&) {});
    EXPECT_TRUE(c.Connected());
    changed.reset();
    EXPECT_FALSE(c.Connected());
    // Disconnecting after the signal has gone must not reach into it.
    c.Disconnect();
}

}  // namespace
