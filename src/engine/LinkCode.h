#pragma once
// The short codes that a peer link's two sides hand each other: what the
// other side needs of a session description (the ICE user fragment and
// password, the certificate's SHA-256 fingerprint, the UDP candidates),
// packed into bytes and written in base45; the other side makes a full
// description of it again. A data channel on a fixed stream needs nothing
// else. In an address, percent-encode a code (encodeURIComponent): its
// space, $ % + / : become %20 %24 %25 %2B %2F %3A, so that it reads back
// whole and stays text of alphanumeric mode in a QR code.
//
//   std::string code;
//   LinkCodeFromSdp(localSdp, /*answer=*/false, code);  // 120-150 characters
//   std::string sdp;
//   SdpFromLinkCode(code, /*answer=*/false, sdp);       // the other side's remote one
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kt {

struct LinkSession {
    struct Candidate {
        enum class Kind : uint8_t { Host = 1, Reflexive = 2 };
        Kind kind = Kind::Host;
        std::string address;  // an IPv4 or IPv6 address, or an mDNS name "<uuid>.local"
        uint16_t port = 0;
    };
    bool answer = false;
    std::string ufrag, pwd;
    std::array<uint8_t, 32> fingerprint{};
    std::vector<Candidate> candidates;
};

// Reads the essentials of a description (an offer or an answer, `answer`
// telling which); false if one is missing or malformed. Candidates other
// than UDP host and server-reflexive ones, and those whose address reads as
// none of the three kinds, are left out.
bool ReadSdp(const std::string& sdp, bool answer, LinkSession& out);
// A full description of the session for the browser.
std::string WriteSdp(const LinkSession& session);

std::string EncodeLinkCode(const LinkSession& session);
// False on anything that is not a code of the expected kind; codes are
// outside input (a scan, a typed text, an address).
bool DecodeLinkCode(const std::string& code, bool answer, LinkSession& out);

// The two steps at once, for each side.
bool LinkCodeFromSdp(const std::string& sdp, bool answer, std::string& code);
bool SdpFromLinkCode(const std::string& code, bool answer, std::string& sdp);

}  // namespace kt
