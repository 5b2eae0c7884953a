/*
 * Checks the text form of TableMessage in both directions. Messages of each kind are written, read
 * back and compared, then hand-made texts probe what Read refuses, what it ignores and how it
 * treats another protocol number. Read returns false with a warning for a refused text and must
 * then leave the caller's message as it was.
 */
#include "game/TableMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A snapshot in the middle of a game. Its fractions, .25 and .5, are exact in binary, so equality
// after the round trip doesn't hang on decimal rounding.
TableSnapshot Busy() {
    TableSnapshot s;
    s.time = 612.25;
    s.edition = 5;
    s.players = 6;
    s.condition = 6;
    s.start = 2000;
    s.countdownLeft = 7.5;
    s.card = 17;
    s.cardOpen = true;
    s.paused = true;
    return s;
}

TEST(TableMessage, EveryKindReadsBackAsWritten) {
    const std::vector<TableMessage> messages = {
        TableMessage::Hello("1.0.0"),        TableMessage::Snapshot(Busy()),   TableMessage::Snapshot(TableSnapshot{}),
        TableMessage::Heartbeat(613.5, true), TableMessage::Ping(40.125),       TableMessage::Pong(40.125, 613.75),
        TableMessage::Goodbye(),
    };
    for (const TableMessage& m : messages) {
        const std::string text = m.Write();
        TableMessage back;
        std::string warning;
        ASSERT_TRUE(TableMessage::Read(text, back, warning)) << text << ": " << warning;
        // Equal texts alone would miss a field that Write leaves out, so the fields are compared
        // one by one as well.
        EXPECT_EQ(back.Write(), text);
        EXPECT_EQ(back.kind, m.kind);
        EXPECT_EQ(back.snapshot, m.snapshot) << text;
        EXPECT_EQ(back.app, m.app);
        EXPECT_DOUBLE_EQ(back.time, m.time);
        EXPECT_DOUBLE_EQ(back.sent, m.sent);
        EXPECT_EQ(back.hidden, m.hidden);
    }
}

TEST(TableMessage, ASnapshotIsSmall) {
    EXPECT_LT(TableMessage::Snapshot(Busy()).Write().size(), 300u);
}

// The protocol number decides before the type or any other member is looked at. The second text
// has a time that is no number and the third an unknown type, yet both read as a Hello; an app
// that is absent or not a string becomes empty. This lets a viewer tell the user about the other
// version instead of reporting a broken message.
TEST(TableMessage, AnotherProtocolReadsAsItsHelloWhateverItSays) {
    const struct {
        const char* text;
        int protocol;
        const char* app;
    } cases[] = {
        {R"({"protocol":2,"type":"hello","app":"2.1.0"})", 2, "2.1.0"},
        {R"({"protocol":2,"type":"snapshot","time":"soon"})", 2, ""},
        {R"({"protocol":7,"type":"somethingnew","app":12})", 7, ""},
    };
    for (const auto& c : cases) {
        TableMessage m;
        std::string warning;
        ASSERT_TRUE(TableMessage::Read(c.text, m, warning)) << c.text << ": " << warning;
        EXPECT_EQ(m.protocol, c.protocol);
        EXPECT_EQ(m.kind, TableMessage::Kind::Hello);
        EXPECT_EQ(m.app, c.app);
    }
}

// Writes a default snapshot and swaps the value of one member, leaving the rest valid, so a
// refusal can be put down to that member. The key must be one that Write puts out, since a failed
// find is not handled here.
std::string SnapshotWith(const std::string& key, const std::string& value) {
    std::string text = TableMessage::Snapshot(TableSnapshot{}).Write();
    // The quotes and the colon are part of the search, so "card" doesn't stop at "cardOpen".
    const std::string at = "\"" + key + "\":";
    const size_t from = text.find(at) + at.size();
    // The old value ends at the next comma or closing brace, which holds for numbers and booleans
    // but not for nested values.
    const size_t to = text.find_first_of(",}", from);
    return text.replace(from, to - from, value);
}

TEST(TableMessage, WhatDoesNotReadIsRefusedWithOneWarningAndChangesNothing) {
    // The texts go from the outside in: size, JSON syntax, the protocol and type members, the
    // fields each kind must have, then the ranges of a snapshot's fields. The range rows sit close
    // to the limits: card 18 is refused where 17 reads, and -2 where -1 stands for no card. An
    // open card is refused on the default snapshot, though Busy, which has a card, may have it
    // open.
    const std::vector<std::string> refused = {
        std::string(TableMessage::kMaxSize + 1, ' '),
        "",
        "{\"protocol\":1,\"type\":",
        "[1,2]",
        R"({"type":"hello","app":"1.0.0"})",
        R"({"protocol":"1","type":"goodbye"})",
        R"({"protocol":1.5,"type":"goodbye"})",
        R"({"protocol":0,"type":"goodbye"})",
        R"({"protocol":1})",
        R"({"protocol":1,"type":"ciao"})",
        R"({"protocol":1,"type":"hello"})",
        R"({"protocol":1,"type":"hello","app":""})",
        R"({"protocol":1,"type":"hello","app":"1.0 beta"})",
        R"({"protocol":1,"type":"ping"})",
        R"({"protocol":1,"type":"ping","time":-1})",
        R"({"protocol":1,"type":"pong","time":3})",
        R"({"protocol":1,"type":"heartbeat","time":3})",
        R"({"protocol":1,"type":"heartbeat","time":1e300,"hidden":false})",
        SnapshotWith("time", "-0.5"),
        SnapshotWith("edition", "6"),
        SnapshotWith("players", "1"),
        SnapshotWith("players", "7"),
        SnapshotWith("condition", "7"),
        SnapshotWith("condition", "2.5"),
        SnapshotWith("start", "900"),
        SnapshotWith("start", "2100"),
        SnapshotWith("countdown", "10.5"),
        SnapshotWith("countdown", "-0.5"),
        SnapshotWith("card", "18"),
        SnapshotWith("card", "-2"),
        SnapshotWith("cardOpen", "true"),
        SnapshotWith("paused", "1"),
        SnapshotWith("ended", "null"),
    };
    for (const std::string& text : refused) {
        // The message starts as a recognisable Ping, so a Read that fills in some fields before it
        // refuses the text shows up below.
        TableMessage m = TableMessage::Ping(5);
        std::string warning;
        EXPECT_FALSE(TableMessage::Read(text, m, warning)) << text;
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix.
        EXPECT_EQ(warning.rfind("Something wrong with a message from the table: ", 0), 0u) << warning;
        EXPECT_EQ(warning.find('\n'), std::string::npos) << warning;
        EXPECT_EQ(m.Write(), TableMessage::Ping(5).Write()) << text;
    }
}

TEST(TableMessage, UnknownMembersAreLeftAside) {
    TableMessage m;
    std::string warning;
    ASSERT_TRUE(TableMessage::Read(R"({"protocol":1,"type":"ping","time":2,"extra":[1,{"a":2}]})", m, warning))
        << warning;
    EXPECT_EQ(m.kind, TableMessage::Kind::Ping);
    EXPECT_DOUBLE_EQ(m.time, 2);
}

}  // namespace
