#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/QrCode.h"

using namespace kt;

namespace {

// The 15 format bits as the symbol holds them beside the top-left finder,
// bit 14 first.
std::string FormatNearFinder(const QrCode& qr) {
    std::string bits;
    for (int x = 0; x <= 5; x++) bits += qr.Dark(x, 8) ? '1' : '0';
    bits += qr.Dark(7, 8) ? '1' : '0';
    bits += qr.Dark(8, 8) ? '1' : '0';
    bits += qr.Dark(8, 7) ? '1' : '0';
    for (int y = 5; y >= 0; y--) bits += qr.Dark(8, y) ? '1' : '0';
    return bits;
}

// The second copy: below the top-right finder's row... read along column 8
// from the bottom, then row 8 from the right's seventh module on.
std::string FormatSecondCopy(const QrCode& qr) {
    const int n = qr.Size();
    std::string bits;
    for (int y = n - 1; y >= n - 7; y--) bits += qr.Dark(8, y) ? '1' : '0';
    for (int x = n - 8; x < n; x++) bits += qr.Dark(x, 8) ? '1' : '0';
    return bits;
}

}  // namespace

TEST(QrCode, FindersTimingAndTheDarkModuleStandWhereTheStandardPutsThem) {
    QrCode qr;
    ASSERT_TRUE(QrCode::Encode("HELLO WORLD", qr));
    ASSERT_EQ(qr.Version(), 1);
    ASSERT_EQ(qr.Size(), 21);
    // A finder: a dark ring, a light ring, a dark 3x3 core; then a light separator.
    const char* finder[] = {"11111110", "10000010", "10111010", "10111010", "10111010", "10000010", "11111110",
                            "00000000"};
    for (int r = 0; r < 8; r++)
        for (int c = 0; c < 8; c++) {
            const bool dark = finder[r][c] == '1';
            EXPECT_EQ(qr.Dark(c, r), dark) << "top left " << c << "," << r;
            EXPECT_EQ(qr.Dark(20 - c, r), dark) << "top right " << c << "," << r;
            EXPECT_EQ(qr.Dark(c, 20 - r), dark) << "bottom left " << c << "," << r;
        }
    for (int i = 8; i <= 12; i++) {
        EXPECT_EQ(qr.Dark(i, 6), i % 2 == 0) << i;
        EXPECT_EQ(qr.Dark(6, i), i % 2 == 0) << i;
    }
    EXPECT_TRUE(qr.Dark(8, 13));
}

TEST(QrCode, FormatBitsNameLevelMAndTheMaskInBothCopies) {
    // The standard's table of format strings for level M, masks 0 to 7.
    const char* table[] = {"101010000010010", "101000100100101", "101111001111100", "101101101001011",
                           "100010111111001", "100000011001110", "100111110010111", "100101010100000"};
    for (int mask = 0; mask < 8; mask++) {
        QrCode qr;
        ASSERT_TRUE(QrCode::Encode("KOTARAN", qr, mask));
        EXPECT_EQ(qr.Mask(), mask);
        EXPECT_EQ(FormatNearFinder(qr), table[mask]) << mask;
        EXPECT_EQ(FormatSecondCopy(qr), table[mask]) << mask;
    }
}

TEST(QrCode, HelloWorldAtOneMHasTheWorkedExamplesCodewords) {
    QrCode qr;
    ASSERT_TRUE(QrCode::Encode("HELLO WORLD", qr));
    const std::vector<uint8_t> expected = {32,  91,  11,  120, 209, 114, 220, 77,  67,  64,  236, 17,  236,
                                           17,  236, 17,  196, 35,  39,  119, 235, 215, 231, 226, 93,  23};
    EXPECT_EQ(qr.Codewords(), expected);
}

TEST(QrCode, TheSmallestVersionThatHoldsTheTextIsChosen) {
    const struct {
        std::string text;
        int version;  // 0: too long
    } cases[] = {
        {std::string(20, 'A'), 1},   {std::string(21, 'A'), 2},   {std::string(14, 'a'), 1},
        {std::string(15, 'a'), 2},   {std::string(122, 'A'), 5},  {std::string(154, 'A'), 6},
        {std::string(155, 'A'), 7},  {std::string(311, 'A'), 10}, {std::string(312, 'A'), 0},
        {std::string(213, 'a'), 10}, {std::string(214, 'a'), 0},  {"", 1},
        // An address with a code of 141 characters in its fragment: 32 bytes then
        // the code take 4+8+256 + 4+9+776 bits (version 8 holds 1232, 7 992); in
        // bytes alone they would take 1396, version 9.
        {"https://192.168.1.23:8443/#join=" + std::string(141, 'K'), 8},
        {"https://192.168.1.23:8443/#join=" + std::string(141, 'k'), 9},
    };
    for (const auto& c : cases) {
        QrCode qr;
        EXPECT_EQ(QrCode::Encode(c.text, qr) ? qr.Version() : 0, c.version) << c.text.size();
    }
    EXPECT_TRUE(QrCode::Alphanumeric("HTTPS://A.B/%$*+-. :"));
    EXPECT_FALSE(QrCode::Alphanumeric("#JOIN="));
    EXPECT_FALSE(QrCode::Alphanumeric("https://a.b/"));
}

TEST(QrCode, FromSevenTheVersionIsWrittenTwice) {
    // The standard's version strings, bit 17 first.
    const struct {
        int version;
        const char* bits;
    } cases[] = {{7, "000111110010010100"}, {8, "001000010110111100"}, {9, "001001101010011001"},
                 {10, "001010010011010011"}};
    for (const auto& c : cases) {
        QrCode qr;
        // Alphanumeric capacity of the version before, plus one.
        const int before[] = {0, 0, 0, 0, 0, 0, 154, 178, 221, 262};
        ASSERT_TRUE(QrCode::Encode(std::string(static_cast<size_t>(before[c.version - 1] + 1), '7'), qr));
        ASSERT_EQ(qr.Version(), c.version);
        const int n = qr.Size();
        std::string aboveRight, belowLeft;
        for (int i = 17; i >= 0; i--) {
            aboveRight += qr.Dark(n - 11 + i % 3, i / 3) ? '1' : '0';
            belowLeft += qr.Dark(i / 3, n - 11 + i % 3) ? '1' : '0';
        }
        EXPECT_EQ(aboveRight, c.bits) << c.version;
        EXPECT_EQ(belowLeft, c.bits) << c.version;
    }
}
