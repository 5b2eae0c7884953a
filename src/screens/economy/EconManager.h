#pragma once
// The Game screen's economy: it owns the game's Economy (the condition, the
// START value with its countdown, the sound lock and their clocks), keeps one
// timed call for the Economy's next deadline, and shows what the Economy
// tells it: the condition's face and name, the START label and its change,
// the countdown's badge, the cues, the log lines and the history's notes.
//
//   econ->gameInPlay = true;
//   econ->StartCountDown();   // both clocks run until StopCountdown or the screen goes
//
// The Economy's steps answer under the names of the operations they run, as
// the timed calls they were: IsInvoking, TimeToInvoke, PendingInvokes and
// CancelInvoke here speak of "ShowCountdownText", "SwitchCondition",
// "SwitchSalary" and "Countdown".
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "../../engine/Animator.h"
#include "../../base/Color.h"
#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Image.h"
#include "../../engine/Object.h"
#include "../../engine/Text.h"
#include "../../game/GameRecord.h"
#include "../../game/Economy.h"
#include "../../game/EconomyConditions.h"

class AudioManager;
class PrefsManager;

namespace kt {
class SoundSource;
}

class EconManager : public kt::Component {
public:
    static constexpr bool kFindable = true;

    EconManager();

    Economy economy;
    // The Economy's state under the names the panels, the kept game and the
    // tests use.
    bool& gameInPlay = economy.gameInPlay;
    int& currentCondition = economy.currentCondition;
    int& previousCondition = economy.previousCondition;
    int& countDown = economy.countDown;
    int& startValue = economy.startValue;
    float& salaryChangeGap = economy.salaryChangeGap;
    float& condChangeGap = economy.condChangeGap;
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

    // By condition: stable, prices rising by three steps, then falling by three.
    std::array<EconomyConditions, 7> conditions{{{1.0f, 1.0f, 1.0f, stableColor},
                                                 {1.15f, 1.15f, 1.15f, goodColor},
                                                 {1.3f, 1.3f, 1.3f, goodColor},
                                                 {1.45f, 1.45f, 1.45f, goodColor},
                                                 {0.85f, 0.85f, 0.85f, badColor},
                                                 {0.7f, 0.7f, 0.7f, badColor},
                                                 {0.55f, 0.55f, 0.55f, badColor}}};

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

    // The Economy's steps at once, under the names they answer to.
    void SwitchCondition();
    void SwitchSalary();
    void ShowCountdownText();
    void Countdown();

    // The lock the announcements share (the screen's sound countdown), and
    // the pause of the economy's clocks, which keeps their times left.
    void LockSound(float seconds);
    bool SoundLocked() const;
    double SoundLockLeft() const;
    void PauseClocks();
    void ResumeClocks();

    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;
    double TimeToInvoke(const std::string& name) const;
    std::vector<std::pair<std::string, double>> PendingInvokes() const;
    void CancelInvoke();

private:
    // The one timed call, at the Economy's next deadline.
    void Schedule();
    void Advance();
    void ShowBadge();
    void EndCountdown();
    void OnConditionChanged(const ConditionChanged& e);
    void OnStartChanged(const StartChanged& e);
    void OnCountdownTicked(const CountdownTicked& e);
    void OnCountdownEnded();
    void WriteSalary(const std::string& text);
    void ShowSalaryChange(int by);
    void ShowConditionInForce();
    void PlayCue(kt::SoundSource* AudioManager::*cue);

    kt::Connection conditionHeard, startHeard, startDeferredHeard, countdownStartHeard, tickHeard, countdownEndHeard;
};
