#pragma once
// The cash counter of the Game screen (SceneLoader.endGameParent): one row per
// bank note with a count and plus and minus, and the running total of the
// pile it shows. It is opened by SceneLoader.ShowCashCounter and closed by
// its exit button.
#include <string>
#include <vector>

#include "../../base/Color.h"
#include "../../engine/Component.h"
#include "../../game/NotePile.h"

namespace kt {
class Text;
}

class AudioManager;
class PrefsManager;
class SceneLoader;

class CashCounter : public kt::Component {
public:
    SceneLoader* sceneLoader = nullptr;
    AudioManager* audioManager = nullptr;
    NotePile pile;
    const std::vector<int>& cashValueList = pile.Values();  // the note values of the rows, largest first
    const int& totalCash = pile.Total();
    std::vector<kt::Text*> countTexts;  // each row's count, in the order of the values
    PrefsManager* prefsManager = nullptr;
    kt::Text* totalText = nullptr;
    kt::Text* title = nullptr;
    kt::Text* totalLabel = nullptr;
    kt::Text* exitLabel = nullptr;

    void Awake() override;
    void OnEnable() override;  // labels in the language in force
    void OnDisable() override;

    // One note of `value` more, or (negative) one fewer.
    void ChangeCash(int value);
    void ExitPressed();

private:
    void WriteTotal();
    void ShowPile(const PileChanged& change);
    kt::Connection pileHeard_ = pile.changed.Connect([this](const PileChanged& e) { ShowPile(e); });
    // The screen's own backdrop, given back when the counter closes.
    std::string screenBackdrop;
    kt::Color32 screenBackdropColor;
};
