#pragma once
// The live rows of a developer options panel: every row's value is read
// again each second while the panel is open, in the language in force.
#include <functional>
#include <string>
#include <vector>

#include "../../engine/Component.h"
#include "../../game/Language.h"

namespace kt {
class Text;
}

class PrefsManager;

class DevOptionsPanel : public kt::Component {
public:
    struct Row {
        kt::Text* value;
        std::function<std::string(Language language)> read;
    };
    std::vector<Row> rows;
    PrefsManager* prefsManager = nullptr;

    void Awake() override;
    void Start() override;
    void Refresh();
};
