// Any text as the packed deck: the reader either takes 27 cards, sorted into
// the good and the bad lists in deck order, or refuses the text with one
// warning and holds no sorted cards. Every card it takes writes out as a line
// that reads back as the same card.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzRequire.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessServices.h"
#include "screens/xcards/DCJsonLoad.h"
#include "screens/xcards/DCJsonSave.h"

namespace {

bool Same(const LoadDC& a, const LoadDC& b) {
    return a.cardIndex == b.cardIndex && a.engLang == b.engLang && a.bmLang == b.bmLang && a.goodCard == b.goodCard;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static kt::Engine engine{kt::HeadlessServices()};
    static DCJsonLoad* reader = engine.PersistentRoot()->AddChild("DCJsonLoad")->Add<DCJsonLoad>();
    kt::HeadlessRecorder& log = kt::RecorderOf(engine);
    log.Clear();

    reader->decisionCard = {std::string(reinterpret_cast<const char*>(data), size)};
    reader->FullList();

    FUZZ_REQUIRE(reader->LoadList.size() == static_cast<size_t>(DCJsonLoad::kCardCount));
    const std::vector<std::string> warnings = log.Texts("WARN");
    if (!warnings.empty()) {
        FUZZ_REQUIRE(warnings.size() == 1);
        FUZZ_REQUIRE(warnings[0].rfind("Something wrong in DecisionCards.json", 0) == 0);
        FUZZ_REQUIRE(reader->GoodCards.empty() && reader->BadCards.empty());
        return 0;
    }
    FUZZ_REQUIRE(reader->GoodCards.size() + reader->BadCards.size() == reader->LoadList.size());
    size_t good = 0, bad = 0;
    for (const LoadDC& card : reader->LoadList) {
        const LoadDC& sorted = card.goodCard ? reader->GoodCards[good++] : reader->BadCards[bad++];
        FUZZ_REQUIRE(Same(sorted, card));
        const SaveDC out{card.cardIndex, card.engLang, card.bmLang, card.goodCard};
        LoadDC back;
        std::string error;
        FUZZ_REQUIRE(back.FromJson(out.ToJson(), error));
        FUZZ_REQUIRE(Same(back, card));
    }
    return 0;
}
