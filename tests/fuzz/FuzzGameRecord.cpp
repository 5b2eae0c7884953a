// Any text stored as the game in progress: it is refused, or it reads as a
// record that writes out, and reads back, as the same record.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzRequire.h"
#include "game/GameRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameRecord record;
    std::string why;
    if (!GameRecord::Read(std::string(reinterpret_cast<const char*>(data), size), record, why)) {
        FUZZ_REQUIRE(!why.empty());
        return 0;
    }
    const std::string written = record.Write();
    FUZZ_REQUIRE(!written.empty());
    GameRecord back;
    FUZZ_REQUIRE(GameRecord::Read(written, back, why));
    FUZZ_REQUIRE(back.Write() == written);
    FUZZ_REQUIRE(back.history.size() <= GameRecord::kMaxHistory);
    return 0;
}
