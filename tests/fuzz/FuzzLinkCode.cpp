// Any text as a link code (first byte even) or as a session description
// (odd), both outside input: a code either decodes to a session that makes a
// description reading back as the same session, or is refused; a description
// that reads makes a code that decodes, and stays the same session from then
// on, round after round.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzRequire.h"
#include "engine/LinkCode.h"

namespace {

bool Same(const kt::LinkSession& a, const kt::LinkSession& b) {
    if (a.answer != b.answer || a.ufrag != b.ufrag || a.pwd != b.pwd || a.fingerprint != b.fingerprint ||
        a.candidates.size() != b.candidates.size())
        return false;
    for (size_t i = 0; i < a.candidates.size(); i++) {
        const auto &x = a.candidates[i], &y = b.candidates[i];
        if (x.kind != y.kind || x.address != y.address || x.port != y.port) return false;
    }
    return true;
}

// The session through a code and through a description, each way back.
void RoundTrip(const kt::LinkSession& s) {
    kt::LinkSession viaCode, viaSdp;
    FUZZ_REQUIRE(kt::DecodeLinkCode(kt::EncodeLinkCode(s), s.answer, viaCode));
    FUZZ_REQUIRE(Same(viaCode, s));
    FUZZ_REQUIRE(kt::ReadSdp(kt::WriteSdp(s), s.answer, viaSdp));
    FUZZ_REQUIRE(Same(viaSdp, s));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool answer = (data[0] & 2) != 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    kt::LinkSession s;
    if (data[0] & 1) {
        if (!kt::ReadSdp(text, answer, s)) return 0;
        kt::LinkSession packed;
        FUZZ_REQUIRE(kt::DecodeLinkCode(kt::EncodeLinkCode(s), answer, packed));
        RoundTrip(packed);
    } else if (kt::DecodeLinkCode(text, answer, s)) {
        RoundTrip(s);
    }
    return 0;
}
