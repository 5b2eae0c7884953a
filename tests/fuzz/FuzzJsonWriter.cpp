// Values built from the bytes, with any double in them: the writer either
// refuses a number that would not read back (not finite, or an integer that
// is not whole or beyond 64 bits), or writes text that reads back equal.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzRequire.h"
#include "base/Json.h"

namespace {

// Reads the input front to back and gives zeros once it runs out, so Build needs no length checks.
// It keeps only the pointer, so the input must outlive it.
class Bytes {
public:
    Bytes(const uint8_t* d, size_t n) : data(d), size(n) {}
    bool Empty() const { return at >= size; }
    uint8_t Byte() { return at < size ? data[at++] : 0; }
    uint64_t Bits() {
        uint64_t bits = 0;
        // The first byte read ends up highest: 3F F0 and six zero bytes make the bits of the
        // double 1.0.
        for (int k = 0; k < 8; ++k) bits = bits << 8 | Byte();
        return bits;
    }
    double Double() {
        const uint64_t bits = Bits();
        double d;
        // Copying the bits lets NaN, infinities and subnormals through as well as ordinary
        // numbers.
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    std::string String() {
        std::string s;
        for (size_t n = Byte() % 12; n > 0 && !Empty(); --n) s += static_cast<char>(Byte());
        return s;
    }

private:
    const uint8_t* data;
    size_t size;
    size_t at = 0;
};

bool Writable(const kt::JsonValue& v) {
    if (v.type == kt::JsonValue::Type::Number) {
        if (!std::isfinite(v.number)) return false;
        if (!v.integral) return true;
        // The upper bound is left out because 2^63 is one past the largest 64-bit integer, while
        // -2^63 itself fits.
        return v.number >= -9223372036854775808.0 && v.number < 9223372036854775808.0 && v.number == std::trunc(v.number);
    }
    for (const kt::JsonValue& item : v.array)
        if (!Writable(item)) return false;
    for (const auto& m : v.members)
        if (!Writable(m.second)) return false;
    return true;
}

kt::JsonValue Build(Bytes& in, int depth) {
    kt::JsonValue v;
    // From depth 8 on the remainder stops at 4, so neither array nor object can be picked and the
    // recursion ends. Spent input gives 0, the default value.
    switch (in.Byte() % (depth < 8 ? 7 : 5)) {
        case 0: break;
        case 1:
            v.type = kt::JsonValue::Type::Bool;
            v.boolean = in.Byte() & 1;
            break;
        case 2:
            v.type = kt::JsonValue::Type::Number;
            v.integral = true;
            // The conversion can round: 7FFFFFFFFFFFFFFF becomes 2^63, which Writable counts as
            // refused.
            v.number = static_cast<double>(static_cast<int64_t>(in.Bits()));
            // The number stays marked integral, so a fraction or a NaN here tests the refusal.
            if (in.Byte() & 1) v.number = in.Double();
            break;
        case 3:
            v.type = kt::JsonValue::Type::Number;
            v.number = in.Double();
            break;
        case 4:
            v.type = kt::JsonValue::Type::String;
            v.string = in.String();
            break;
        case 5:
            v.type = kt::JsonValue::Type::Array;
            for (int n = in.Byte() % 5; n > 0 && !in.Empty(); --n) v.array.push_back(Build(in, depth + 1));
            break;
        default:
            v.type = kt::JsonValue::Type::Object;
            for (int n = in.Byte() % 5; n > 0 && !in.Empty(); --n) {
                std::string key = in.String();
                v.members.push_back({key, Build(in, depth + 1)});
            }
            break;
    }
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes in(data, size);
    const kt::JsonValue value = Build(in, 0);
    // The marker text shows that a refused write leaves its output as it was.
    std::string written = "untouched", error;
    const bool wrote = value.Write(written, error);
    FUZZ_REQUIRE(wrote == Writable(value));
    if (!wrote) {
        FUZZ_REQUIRE(written == "untouched" && !error.empty());
        return 0;
    }
    kt::JsonValue back;
    FUZZ_REQUIRE(kt::JsonValue::Parse(written, back, error));
    FUZZ_REQUIRE(back == value);
    return 0;
}
