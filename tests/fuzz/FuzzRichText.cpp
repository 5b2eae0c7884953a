// Any label text: the markup parser gives runs of text with sizes it accepts,
// and never more text than it was given; text without a tag stays as it is.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzRequire.h"
#include "engine/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string markup(reinterpret_cast<const char*>(data), size);
    const std::vector<kt::TextRun> runs = kt::ParseRichText(markup);
    for (const kt::TextRun& run : runs) {
        FUZZ_REQUIRE(!run.text.empty());
        FUZZ_REQUIRE(run.size == 0 || (run.size > 0 && run.size <= 1000));
    }
    const std::string plain = kt::PlainText(runs);
    FUZZ_REQUIRE(plain.size() <= markup.size());
    if (markup.find('<') == std::string::npos) FUZZ_REQUIRE(plain == markup);
    return 0;
}
