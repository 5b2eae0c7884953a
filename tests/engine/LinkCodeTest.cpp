/*
 * Checks the round trip between a WebRTC session description (SDP) and the short Base45 text that
 * stands for it. LinkCodeFromSdp packs a browser-style offer into the code, DecodeLinkCode unpacks
 * that into a LinkSession, WriteSdp turns the session back into a description, and SdpFromLinkCode
 * goes from code to description in one call. The tests share kOffer, and the bool that the other
 * three functions take says whether an answer is meant. Refusals are provoked by damaging a code
 * or description that is otherwise good.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/Base45.h"
#include "engine/LinkCode.h"

using namespace kt;

namespace {

// An offer as a browser makes it for one data channel, once its candidates
// are gathered (one of each kind the codes keep, and some they drop).
const char kOffer[] =
    "v=0\r\n"
    "o=- 6202512371151593140 2 IN IP4 127.0.0.1\r\n"
    "s=-\r\n"
    "t=0 0\r\n"
    "a=group:BUNDLE 0\r\n"
    "a=extmap-allow-mixed\r\n"
    "a=msid-semantic: WMS\r\n"
    "m=application 51234 UDP/DTLS/SCTP webrtc-datachannel\r\n"
    "c=IN IP4 192.168.1.23\r\n"
    "a=candidate:3510334361 1 udp 2113937151 0b4c8a1e-9d3f-4e2a-8c71-5f0e6d2b9a43.local 51234 typ host generation 0 "
    "network-cost 999\r\n"
    "a=candidate:1 1 udp 2122260223 192.168.1.23 51235 typ host generation 0 network-id 1\r\n"
    "a=candidate:2 1 udp 2122194687 fd00::1:2:3 51236 typ host generation 0\r\n"
    "a=candidate:3 1 tcp 1518280447 192.168.1.23 9 typ host tcptype active generation 0\r\n"
    "a=candidate:4 1 udp 1686052607 203.0.113.9 40000 typ srflx raddr 192.168.1.23 rport 51235\r\n"
    "a=candidate:5 1 udp 41885439 198.51.100.2 3478 typ relay raddr 203.0.113.9 rport 40000\r\n"
    "a=candidate:6 2 udp 2122260222 192.168.1.23 51237 typ host\r\n"
    "a=ice-ufrag:Qx3/\r\n"
    "a=ice-pwd:0aBcD+eFgHiJkLmNoPqRsTuV\r\n"
    "a=ice-options:trickle\r\n"
    "a=fingerprint:sha-256 "
    "1F:9A:03:C4:5E:6B:7D:80:91:A2:B3:C4:D5:E6:F7:08:19:2A:3B:4C:5D:6E:7F:80:91:A2:B3:C4:D5:E6:F7:FF\r\n"
    "a=setup:actpass\r\n"
    "a=mid:0\r\n"
    "a=sctp-port:5000\r\n"
    "a=max-message-size:262144\r\n";

}  // namespace

TEST(LinkCode, AnOfferKeepsItsEssentialsThroughTheCodeAndBecomesAFullDescriptionAgain) {
    std::string code;
    ASSERT_TRUE(LinkCodeFromSdp(kOffer, false, code));
    std::string bytes;
    ASSERT_TRUE(Base45Decode(code, bytes));
    // 3 + 21 (28 characters of 6 bits) + 32 + 19 (mDNS) + 7 (IPv4) + 19 (IPv6) + 7 (reflexive)
    EXPECT_EQ(bytes.size(), 108u);
    // Base45 writes two bytes as three characters, so 108 bytes make 54 * 3 = 162.
    EXPECT_EQ(code.size(), 162u);
    EXPECT_EQ(code.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:"), std::string::npos);

    LinkSession s;
    ASSERT_TRUE(DecodeLinkCode(code, false, s));
    EXPECT_FALSE(s.answer);
    EXPECT_EQ(s.ufrag, "Qx3/");
    EXPECT_EQ(s.pwd, "0aBcD+eFgHiJkLmNoPqRsTuV");
    EXPECT_EQ(s.fingerprint[0], 0x1F);
    EXPECT_EQ(s.fingerprint[31], 0xFF);
    // Seven candidates go in and four come out, in the offer's order: the TCP one, the relay and
    // the one for component 2 are dropped.
    ASSERT_EQ(s.candidates.size(), 4u);
    EXPECT_EQ(s.candidates[0].address, "0b4c8a1e-9d3f-4e2a-8c71-5f0e6d2b9a43.local");
    EXPECT_EQ(s.candidates[0].port, 51234);
    EXPECT_EQ(s.candidates[1].address, "192.168.1.23");
    EXPECT_EQ(s.candidates[2].address, "fd00::1:2:3");
    EXPECT_EQ(s.candidates[3].kind, LinkSession::Candidate::Kind::Reflexive);
    EXPECT_EQ(s.candidates[3].port, 40000);

    // What the other side makes of it reads back to the same session.
    const std::string sdp = WriteSdp(s);
    for (const char* line : {"a=ice-ufrag:Qx3/\r\n", "a=setup:actpass\r\n", "a=mid:0\r\n", "a=sctp-port:5000\r\n",
                             "m=application 9 UDP/DTLS/SCTP webrtc-datachannel\r\n",
                             " 192.168.1.23 51235 typ host\r\n", " 203.0.113.9 40000 typ srflx raddr 0.0.0.0 rport 0\r\n",
                             "a=fingerprint:sha-256 1F:9A:03:C4:5E:6B:7D:80:91:A2:B3:C4:D5:E6:F7:08:19:2A:3B:4C:5D:6E:"
                             "7F:80:91:A2:B3:C4:D5:E6:F7:FF\r\n"})
        EXPECT_NE(sdp.find(line), std::string::npos) << line;
    std::string again;
    // Packing the rebuilt text must give the identical code, so nothing in the code may depend on
    // what was lost on the way, such as network-cost or the dropped candidates.
    ASSERT_TRUE(LinkCodeFromSdp(sdp, false, again));
    EXPECT_EQ(again, code);
}

TEST(LinkCode, AnAnswerIsNoOfferAndDamagedCodesAreRefused) {
    std::string offer, sdp;
    ASSERT_TRUE(LinkCodeFromSdp(kOffer, false, offer));
    EXPECT_FALSE(SdpFromLinkCode(offer, true, sdp)) << "an offer where an answer is due";
    std::string answer;
    // The same text can serve as an answer because the role comes from the flag, not from the
    // a=setup line, which says actpass here and active once rebuilt.
    ASSERT_TRUE(LinkCodeFromSdp(kOffer, true, answer));
    ASSERT_TRUE(SdpFromLinkCode(answer, true, sdp));
    EXPECT_NE(sdp.find("a=setup:active\r\n"), std::string::npos);

    std::string bytes;
    ASSERT_TRUE(Base45Decode(offer, bytes));
    // Sixty characters decode to 40 bytes, which ends inside the fingerprint, since 3 + 21 + 32
    // bytes come before the first candidate. The later entries change one byte of a good code or
    // append a candidate; the half one has its first byte and just two of the four address bytes.
    const struct {
        const char* what;
        std::string code;
    } bad[] = {
        {"empty", ""},
        {"lower case", "abc"},
        {"cut short", offer.substr(0, 60)},
        {"another version", Base45Encode(std::string(1, '\x20') + bytes.substr(1))},
        {"a short password", Base45Encode(bytes.substr(0, 2) + std::string(1, '\x05') + bytes.substr(3))},
        {"a half candidate", Base45Encode(bytes + std::string("\x11\x7f\x00", 3))},
        {"an unknown family", Base45Encode(bytes + std::string("\x17\x7f\x00\x00\x01\x13\x88", 7))},
        {"port zero", Base45Encode(bytes + std::string("\x11\x7f\x00\x00\x01\x00\x00", 7))},
    };
    for (const auto& c : bad) {
        LinkSession s;
        EXPECT_FALSE(DecodeLinkCode(c.code, false, s)) << c.what;
    }
}

TEST(LinkCode, DescriptionsWithoutTheEssentialsMakeNoCode) {
    const std::string offer = kOffer;
    // The line has to be present in the offer: with npos, erase throws std::out_of_range, so a
    // change to kOffer cannot quietly turn a case into an intact offer. The same holds for replace
    // below.
    auto without = [&](const std::string& line) {
        std::string s = offer;
        s.erase(s.find(line), line.size());
        return s;
    };
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = offer;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // ICE wants at least four characters in the ufrag and allows letters, digits, + and / in both
    // credentials, 64 characters that fit in six bits. So Qx3 is too short and ~ cannot be packed.
    // The two fingerprint cases name another hash and leave 31 bytes instead of 32.
    const std::string cases[] = {
        without("a=ice-ufrag:Qx3/\r\n"),
        without("a=ice-pwd:0aBcD+eFgHiJkLmNoPqRsTuV\r\n"),
        replaced("sha-256 1F", "sha-1 1F"),
        replaced("D5:E6:F7:FF", "D5:E6:F7"),
        replaced("ice-ufrag:Qx3/", "ice-ufrag:Qx3"),
        replaced("ice-pwd:0aBcD", "ice-pwd:0a~cD"),
    };
    for (const auto& sdp : cases) {
        std::string code;
        EXPECT_FALSE(LinkCodeFromSdp(sdp, false, code));
    }
    // No candidate the codes keep: the other side's candidates can still meet it.
    std::string code;
    LinkSession s;
    // Joins the text before the first candidate to the text from the ufrag on, which cuts out the
    // whole block of candidates and keeps the credentials.
    ASSERT_TRUE(LinkCodeFromSdp(offer.substr(0, offer.find("a=candidate:")) + offer.substr(offer.find("a=ice-ufrag:")),
                                false, code));
    ASSERT_TRUE(DecodeLinkCode(code, false, s));
    EXPECT_TRUE(s.candidates.empty());
}
