#pragma once
// The title deeds of the chosen edition and the colours of its groups.
// One for the app's run. A load is all or nothing: a broken edition file is
// reported ("Something wrong in <file> at line <n>: ...") and the edition
// loaded before stays whole, deeds and colours alike.
#include <array>
#include <string>
#include <vector>

#include "../base/Color.h"
#include "../engine/Component.h"
#include "../game/TitleDeedLands.h"

class JsonLoad : public kt::Component {
public:
    static constexpr bool kFindable = true;
    static constexpr int kDeedCount = 28;
    // The packed edition files, by edition index 0 Classic .. 5 Isle.
    static const std::array<const char*, 6> editionFiles;

    std::array<std::string, 6> kotaranVersions;  // the texts of editionFiles
    std::vector<std::string> content;            // the lines of the file read last
    std::vector<TitleDeedLands> LoadList;        // slot i holds card i + 1
    std::vector<kt::Color32> colorList;          // distinct tdColor values, first appearance first

    JsonLoad();

    void LoadFromJson(int version);
    // Splits an edition file into its lines and reads its 28 deeds; on a
    // fault says where ("at line 3: ...") and leaves `deeds` as it was.
    static bool ParseEdition(const std::string& text, std::vector<std::string>& lines,
                             std::vector<TitleDeedLands>& deeds, std::string& problem);

private:
    void RebuildColorList();
};
