#pragma once
// The players' token choice on the end-game calculator, for a game that
// chose none (a normal play): each player in turn taps a token, which joins
// the tokens in play; once every player has one, the calculator shows
// their cards (`chosen`, which the calculator hears). With the player count
// unknown the players end the choice themselves, from two tokens on.
#include <string>
#include <vector>

#include "../../base/Signal.h"
#include "../../engine/Component.h"

namespace kt {
class Button;
class Element;
class Text;
}  // namespace kt

class AudioManager;
class PrefabManager;
class PrefsManager;

struct TokensChosen {};

class TokenChoice : public kt::Component {
public:
    kt::Text* header = nullptr;
    std::vector<kt::Element*> tokens;  // named after their pictures
    kt::Button* doneButton = nullptr;
    int playerCount = 0;  // 0 while the count is unknown
    std::vector<std::string>* inPlay = nullptr;  // the tokens in play, held by the app
    PrefsManager* prefsManager = nullptr;
    PrefabManager* prefabManager = nullptr;
    AudioManager* audioManager = nullptr;
    kt::Signal<TokensChosen> chosen;

    void Awake() override;

    void Open();
    void TokenPressed();
    void DonePressed();

private:
    void Finish();
    void WriteHeader();
    std::vector<std::string> offered_;  // the token of each of `tokens`
    std::vector<std::string>& Tokens();
    std::vector<std::string> noTokens_;  // while the app gives none
};
