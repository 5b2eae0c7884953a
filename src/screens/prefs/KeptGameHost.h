#pragma once
// What the kept game asks of the app around it: the continue offer's panel,
// the buttons' sound, the edition and tokens in play, the screen changes of
// "Yes" and "No", and how the history shows the Game screen's conditions and
// cards. The app provides it, so the keeper knows no screen.
#include <string>
#include <vector>

#include "../../base/Color.h"

namespace kt {
class Element;
}

class KeptGameHost {
public:
    virtual ~KeptGameHost() = default;
    // The offer's panel under `parent`, or the one that says the game is open in another window.
    virtual kt::Element* MakeOffer(kt::Element* parent, bool elsewhere) = 0;
    virtual void PlayPress() = 0;
    virtual void LoadEdition(int edition) = 0;
    virtual const std::vector<std::string>& Tokens() const = 0;
    virtual void SetTokens(const std::vector<std::string>& tokens) = 0;
    virtual void OpenScreen(const std::string& name) = 0;
    // The ink of condition `condition` on the Game screen on show; false off
    // that screen or for a number that is no condition.
    virtual bool ConditionInk(int condition, kt::Color32& ink) const = 0;
    // The Game screen's X cards are there.
    virtual bool CardsInPlay() const = 0;
};
