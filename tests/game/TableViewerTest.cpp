/*
 * Follows a TableViewer through its states: joining, live, host away, host gone and other version.
 * Most tests use a TableAir, which carries messages between a real host and the viewer with 20 ms
 * out and 30 ms back and gives the viewer a shifted clock. A test changes the game or the host,
 * runs the air long enough for delivery, then looks at the viewer. Times passed straight to a
 * viewer must be on its own clock, which Local gives.
 */
#include "game/TableViewer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "TableAir.h"
#include "game/TableMessage.h"

namespace {

using State = TableViewer::State;

TEST(TableViewer, JoinsMeasuresTheHostsClockAndShowsItsGame) {
    TableAir air;
    air.game.condition = 3;
    air.game.start = 1700;
    TableViewer& viewer = air.Join(1, 4000);
    // Join only puts the first messages in flight; nothing is delivered until the air runs.
    EXPECT_EQ(viewer.Current(), State::Joining);
    air.Run(0.1);
    EXPECT_EQ(viewer.Current(), State::Live);
    ASSERT_TRUE(viewer.HasSnapshot());
    EXPECT_EQ(viewer.Snapshot().condition, 3);
    EXPECT_EQ(viewer.Snapshot().start, 1700);
    EXPECT_EQ(viewer.HostApp(), "1.0.0");
    air.Run(5);
    EXPECT_EQ(viewer.Offset().Samples(), ClockOffset::kSamples);
    // Pings take 30 ms to the host and pongs 20 ms back: the middle of the trip is 5 ms before the host's moment.
    EXPECT_NEAR(viewer.Offset().Offset(), 4000 + 0.005, 1e-6);
    EXPECT_TRUE(air.hostWarnings.empty());
    EXPECT_TRUE(air.viewers[1].warnings.empty());
}

TEST(TableViewer, TheCountdownRunsInStepWithTheHostsOnItsOwnClock) {
    TableAir air;
    // A negative skew puts the viewer's clock ahead, here by 72 minutes, so a countdown that mixed
    // up the two clocks would be far off.
    air.Join(1, -72 * 60);
    // Ten seconds give the viewer time to measure the offset before the countdown depends on it.
    air.Run(10);
    TableSnapshot s = air.game;
    s.countdownLeft = 10;
    air.Change(s);
    const double end = air.now + 10;
    // Every tenth of a second, the viewer's second is the host's (within the way's 5 ms).
    for (int i = 1; i < 120; ++i) {
        // The extra 25.1 ms keep each sample away from a change of second by more than the 5 ms
        // the two sides may differ. At i = 10 there are 8.9749 seconds left, so both sides show 9;
        // without the shift the sample would fall on the boundary itself.
        air.RunTo(end - 10 + 0.1 * i + 0.0251);
        const double left = end - air.now;
        const int host = left <= 0 ? 0 : static_cast<int>(std::ceil(left));
        EXPECT_EQ(air.At(1).CountdownSecond(air.Local(1)), host) << air.now;
    }
    // Each second is announced once, with the closing 0, however often the viewer is advanced in
    // between.
    EXPECT_EQ(air.viewers[1].seconds, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
}

TEST(TableViewer, APausedCountdownStandsStill) {
    TableAir air;
    air.Join(1, 30);
    air.Run(1);
    TableSnapshot s = air.game;
    s.countdownLeft = 6.5;
    s.paused = true;
    air.Change(s);
    air.Run(20);
    // A part of a second counts as a whole one, so 6.5 shows as 7, and 20 seconds of running don't
    // lower it.
    EXPECT_EQ(air.At(1).CountdownSecond(air.Local(1)), 7);
    s.paused = false;
    // The same 6.5 seconds are sent again with a new time stamp, so the countdown resumes from
    // here: two seconds later 4.5 are left, shown as 5.
    air.Change(s);
    air.Run(2);
    EXPECT_EQ(air.At(1).CountdownSecond(air.Local(1)), 5);
}

TEST(TableViewer, SilenceForThreeSecondsIsHostAwayAndTheNextMessageEndsIt) {
    TableAir air;
    TableViewer& viewer = air.Join(1, 0);
    air.Run(5);
    ASSERT_EQ(viewer.Current(), State::Live);
    // Only new messages are held back. The heartbeat sent at second 5 is already in flight and
    // lands at 5.02, so the three seconds are up at 8.02: the viewer is still live at 7.9 and away
    // at 9.1.
    air.hostSilent = true;
    air.Run(2.9);
    EXPECT_EQ(viewer.Current(), State::Live);
    air.Run(1.2);
    EXPECT_EQ(viewer.Current(), State::HostAway);
    EXPECT_TRUE(viewer.HasSnapshot());  // the last state stays under it
    air.hostSilent = false;
    // Long enough for the next whole-second heartbeat, due at 10 and heard at 10.02.
    air.Run(1.1);
    EXPECT_EQ(viewer.Current(), State::Live);
}

TEST(TableViewer, AHiddenHostIsAwayAtOnce) {
    TableAir air;
    TableViewer& viewer = air.Join(1, 0);
    air.Run(2);
    air.host.SetHidden(true, air.now);
    // Far shorter than the wait for the next heartbeat, so the change must have been sent by
    // SetHidden itself.
    air.Run(0.05);
    EXPECT_EQ(viewer.Current(), State::HostAway);
    EXPECT_TRUE(viewer.HostHidden());
    // Heartbeats go on while the host is hidden, so hearing from it isn't enough to be live again;
    // the hidden flag has to be cleared.
    air.Run(10);
    EXPECT_EQ(viewer.Current(), State::HostAway);
    air.host.SetHidden(false, air.now);
    air.Run(0.05);
    EXPECT_EQ(viewer.Current(), State::Live);
}

TEST(TableViewer, AGoodbyeOrALostLinkIsTheHostGoneForGood) {
    for (bool goodbye : {true, false}) {
        TableAir air;
        TableViewer& viewer = air.Join(1, 0);
        air.Run(2);
        if (goodbye)
            air.host.Leave();
        else
            viewer.Lost();
        air.Run(0.1);
        EXPECT_EQ(viewer.Current(), State::HostGone) << goodbye;
        EXPECT_LT(viewer.NextDeadline(), 0);
        // HostGone is final: neither a change of the game nor more time may bring this viewer
        // back.
        air.Change(air.game);
        air.Run(5);
        EXPECT_EQ(viewer.Current(), State::HostGone) << goodbye;
        // Joining again is a new viewer on the same host.
        TableViewer& again = air.Join(2, 0);
        air.Run(1);
        EXPECT_EQ(again.Current(), State::Live);
    }
}

TEST(TableViewer, AnotherProtocolIsSaidAndNothingStaleStays) {
    TableAir air;
    TableViewer& viewer = air.Join(1, 0);
    air.Run(2);
    ASSERT_TRUE(viewer.HasSnapshot());
    // Another protocol is a state to show and not an error, so Heard returns no warning. The skew
    // is 0, so air.now is also the viewer's time.
    EXPECT_EQ(viewer.Heard(R"({"protocol":2,"type":"hello","app":"2.0.0"})", air.now), "");
    EXPECT_EQ(viewer.Current(), State::OtherVersion);
    EXPECT_FALSE(viewer.HasSnapshot());
    EXPECT_EQ(viewer.HostProtocol(), 2);
    EXPECT_EQ(viewer.HostApp(), "2.0.0");
    air.Run(5);
    EXPECT_FALSE(viewer.HasSnapshot());
    EXPECT_EQ(viewer.Current(), State::OtherVersion);
}

TEST(TableViewer, AMalformedMessageIsRefusedWithOneWarningAndChangesNothing) {
    TableAir air;
    TableViewer& viewer = air.Join(1, 0);
    air.Run(1);
    const TableSnapshot before = viewer.Snapshot();
    // One text is five thousand open braces, one a snapshot without its fields, and one bytes that
    // are not valid UTF-8.
    for (const std::string& bad : {std::string(5000, '{'), std::string(R"({"protocol":1,"type":"snapshot"})"),
                                   std::string("\xff\xfe")}) {
        const std::string warning = viewer.Heard(bad, air.Local(1));
        EXPECT_FALSE(warning.empty());
        EXPECT_EQ(viewer.Current(), State::Live);
        EXPECT_EQ(viewer.Snapshot(), before);
    }
}

TEST(TableViewer, EachSnapshotSaysWhatItChanged) {
    TableAir air;
    std::vector<std::string> told;
    TableViewer& viewer = air.Join(1, 0);
    // Connected before the air first runs, while the opening snapshot is still in flight, so that
    // one is recorded too.
    kt::Connection c = viewer.snapshotShown.Connect([&](const TableViewer::SnapshotShown& e) {
        told.push_back(std::string(e.first ? "first " : "") + (e.conditionChanged ? "condition " : "") +
                       (e.startChanged ? "start " : "") + (e.cardRaised ? "card " : "") +
                       (e.cardGone ? "gone " : "") + (e.pauseChanged ? "pause " : "") + (e.ended ? "ended" : ""));
    });
    air.Run(1);
    // Each edit starts from the game as last sent, so changes add up and a flag can only come from
    // the newest edit. The tenth of a second covers the 20 ms to the viewer.
    const auto change = [&](auto edit) {
        TableSnapshot s = air.game;
        edit(s);
        air.Change(s);
        air.Run(0.1);
    };
    change([](TableSnapshot& s) { s.condition = 4; });
    change([](TableSnapshot& s) { s.start = 1500; });
    change([](TableSnapshot& s) { s.card = 3; });
    change([](TableSnapshot& s) { s.cardOpen = true; });
    change([](TableSnapshot& s) { s.card = -1, s.cardOpen = false; });
    change([](TableSnapshot& s) { s.paused = true; });
    change([](TableSnapshot& s) { s.ended = true; });
    // The first snapshot also reports its condition and START as changed. Opening a card gives an
    // empty entry: the signal fires, but no flag is set.
    EXPECT_EQ(told, (std::vector<std::string>{"first condition start ", "condition ", "start ", "card ", "", "gone ",
                                              "pause ", "ended"}));
}

}  // namespace
