// Any stored text: what the store keeps of it writes out in a form that reads
// back cleanly to the same keys and values.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzRequire.h"
#include "engine/KeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::KeyValueStore store;
    store.Deserialize(std::string(reinterpret_cast<const char*>(data), size));
    const std::string written = store.Serialize();
    kt::KeyValueStore back;
    FUZZ_REQUIRE(back.Deserialize(written));
    FUZZ_REQUIRE(back.Serialize() == written);
    FUZZ_REQUIRE(back.All().size() == store.All().size());
    for (const auto& [key, v] : store.All()) {
        FUZZ_REQUIRE(back.Has(key));
        FUZZ_REQUIRE(back.GetString(key) == store.GetString(key));
        FUZZ_REQUIRE(back.GetInt(key) == store.GetInt(key));
        FUZZ_REQUIRE(back.GetFloat(key) == store.GetFloat(key));
    }
    return 0;
}
