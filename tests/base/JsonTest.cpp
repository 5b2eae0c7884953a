/*
 * Parses JSON text, writes the value out and parses the result again, expecting an equal value
 * each time. Numbers get the closest look, because a value carries both a double and a flag for
 * whole numbers, and the two must agree for the text to read back. Refusals must leave the output
 * alone and explain themselves in the error string.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/Json.h"

using namespace kt;

TEST(Json, ReadsFlatRecordsAndNestedColours) {
    JsonValue v;
    std::string err;
    ASSERT_TRUE(JsonValue::Parse(
        R"({"townName":"JALAN \"X\" \u2022","purchase":240,"tdColor":{"r":1,"g":2,"b":3,"a":255},"textColor":{"r":0.5,"g":1.0,"b":0,"a":1}})",
        v, err));
    EXPECT_EQ(v.Member("townName")->string, "JALAN \"X\" \xE2\x80\xA2");
    EXPECT_TRUE(v.Member("purchase")->integral);
    EXPECT_FALSE(v.Member("textColor")->Member("r")->integral);
    EXPECT_EQ(v.Member("tdColor")->Member("a")->number, 255);
    std::string text;
    ASSERT_TRUE(v.Write(text, err)) << err;
    JsonValue back;
    ASSERT_TRUE(JsonValue::Parse(text, back, err)) << err;
    EXPECT_TRUE(back == v) << text;
}

// The spelling decides the flag: 1 stays whole, while 1.0 and 1e2 keep a decimal point when
// written. 9007199254740993 is 2^53 + 1, which a double cannot hold, so it comes back as
// 9007199254740992.
TEST(Json, WhatIsWrittenReadsBackAsTheSameValueOfTheSameType) {
    struct Case {
        const char* read;
        const char* written;
    } cases[] = {
        {"1.0", "1.0"},
        {"1", "1"},
        {"-0.0", "-0.0"},
        {"1e2", "100.0"},
        {"2.5E-8", "0.000000025"},
        {"0.1", "0.1"},
        {"9007199254740993", "9007199254740992"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"[1.5 , \"a\\u0001\" ,{\"k\":null,\"t\":true}]", "[1.5,\"a\\u0001\",{\"k\":null,\"t\":true}]"},
        {"\"\\ud83d\\ude00 \\/\"", "\"\xF0\x9F\x98\x80 /\""},
    };
    for (const Case& c : cases) {
        JsonValue v, back;
        std::string text, err;
        ASSERT_TRUE(JsonValue::Parse(c.read, v, err)) << c.read << ": " << err;
        ASSERT_TRUE(v.Write(text, err)) << c.read << ": " << err;
        EXPECT_EQ(text, c.written);
        ASSERT_TRUE(JsonValue::Parse(text, back, err)) << text << ": " << err;
        EXPECT_TRUE(back == v) << text;
    }
}

TEST(Json, NumbersThatWouldNotReadBackAreRefusedNotWritten) {
    auto number = [](double n, bool integral) {
        JsonValue v;
        v.type = JsonValue::Type::Number;
        v.number = n;
        v.integral = integral;
        return v;
    };
    JsonValue parsed;
    std::string err;
    // Too large for a signed 64-bit integer, yet it parses; the refusal comes when it is written.
    ASSERT_TRUE(JsonValue::Parse("20000000000000000000", parsed, err));
    const JsonValue refused[] = {
        parsed,
        number(9223372036854775808.0, true),
        number(1.5, true),
        number(INFINITY, false),
        number(-INFINITY, true),
        number(NAN, false),
    };
    for (const JsonValue& v : refused) {
        JsonValue list;
        list.type = JsonValue::Type::Array;
        // The good element comes first, so a writer that appended to the output as it went would
        // leave a trace in text.
        list.array = {number(1, true), v};
        std::string text = "untouched";
        EXPECT_FALSE(list.Write(text, err)) << v.number;
        EXPECT_EQ(text, "untouched");
        EXPECT_FALSE(err.empty());
    }
    for (const char* outOfRange : {"1e400", "-1e400", "[0,1e309]"}) {
        EXPECT_FALSE(JsonValue::Parse(outOfRange, parsed, err)) << outOfRange;
        // The reason is checked too, so that a plain syntax error does not pass for a range error.
        EXPECT_NE(err.find("out of range"), std::string::npos) << err;
    }
}

TEST(Json, RejectsBrokenTextWithAPlace) {
    for (const char* bad : {"", "{", "{\"a\":}", "{\"a\":1,}", "[1 2]", "{\"a\":1} x", "\"unterminated", "{\"a\":01x}"}) {
        JsonValue v;
        std::string err;
        EXPECT_FALSE(JsonValue::Parse(bad, v, err)) << bad;
        EXPECT_NE(err.find("column"), std::string::npos) << bad;
    }
}
