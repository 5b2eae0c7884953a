/*
 * Runs Base45 in both directions over fixed texts and over all 256 byte values, then checks that
 * malformed texts are refused and leave the output empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/Base45.h"

using namespace kt;

TEST(Base45, KnownTextsEncodeAndDecodeBack) {
    const struct {
        std::string bytes, text;
    } cases[] = {
        {"", ""},
        {"AB", "BB8"},
        {"Hello!!", "%69 VD92EX0"},
        {"base-45", "UJCLQE7W581"},
        {"ietf!", "QED8WEX0"},
        {std::string("\x00\x00", 2), "000"},
        {"\xff\xff", "FGW"},
        {"\xff", "U5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base45Encode(c.bytes), c.text) << c.text;
        std::string back = "junk";
        EXPECT_TRUE(Base45Decode(c.text, back)) << c.text;
        EXPECT_EQ(back, c.bytes) << c.text;
    }
    std::string all;
    for (int i = 0; i < 256; i++) all += static_cast<char>(i);
    std::string back;
    ASSERT_TRUE(Base45Decode(Base45Encode(all), back));
    EXPECT_EQ(back, all);
}

TEST(Base45, TextsNoBytesMakeAreRefused) {
    // GGW is 16 + 16*45 + 32*2025 = 65536, one more than two bytes hold, and V5 is 31 + 5*45 =
    // 256, one more than one byte holds.
    for (const char* bad : {"A", "BB8A", "GGW", "bb8", "BB#", "V5", "BB8\n"}) {
        std::string bytes = "junk";
        EXPECT_FALSE(Base45Decode(bad, bytes)) << bad;
        EXPECT_EQ(bytes, "") << bad;
    }
}
