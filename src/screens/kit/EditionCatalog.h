#pragma once
// The edition catalogue: the six packed edition files and the edition chosen
// last, whose deeds and colours every other part reads. One for the app's
// run. A broken edition file is reported ("Something wrong in <file> at line
// <n>: ...") and the edition loaded before stays whole, deeds and colours alike.
#include <array>
#include <string>
#include <vector>

#include "../../base/Color.h"
#include "../../engine/Component.h"
#include "../../game/Edition.h"

class EditionCatalog : public kt::Component {
public:
    static constexpr bool kFindable = true;

    std::array<std::string, 6> kotaranVersions;  // the texts of Edition::files
    std::vector<std::string> content;            // the lines of the file read last
    Edition edition;                             // the edition loaded last
    // Read-only views of the edition: slot i holds card i + 1; the distinct
    // group colours, first appearance first.
    const std::vector<TitleDeedLands>& LoadList = edition.Deeds();
    const std::vector<kt::Color32>& colorList = edition.Colors();

    EditionCatalog();

    void LoadFromJson(int version);
};
