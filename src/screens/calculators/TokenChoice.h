#pragma once
// The players' token choice on the end-game calculator, for a game that
// chose none (a normal play): each player in turn taps a token, which joins
// UIManager.tokenColors; once every player has one, the calculator shows
// their cards. With the player count unknown the players end the choice
// themselves, from two tokens on.
#include <string>
#include <vector>

#include "../../engine/Component.h"

namespace kt {
class Button;
class Element;
class Text;
}  // namespace kt

class AudioManager;
class EndGameCalc;
class PrefabManager;
class PrefsManager;
class UIManager;

class TokenChoice : public kt::Component {
public:
    kt::Text* header = nullptr;
    std::vector<kt::Element*> tokens;  // named after their pictures
    kt::Button* doneButton = nullptr;
    int playerCount = 0;  // 0 while the count is unknown
    EndGameCalc* endGameCalc = nullptr;
    UIManager* uiManager = nullptr;
    PrefsManager* prefsManager = nullptr;
    PrefabManager* prefabManager = nullptr;
    AudioManager* audioManager = nullptr;

    void Awake() override;

    void Open();
    void TokenPressed();
    void DonePressed();

private:
    void Finish();
    void WriteHeader();
};
