#pragma once
// The start-up logo screen: a timed logo sequence, then the Welcome screen on
// first use (tutorial flag on) or the Selection screen. A tap skips what is
// left of the sequence (its steps run at once, in order); with short
// animations the sequence lasts about a second. The loading text shows only
// while something loads (the version check).
#include <vector>

#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Object.h"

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

    LoadingScreen();
    void Start() override;
    void Update(float dt) override;
    void CheckNextScreen();
    void Skip();

private:
    void Begin();
    void RunStep(size_t index);
    double startedAt = 0;
    std::vector<kt::SequenceStep> steps;
    size_t done = 0;  // steps run so far
};

// The layout of the "Loading" screen under the screen root.
void BuildLoadingScreen(kt::Element* root);
