/*
 * Turns a session description into a short base45 code and back, with LinkSession as the form in
 * the middle. ReadSdp picks the needed lines out of a description and EncodeLinkCode packs them;
 * DecodeLinkCode unpacks a code and WriteSdp builds a description around it. The bytes are a
 * three-byte header (version and side, user fragment length, password length), the ICE characters
 * at six bits each, the fingerprint, then candidates up to the end. Encoder and decoder must keep
 * that layout in step. Both readers fill a local session and move it out only on success, so a
 * failure leaves the caller's untouched.
 */
#include "LinkCode.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstring>
#include <sstream>

#include "../base/Base45.h"

namespace kt {

namespace {

// Version 1 in the high nibble of the first byte, the side in its low bit.
constexpr uint8_t kVersion = 0x10;
constexpr uint8_t kAnswerBit = 0x01;
enum Family : uint8_t { kIPv4 = 1, kIPv6 = 2, kMdns = 3 };
constexpr size_t kMaxCandidates = 8;
// The ICE character set is exactly base64's alphabet: six bits a character.
constexpr char kIceChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// A browser refuses shorter ones.
constexpr size_t kMinUfrag = 4, kMinPwd = 22, kMaxIce = 255;

int IceValue(char c) {
    // strchr also finds the string's terminating zero, so without the test a zero character would
    // count as value 64.
    const char* at = c ? std::strchr(kIceChars, c) : nullptr;
    return at ? static_cast<int>(at - kIceChars) : -1;
}

bool IceString(const std::string& s, size_t min) {
    if (s.size() < min || s.size() > kMaxIce) return false;
    for (char c : s)
        if (IceValue(c) < 0) return false;
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "AB:CD:..." of exactly `n` bytes.
bool ReadHexBytes(const std::string& s, size_t n, char separator, uint8_t* out) {
    // Two digits a byte and a separator between bytes: 32 bytes take 95 characters. The last byte
    // has no separator after it, hence the i + 1 < n test below.
    if (s.size() != n * 3 - 1) return false;
    for (size_t i = 0; i < n; i++) {
        const int hi = HexValue(s[i * 3]), lo = HexValue(s[i * 3 + 1]);
        if (hi < 0 || lo < 0 || (i + 1 < n && s[i * 3 + 2] != separator)) return false;
        out[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return true;
}

// The 16 bytes of an mDNS name "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx.local".
bool ReadMdnsName(const std::string& name, uint8_t* out) {
    static const char kSuffix[] = ".local";
    const size_t suffix = sizeof kSuffix - 1;
    if (name.size() != 36 + suffix || name.compare(36, suffix, kSuffix) != 0) return false;
    size_t k = 0;
    for (size_t i = 0; i < 36; i++) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (name[i] != '-') return false;
            continue;
        }
        // The groups between dashes have even lengths, so a pair of digits never straddles a dash.
        // The extra i++ below steps over the second digit.
        const int hi = HexValue(name[i]), lo = i + 1 < 36 ? HexValue(name[i + 1]) : -1;
        // Capitals are refused because MdnsName writes small letters: only the bytes travel, and a
        // capital would come back changed.
        if (hi < 0 || lo < 0 || (name[i] >= 'A' && name[i] <= 'F') || (name[i + 1] >= 'A' && name[i + 1] <= 'F'))
            return false;
        out[k++] = static_cast<uint8_t>(hi * 16 + lo);
        i++;
    }
    return k == 16;
}

std::string MdnsName(const uint8_t* b) {
    char s[64];
    std::snprintf(s, sizeof s, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x.local", b[0], b[1],
                  b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return s;
}

// The address in its packed form: family byte then its bytes.
bool PackAddress(const std::string& address, std::string& out) {
    // Tries the three families in turn and appends to `out` only once one has read the address, so
    // a false return leaves it as it was.
    uint8_t bytes[16];
    if (inet_pton(AF_INET, address.c_str(), bytes) == 1) {
        out += static_cast<char>(kIPv4);
        out.append(reinterpret_cast<char*>(bytes), 4);
    } else if (inet_pton(AF_INET6, address.c_str(), bytes) == 1) {
        out += static_cast<char>(kIPv6);
        out.append(reinterpret_cast<char*>(bytes), 16);
    } else if (ReadMdnsName(address, bytes)) {
        out += static_cast<char>(kMdns);
        out.append(reinterpret_cast<char*>(bytes), 16);
    } else {
        return false;
    }
    return true;
}

bool ReadCandidate(const std::string& line, LinkSession::Candidate& out) {
    std::istringstream in(line);
    std::string foundation, component, protocol, priority, address, port, typ, type;
    // The prefix "a=candidate:" is already cut off, so the first word is the foundation. Words
    // after the type, such as raddr and rport, are ignored.
    if (!(in >> foundation >> component >> protocol >> priority >> address >> port >> typ >> type)) return false;
    if (component != "1" || (protocol != "udp" && protocol != "UDP") || typ != "typ") return false;
    if (type == "host") out.kind = LinkSession::Candidate::Kind::Host;
    else if (type == "srflx") out.kind = LinkSession::Candidate::Kind::Reflexive;
    else return false;
    // Five digits at most keep the sum below 100000, so it cannot overflow before the range check.
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return false;
    unsigned long p = 0;
    for (char d : port) p = p * 10 + static_cast<unsigned long>(d - '0');
    if (p == 0 || p > 65535) return false;
    // Packed only to learn whether the address can be encoded; the bytes are dropped and the text
    // is kept, to be packed again by EncodeLinkCode.
    std::string packed;
    if (!PackAddress(address, packed)) return false;
    out.address = address;
    out.port = static_cast<uint16_t>(p);
    return true;
}

// Walks the decoded bytes without copying: Take hands out pointers into the string, which must
// outlive the reader and stay unchanged.
class Reader {
public:
    explicit Reader(const std::string& b) : bytes(b) {}
    bool Take(size_t n, const uint8_t*& out) {
        // `at` never passes the size, so this subtraction cannot wrap, while at + n could for a
        // huge n.
        if (bytes.size() - at < n) return false;
        out = reinterpret_cast<const uint8_t*>(bytes.data() + at);
        at += n;
        return true;
    }
    bool Done() const { return at == bytes.size(); }

private:
    const std::string& bytes;
    size_t at = 0;
};

}  // namespace

bool ReadSdp(const std::string& sdp, bool answer, LinkSession& out) {
    LinkSession s;
    s.answer = answer;
    bool fingerprint = false;
    std::istringstream in(sdp);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Gives the rest of the line after the prefix, or "\x01" when the prefix is not there. An
        // empty value is thus still a match, and IceString refuses it at the end.
        auto value = [&](const char* prefix) {
            const size_t n = std::strlen(prefix);
            return line.compare(0, n, prefix) == 0 ? line.substr(n) : std::string("\x01");
        };
        std::string v;
        if ((v = value("a=ice-ufrag:")) != "\x01") {
            s.ufrag = v;
        } else if ((v = value("a=ice-pwd:")) != "\x01") {
            s.pwd = v;
        } else if ((v = value("a=fingerprint:sha-256 ")) != "\x01") {
            // A repeated line replaces the earlier value here as for the two ICE strings, so a
            // malformed later fingerprint makes the whole read fail.
            fingerprint = ReadHexBytes(v, s.fingerprint.size(), ':', s.fingerprint.data());
        } else if ((v = value("a=candidate:")) != "\x01") {
            LinkSession::Candidate c;
            // Unreadable candidates and those past the eighth are skipped without failing. The
            // limit matches the decoder's, which refuses a code with a ninth.
            if (s.candidates.size() < kMaxCandidates && ReadCandidate(v, c)) s.candidates.push_back(c);
        }
    }
    // The upper limit of 255 inside IceString is what lets each length fit one byte of the code.
    if (!fingerprint || !IceString(s.ufrag, kMinUfrag) || !IceString(s.pwd, kMinPwd)) return false;
    out = std::move(s);
    return true;
}

std::string WriteSdp(const LinkSession& s) {
    std::ostringstream o;
    o << "v=0\r\no=- 1 2 IN IP4 127.0.0.1\r\ns=-\r\nt=0 0\r\na=group:BUNDLE 0\r\na=msid-semantic: WMS\r\n"
      << "m=application 9 UDP/DTLS/SCTP webrtc-datachannel\r\nc=IN IP4 0.0.0.0\r\n";
    int n = 0;
    for (const auto& c : s.candidates) {
        const bool host = c.kind == LinkSession::Candidate::Kind::Host;
        // The priority falls by one per candidate, which keeps their order: a host in first place
        // gets 2122260223, in second 2122260222. Host candidates stay above the reflexive ones.
        o << "a=candidate:" << n + 1 << " 1 udp " << (host ? 2122260223u : 1686052607u) - n << ' ' << c.address << ' '
          << c.port << " typ " << (host ? "host" : "srflx raddr 0.0.0.0 rport 0") << "\r\n";
        n++;
    }
    o << "a=ice-ufrag:" << s.ufrag << "\r\na=ice-pwd:" << s.pwd << "\r\na=fingerprint:sha-256 ";
    static const char kHex[] = "0123456789ABCDEF";
    for (size_t i = 0; i < s.fingerprint.size(); i++)
        o << (i ? ":" : "") << kHex[s.fingerprint[i] >> 4] << kHex[s.fingerprint[i] & 15];
    // An offer leaves the DTLS role open with "actpass"; an answer has to choose one, here
    // "active".
    o << "\r\na=setup:" << (s.answer ? "active" : "actpass") << "\r\na=mid:0\r\na=sctp-port:5000\r\n"
      << "a=max-message-size:262144\r\n";
    return o.str();
}

// Expects strings that meet ReadSdp's checks, since lengths go into single bytes and characters
// into six bits.
std::string EncodeLinkCode(const LinkSession& s) {
    std::string b;
    // 0x10 for an offer, 0x11 for an answer.
    b += static_cast<char>(kVersion | (s.answer ? kAnswerBit : 0));
    b += static_cast<char>(s.ufrag.size());
    b += static_cast<char>(s.pwd.size());
    unsigned acc = 0;
    int bits = 0;
    // `bits` counts the low bits of acc not yet written; older ones shift out of the top unused.
    // "BC" is 1 and 2, so twelve bits 000001 000010: the byte 0x04 goes out and 0010 waits.
    for (char c : s.ufrag + s.pwd) {
        acc = (acc << 6) | static_cast<unsigned>(IceValue(c) & 63);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            b += static_cast<char>((acc >> bits) & 0xFF);
        }
    }
    // Left-aligns the leftover bits and pads with zeros: 0010 becomes 0x20. The shortest strings,
    // 4 + 22 characters, make 156 bits and so 20 bytes.
    if (bits > 0) b += static_cast<char>((acc << (8 - bits)) & 0xFF);
    b.append(reinterpret_cast<const char*>(s.fingerprint.data()), s.fingerprint.size());
    for (const auto& c : s.candidates) {
        std::string address;
        if (!PackAddress(c.address, address)) continue;
        // Kind in the high nibble, family in the low one: a reflexive IPv6 candidate starts with
        // 0x22.
        address[0] = static_cast<char>(address[0] | static_cast<uint8_t>(c.kind) << 4);
        b += address;
        // High byte first: port 50000 is 0xC350, written as C3 then 50.
        b += static_cast<char>(c.port >> 8);
        b += static_cast<char>(c.port & 0xFF);
    }
    return Base45Encode(b);
}

bool DecodeLinkCode(const std::string& code, bool answer, LinkSession& out) {
    std::string bytes;
    if (!Base45Decode(code, bytes)) return false;
    Reader r(bytes);
    const uint8_t* p;
    // The whole byte must match, so an answer is refused where an offer is expected, and so is
    // another version.
    if (!r.Take(3, p) || p[0] != (kVersion | (answer ? kAnswerBit : 0))) return false;
    LinkSession s;
    s.answer = answer;
    const size_t ufragSize = p[1], pwdSize = p[2];
    if (ufragSize < kMinUfrag || pwdSize < kMinPwd) return false;
    const size_t chars = ufragSize + pwdSize;
    // Rounds up to whole bytes, as the encoder's padding does.
    if (!r.Take((chars * 6 + 7) / 8, p)) return false;
    std::string ice;
    for (size_t i = 0; i < chars; i++) {
        const size_t bit = i * 6;
        // Takes two bytes as a 16-bit window and shifts the character down to its low six bits. In
        // 04 20 the second character starts at bit 6: 0x0420 >> 4 is 0x42, and its low six bits
        // are 2, "C". A character in the last byte ends there, so the 0 standing in for a next
        // byte is never part of it.
        const unsigned pair = static_cast<unsigned>(p[bit / 8]) << 8 | (bit / 8 + 1 < (chars * 6 + 7) / 8 ? p[bit / 8 + 1] : 0);
        ice += kIceChars[(pair >> (10 - bit % 8)) & 63];
    }
    s.ufrag = ice.substr(0, ufragSize);
    s.pwd = ice.substr(ufragSize);
    if (!r.Take(s.fingerprint.size(), p)) return false;
    std::memcpy(s.fingerprint.data(), p, s.fingerprint.size());
    // No count is stored: candidates of 7 or 19 bytes follow until the bytes run out, and a
    // cut-off one fails the whole code.
    while (!r.Done()) {
        if (s.candidates.size() == kMaxCandidates || !r.Take(1, p)) return false;
        LinkSession::Candidate c;
        const uint8_t kind = p[0] >> 4, family = p[0] & 15;
        // Checked before the cast, as the enum names no other values.
        if (kind != 1 && kind != 2) return false;
        c.kind = static_cast<LinkSession::Candidate::Kind>(kind);
        // Size 0 marks an unknown family, whose length cannot be known and so cannot be skipped.
        const size_t size = family == kIPv4 ? 4 : family == kIPv6 || family == kMdns ? 16 : 0;
        if (!size || !r.Take(size, p)) return false;
        char text[INET6_ADDRSTRLEN];
        if (family == kMdns) c.address = MdnsName(p);
        else if (inet_ntop(family == kIPv4 ? AF_INET : AF_INET6, p, text, sizeof text)) c.address = text;
        else return false;
        if (!r.Take(2, p)) return false;
        c.port = static_cast<uint16_t>(p[0] << 8 | p[1]);
        if (c.port == 0) return false;
        s.candidates.push_back(c);
    }
    out = std::move(s);
    return true;
}

bool LinkCodeFromSdp(const std::string& sdp, bool answer, std::string& code) {
    LinkSession s;
    if (!ReadSdp(sdp, answer, s)) return false;
    code = EncodeLinkCode(s);
    return true;
}

bool SdpFromLinkCode(const std::string& code, bool answer, std::string& sdp) {
    LinkSession s;
    if (!DecodeLinkCode(code, answer, s)) return false;
    sdp = WriteSdp(s);
    return true;
}

}  // namespace kt
