#pragma once
// The quick-play summary: one icon per player in choosing order, with the
// player's token, the headers of the dealt title deeds and the cash line.
#include <vector>

#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Object.h"

class FastGame;
class PrefabManager;
class PrefsManager;

class FinalCheck : public kt::Component {
public:
    FastGame* fastGame = nullptr;
    PrefabManager* prefabManager = nullptr;
    PrefsManager* prefsManager = nullptr;
    // Each icon: children 0 .. titledeeds - 1 the headers, child `titledeeds`
    // the cash line, its own image the token, a label "Position".
    std::vector<kt::Ref<kt::Element>> playerIcons;
    int titledeeds = 0;

    void Awake() override;
    void Start() override;
};
