#pragma once
// The welcome pages of one language: page 0 shows 0.3 s after the copy
// starts, each next button shows the following page, and the last one leaves
// for the Selection screen with the first-run tutorial on. The back key turns
// back a page.
#include <vector>

#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Object.h"
#include "../../game/Language.h"

class AudioManager;
class PrefsManager;
class UIManager;

class WelcomeScreen : public kt::Component {
public:
    UIManager* uiManager = nullptr;
    PrefsManager* prefsManager = nullptr;
    AudioManager* audioManager = nullptr;
    std::vector<kt::Ref<kt::Element>> welcomeScreens;

    void Awake() override;
    void Start() override;
    void StartScreen();
    void NextScreen(int _next);
    // The back key on page `_shown`: the page before it again.
    void PreviousScreen(int _shown);
    void FinalScreen();
    void PurchaseLink();
};

// The pages of the "WelcomeEng" or "WelcomeBM" template under `root`, in `language`.
void BuildWelcomePages(kt::Element* root, Language language);
