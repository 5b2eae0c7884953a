#pragma once
// The Game screen's economy: the current economic condition and the START
// value, each changed by its own random clock, with the ten-second countdown
// before every START change. The three timed chains share the screen's sound
// lock (SceneLoader): while it is held they defer themselves by the time left.
//
//   econ->gameInPlay = true;
//   econ->StartCountDown();   // both clocks run until StopCountdown or the screen goes
#include <array>

#include "../engine/Animator.h"
#include "../base/Color.h"
#include "../engine/Component.h"
#include "../engine/Element.h"
#include "../engine/Image.h"
#include "../engine/Object.h"
#include "../engine/Text.h"
#include "../game/GameRecord.h"
#include "../game/EconomyConditions.h"

class AudioManager;
class PrefsManager;
class SceneLoader;

namespace kt {
class SoundSource;
}

class EconManager : public kt::Component {
public:
    static constexpr bool kFindable = true;
    static constexpr int condChangeGapMin = 60;
    static constexpr int condChangeGapMax = 180;
    static constexpr int salaryChangeGapMin = 120;
    static constexpr int salaryChangeGapMax = 300;
    static constexpr int salaryChangeAmountMin = 1;
    static constexpr int salaryChangeAmountMax = 5;
    static constexpr int salaryMin = 1000;
    static constexpr int salaryMax = 2000;

    bool gameInPlay = false;
    int currentCondition = 0;
    int previousCondition = 7;  // 7: none yet
    int countDown = 10;
    int startValue = 1400;
    float salaryChangeGap = 0;
    float condChangeGap = 0;
    kt::Ref<kt::Text> salaryCountdownText;
    kt::Ref<kt::Element> salaryCountdownRound;
    // The Game screen's START label and its idle animation (SceneLoader's
    // salaryValue and startValueAnim), which the economy writes and pauses.
    kt::Ref<kt::Text> salaryValue;
    kt::Ref<kt::Animator> startValueAnim;
    // Beside the START value for a few seconds after it changes: up or down
    // by how much (its animator shows it and puts it away).
    kt::Ref<kt::Text> salaryChange;
    // What the countdown's badge takes the place of while it shows.
    kt::Ref<kt::Element> underBadge;
    // The condition in force on the Game screen: its face and its name in the
    // language in force.
    kt::Ref<kt::Image> conditionFace;
    kt::Ref<kt::Text> conditionName;

    kt::Color32 stableColor{84, 126, 225, 255};
    kt::Color32 goodColor{248, 73, 84, 255};
    kt::Color32 badColor{32, 195, 53, 255};

    EconomyConditions DefaultCond{1.0f, 1.0f, 1.0f, "The economy is stable", "Ekonomi stabil", stableColor};
    EconomyConditions GoodCondMin{1.15f, 1.15f, 1.15f, "New highway proposed to serve the area",
                                  "Lebuh raya baru dicadangkan untuk dibina", goodColor};
    EconomyConditions GoodCondMed{1.3f, 1.3f, 1.3f, "University and school built nearby",
                                  "Universiti dan sekolah dibina berdekatan", goodColor};
    EconomyConditions GoodCondMax{1.45f, 1.45f, 1.45f, "New shopping mall to be built nearby",
                                  "Pusat membeli-belah baru akan dibina berdekatan", goodColor};
    EconomyConditions BadCondMin{0.85f, 0.85f, 0.85f, "Crime rate increased", "Kadar jenayah meningkat", badColor};
    EconomyConditions BadCondMed{0.7f, 0.7f, 0.7f, "Neigbouring land gazetted as cemetery",
                                 "Tanah berdekatan diwartakan sebagai tanah perkuburan", badColor};
    EconomyConditions BadCondMax{0.55f, 0.55f, 0.55f, "Town planning implementation failed",
                                 "Pelaksanaan perancangan bandar gagal", badColor};
    std::array<EconomyConditions, 7> conditions{DefaultCond, GoodCondMin, GoodCondMed, GoodCondMax,
                                                BadCondMin,  BadCondMed,  BadCondMax};

    SceneLoader* sceneLoader = nullptr;
    AudioManager* audioManager = nullptr;
    PrefsManager* prefsManager = nullptr;

    void Awake() override;

    void StartCountDown();
    void StopCountdown();
    void LoadGame();
    // The clocks as times left, for a game kept while the app is closed, and
    // the clocks put back from them: each step falls due after its time left,
    // a countdown under way goes on from its second, the sound lock is held
    // for what was left of it.
    GameRecord::Economy Capture() const;
    void Resume(const GameRecord::Economy& saved);

    // Timed operations, scheduled under their own names.
    void SwitchCondition();
    void SwitchSalary();
    void ShowCountdownText();
    void Countdown();

private:
    bool SoundLocked() const;
    void ScheduleClocks();
    void ShowBadge();
    void EndCountdown();
    void WriteSalary(const std::string& text);
    void ShowSalaryChange(int by);
    void ShowConditionInForce();
    void PlayCue(kt::SoundSource* AudioManager::*cue);
};
