// Any text: the reader either refuses it or gives a value that the writer
// writes (unless it holds an integer beyond 64 bits) and that reads back equal.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzRequire.h"
#include "base/Json.h"

namespace {

bool HoldsHugeInteger(const kt::JsonValue& v) {
    if (v.type == kt::JsonValue::Type::Number)
        return v.integral && std::fabs(v.number) >= 9223372036854775808.0 && v.number != -9223372036854775808.0;
    for (const kt::JsonValue& item : v.array)
        if (HoldsHugeInteger(item)) return true;
    for (const auto& m : v.members)
        if (HoldsHugeInteger(m.second)) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    kt::JsonValue value;
    std::string error;
    if (!kt::JsonValue::Parse(text, value, error)) {
        FUZZ_REQUIRE(!error.empty());
        return 0;
    }
    std::string written;
    const bool wrote = value.Write(written, error);
    FUZZ_REQUIRE(wrote != HoldsHugeInteger(value));
    if (!wrote) return 0;
    kt::JsonValue back;
    FUZZ_REQUIRE(kt::JsonValue::Parse(written, back, error));
    FUZZ_REQUIRE(back == value);
    std::string again;
    FUZZ_REQUIRE(back.Write(again, error) && again == written);
    return 0;
}
