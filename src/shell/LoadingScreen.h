#pragma once
// The start-up logo screen: a timed logo sequence, then the Welcome screen on
// first use (tutorial flag on) or the Selection screen.
#include "../platform/Component.h"
#include "../platform/Element.h"
#include "../platform/Object.h"

class AudioManager;
class PrefsManager;
class UIManager;

class LoadingScreen : public kt::Component {
public:
    PrefsManager* prefsManager = nullptr;
    UIManager* uiManager = nullptr;
    AudioManager* audioManager = nullptr;
    // Hidden at first; each animates in by itself when shown.
    kt::Ref<kt::Element> loadingText;
    kt::Ref<kt::Element> logoSquare;
    kt::Ref<kt::Element> logoRing;
    kt::Ref<kt::Element> logoLabel;
    kt::Ref<kt::Element> logoFader;
    kt::Ref<kt::Element> testingScreen;

    void Start() override;
    void CheckNextScreen();
};

// The layout of the "Loading" screen under the screen root.
void BuildLoadingScreen(kt::Element* root);
