// Any text heard from another phone at the table: it is refused with a
// warning, or it reads as a message that writes out, and reads back, as the
// same message; a viewer hearing it keeps a state it can show.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzRequire.h"
#include "game/TableMessage.h"
#include "game/TableViewer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    TableMessage m;
    std::string warning;
    if (!TableMessage::Read(text, m, warning)) {
        FUZZ_REQUIRE(!warning.empty());
        FUZZ_REQUIRE(warning.find('\n') == std::string::npos);
    } else if (m.protocol == TableMessage::kProtocol) {
        FUZZ_REQUIRE(size <= TableMessage::kMaxSize);
        const std::string written = m.Write();
        TableMessage back;
        FUZZ_REQUIRE(TableMessage::Read(written, back, warning));
        FUZZ_REQUIRE(back.Write() == written);
    }
    TableViewer viewer("1.0.0");
    viewer.Open(1);
    viewer.Heard(text, 2);
    viewer.AdvanceTo(3);
    if (viewer.HasSnapshot()) {
        const int second = viewer.CountdownSecond(3);
        FUZZ_REQUIRE(second >= 0 && second <= 10);
    }
    return 0;
}
