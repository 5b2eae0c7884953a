// Any edition file: the loader takes all 28 deeds or none. A file it refuses
// costs a warning and leaves the edition loaded before, deeds and colours
// alike; one it takes gives a colour list of distinct colours in file order.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzRequire.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessServices.h"
#include "screens/kit/EditionCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static kt::Engine engine{kt::HeadlessServices()};
    static EditionCatalog* loader = [] {
        EditionCatalog* l = engine.PersistentRoot()->AddChild("JsonLoad")->Add<EditionCatalog>();
        l->LoadFromJson(0);
        return l;
    }();
    kt::HeadlessRecorder& log = kt::RecorderOf(engine);
    log.Clear();
    const std::vector<TitleDeedLands> deedsBefore = loader->LoadList;
    const std::vector<kt::Color32> colorsBefore = loader->colorList;

    loader->kotaranVersions[0].assign(reinterpret_cast<const char*>(data), size);
    loader->LoadFromJson(0);

    FUZZ_REQUIRE(loader->LoadList.size() == static_cast<size_t>(Edition::kDeedCount));
    if (!log.Texts("WARN").empty()) {
        FUZZ_REQUIRE(log.Texts("WARN").size() == 1);
        FUZZ_REQUIRE(loader->LoadList == deedsBefore);
        FUZZ_REQUIRE(loader->colorList == colorsBefore);
        return 0;
    }
    size_t next = 0;
    for (const TitleDeedLands& deed : loader->LoadList) {
        bool known = false;
        for (size_t k = 0; k < next; ++k) known = known || loader->colorList[k] == deed.tdColor;
        if (known) continue;
        FUZZ_REQUIRE(next < loader->colorList.size() && loader->colorList[next] == deed.tdColor);
        ++next;
    }
    FUZZ_REQUIRE(next == loader->colorList.size());
    return 0;
}
