#pragma once
// The cash counter of the Game screen (SceneLoader.endGameParent): one row per
// bank note with a count and plus and minus, and the running total. It is
// opened by SceneLoader.ActivateEndGameCalc and closed by its exit button.
#include <string>
#include <vector>

#include "../base/Color.h"
#include "../engine/Component.h"

namespace kt {
class Text;
}

class AudioManager;
class PrefsManager;
class SceneLoader;

class EG1 : public kt::Component {
public:
    SceneLoader* sceneLoader = nullptr;
    AudioManager* audioManager = nullptr;
    std::vector<int> cashValueList;  // the note values of the rows, largest first
    int totalCash = 0;
    PrefsManager* prefsManager = nullptr;
    kt::Text* totalText = nullptr;
    kt::Text* title = nullptr;
    kt::Text* totalLabel = nullptr;
    kt::Text* exitLabel = nullptr;

    void Awake() override;
    void OnEnable() override;  // labels in the language in force
    void OnDisable() override;

    void ChangeCash(int value);
    void ExitPressed();

private:
    void WriteTotal();
    // The screen's own backdrop, given back when the counter closes.
    std::string screenBackdrop;
    kt::Color32 screenBackdropColor;
};
