#pragma once
// One button of the colour wheel, showing one of ColorWheel's groups: a tap
// lists the group's deed slots and opens the panel the group has in the
// edition on show. A tap plays
// the news of the current condition, then the condition's face with its
// verdict, and opens the group's title-deed panel. A tap on the news skips to
// its end (its steps run at once, in order, the condition's sound included)
// until the face shrinks onto the deed; with short animations the news is a
// brief banner over the opening deed.
#include <string>
#include <vector>

#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Object.h"

class ActionCard;
class AudioManager;
class EconManager;
class PrefabManager;
class PrefsManager;
class UIManager;
class WheelSide;

class ColorButton : public kt::Component {
public:
    static constexpr float kEmojiHold = 1.5f;  // the face with its verdict, before it shrinks
    static constexpr float kBannerTime = 2.5f; // the news banner of short animations

    UIManager* uiManager = nullptr;
    EconManager* econManager = nullptr;
    WheelSide* wheelSide = nullptr;
    PrefabManager* prefabManager = nullptr;
    PrefsManager* prefsManager = nullptr;
    AudioManager* audioManager = nullptr;
    ActionCard* actionCard = nullptr;

    int group = -1;  // of ColorWheel, set by the wheel's builder
    int localCurCond = 0;
    int chosenNews = 0;

    void Awake() override;

    // The tap (bound to the button's Button component).
    void ColorPressed();
    int RandomChosenNews(int cond);
    // The entry of TextId::NewsVerdict that condition `cond` shows.
    static size_t VerdictRow(int cond);
    void SkipNews();

private:
    bool TapBlocked() const;
    void RunNews();
    void OpenPanel();
    void ShowEmoji();
    void ShrinkEmoji();
    void ActivateSituation();
    void PlaceSituation(kt::Element* parent);
    void EndNews();
    void ShowBanner(kt::Element* screen);
    void ShowSkip(bool on);
    bool shortNews = false;

    // The panel this tap opened; the news steps stop once it is closed.
    kt::Ref<kt::Element> tapPanel;
};
