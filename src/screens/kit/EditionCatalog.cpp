/*
 * Holds the edition texts in memory from construction on, so a load only parses a string already
 * copied and never looks up a resource.
 */
#include "EditionCatalog.h"

#include "../../base/Resources.h"
#include "../../engine/Engine.h"

EditionCatalog::EditionCatalog() {
    // A file that isn't found leaves its slot an empty string.
    for (size_t i = 0; i < Edition::files.size(); ++i)
        if (const std::string* text = kt::FindResource(Edition::files[i])) kotaranVersions[i] = *text;
}

void EditionCatalog::LoadFromJson(int version) {
    if (version < 0 || version >= static_cast<int>(kotaranVersions.size())) {
        engine().Warn("Something wrong in LoadFromJson: no edition " + std::to_string(version));
        return;
    }
    std::string problem;
    if (!edition.Read(kotaranVersions[version], content, problem))
        engine().Warn("Something wrong in " + std::string(Edition::files[version]) + " " + problem);
}
