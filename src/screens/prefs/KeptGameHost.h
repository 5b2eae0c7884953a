#pragma once
// What the kept game asks of the app around it: the continue offer's panel,
// the buttons' sound, the edition and tokens in play, and the screen changes
// of "Yes" and "No". The app provides it, so the keeper knows no screen.
#include <string>
#include <vector>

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
};
