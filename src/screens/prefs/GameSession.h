#pragma once
// One visit of the Game screen as the GameKeeper sees it. It is the screen's
// last part, so it starts after every other: a game being continued is put
// back over the screen's fresh set-up. The screen's end is the game's end.
#include <functional>

#include "../../engine/Component.h"
#include "GameKeeper.h"

class GameSession : public kt::Component {
public:
    GameKeeper* gameKeeper = nullptr;
    // The screen's models once every part has started, given by whoever builds the screen.
    std::function<GameModels()> models;
    KeptGameView* view = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
