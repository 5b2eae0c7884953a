#include "EconManager.h"

#include <cmath>
#include <string>

#include "../engine/Animator.h"
#include "../engine/Engine.h"
#include "../base/FloatFormat.h"
#include "../engine/SoundSource.h"
#include "../prefs/GameKeeper.h"
#include "../prefs/PrefsManager.h"
#include "../shell/AudioManager.h"
#include "../shell/Bilingual.h"
#include "../shell/SceneLoader.h"

namespace {

// "2m 37s" for 157 s; the seconds keep their fraction ("0m 9.7s").
std::string GapText(float gap) {
    const int minutes = static_cast<int>(gap / 60);
    return std::to_string(minutes) + "m " + kt::ShortestFloat(std::fmod(gap, 60.0f)) + "s";
}

// A saved interval is outside input: it becomes a delay and a line of text.
bool SavedGapFits(float gap) { return std::isfinite(gap) && gap >= 0 && gap <= 24 * 3600; }

}  // namespace

void EconManager::Awake() {
    engine().Fill(sceneLoader, audioManager, prefsManager);
    ShowConditionInForce();
}

void EconManager::StartCountDown() {
    WriteSalary(std::to_string(startValue));
    condChangeGap = static_cast<float>(engine().Random().Range(condChangeGapMin, condChangeGapMax));
    salaryChangeGap = static_cast<float>(engine().Random().Range(salaryChangeGapMin, salaryChangeGapMax));
    engine().Log("Invoked SwitchCondition with gap: " + GapText(condChangeGap));
    engine().Log("Invoked SwitchSalary with gap: " + GapText(salaryChangeGap));
    ScheduleClocks();
}

void EconManager::StopCountdown() {
    WriteSalary("1400");
    currentCondition = 0;
    previousCondition = 7;
    ShowConditionInForce();
    if ((salaryCountdownRound && salaryCountdownRound->ActiveSelf()) || IsInvoking("Countdown")) EndCountdown();
    startValue = 1400;
    CancelInvoke();
}

void EconManager::LoadGame() {
    // A save that would put START off its scale or a clock out of reach is
    // no save: the clocks run on as they are.
    const int salary = prefsManager->savedSalary;
    const bool salaryFits = salary >= salaryMin && salary <= salaryMax && salary % 100 == 0;
    if (!salaryFits || !SavedGapFits(prefsManager->savedConditionCountdown) ||
        !SavedGapFits(prefsManager->savedSalaryCountdown)) {
        engine().Warn("Something wrong with the saved game: START " + std::to_string(salary) + ", gaps " +
                      kt::ShortestFloat(prefsManager->savedConditionCountdown) + " and " +
                      kt::ShortestFloat(prefsManager->savedSalaryCountdown));
        prefsManager->ClearSavedGame();
        return;
    }
    // A countdown cut short would leave its badge frozen and count on from
    // where it stopped at the next START change.
    const bool countdownRunning = IsInvoking("Countdown");
    CancelInvoke();
    if (countdownRunning) EndCountdown();
    currentCondition = prefsManager->savedCondition;
    if (currentCondition < 0 || currentCondition >= static_cast<int>(conditions.size())) {
        // The store is outside input; an index past the table would be read by every panel.
        engine().Warn("Something wrong with the saved condition: " + std::to_string(currentCondition));
        currentCondition = 0;
    }
    ShowConditionInForce();
    previousCondition = 7;
    startValue = prefsManager->savedSalary;
    WriteSalary(std::to_string(startValue));
    condChangeGap = prefsManager->savedConditionCountdown;
    salaryChangeGap = prefsManager->savedSalaryCountdown;
    ScheduleClocks();
    engine().Log("Invoked SwitchCondition with gap: " + GapText(condChangeGap));
    engine().Log("Invoked SwitchSalary with gap: " + GapText(salaryChangeGap));
    prefsManager->ClearSavedGame();
}

GameRecord::Economy EconManager::Capture() const {
    GameRecord::Economy e;
    e.startValue = startValue;
    e.currentCondition = currentCondition;
    e.previousCondition = previousCondition;
    e.countDown = countDown;
    e.salaryChangeGap = salaryChangeGap;
    e.condChangeGap = condChangeGap;
    e.conditionLeft = TimeToInvoke("SwitchCondition");
    e.salaryLeft = TimeToInvoke("SwitchSalary");
    e.countdownLeft = TimeToInvoke("ShowCountdownText");
    e.tickLeft = TimeToInvoke("Countdown");
    e.lockLeft = sceneLoader && sceneLoader->soundIsRunning ? sceneLoader->soundCountdown : 0;
    return e;
}

void EconManager::Resume(const GameRecord::Economy& saved) {
    const bool countdownRunning = IsInvoking("Countdown");
    CancelInvoke();
    if (countdownRunning) EndCountdown();
    startValue = saved.startValue;
    currentCondition = saved.currentCondition;
    previousCondition = saved.previousCondition;
    ShowConditionInForce();
    salaryChangeGap = saved.salaryChangeGap;
    condChangeGap = saved.condChangeGap;
    WriteSalary(std::to_string(startValue));
    if (saved.lockLeft > 0) sceneLoader->StartSoundCountdown(static_cast<float>(saved.lockLeft));
    // In the order the clocks are first scheduled, so steps due together run as they would have.
    if (saved.countdownLeft >= 0)
        Invoke("ShowCountdownText", static_cast<float>(saved.countdownLeft), [this] { ShowCountdownText(); });
    if (saved.tickLeft >= 0) {
        countDown = saved.countDown;
        if (salaryCountdownText) salaryCountdownText->Set(std::to_string(countDown));
        ShowBadge();
        InvokeRepeating("Countdown", static_cast<float>(saved.tickLeft), 1, [this] { Countdown(); });
    }
    if (saved.conditionLeft >= 0) {
        Invoke("SwitchCondition", static_cast<float>(saved.conditionLeft), [this] { SwitchCondition(); });
        engine().Log("Invoked SwitchCondition with gap: " + GapText(static_cast<float>(saved.conditionLeft)));
    }
    if (saved.salaryLeft >= 0) {
        Invoke("SwitchSalary", static_cast<float>(saved.salaryLeft), [this] { SwitchSalary(); });
        engine().Log("Invoked SwitchSalary with gap: " + GapText(static_cast<float>(saved.salaryLeft)));
    }
}

void EconManager::SwitchCondition() {
    if (SoundLocked()) {
        Invoke("SwitchCondition", sceneLoader->soundCountdown, [this] { SwitchCondition(); });
        return;
    }
    sceneLoader->StartSoundCountdown(12);
    previousCondition = currentCondition;
    currentCondition = engine().Random().Range(0, static_cast<int>(conditions.size()));
    PlayCue(&AudioManager::conditionChange);
    ShowConditionInForce();
    engine().Log("current condition: " + std::to_string(currentCondition));
    condChangeGap = static_cast<float>(engine().Random().Range(condChangeGapMin, condChangeGapMax));
    engine().Log("Next condition change in: " + GapText(condChangeGap));
    if (sceneLoader->calculation) sceneLoader->ShowCondition();
    if (gameInPlay) Invoke("SwitchCondition", condChangeGap, [this] { SwitchCondition(); });
    NoteInHistory(engine(), HistoryEvent::Kind::Condition, currentCondition);
}

void EconManager::SwitchSalary() {
    // A lock that pushed this change's countdown past it makes the change
    // wait for that countdown too, so that the countdown always comes first.
    if (SoundLocked() || IsInvoking("ShowCountdownText")) {
        engine().Log("Else initiated");
        Invoke("SwitchSalary", SoundLocked() ? sceneLoader->soundCountdown : 0, [this] { SwitchSalary(); });
        return;
    }
    const int before = startValue;
    const int direction = engine().Random().Range(0, 2);
    const int steps = engine().Random().Range(salaryChangeAmountMin, salaryChangeAmountMax + 1);
    startValue += (direction == 1 ? 1 : -1) * steps * 100;
    engine().Log("Fluctuated salary: " + std::to_string(startValue));
    if (startValue < salaryMin) startValue = salaryMin;
    if (startValue > salaryMax) startValue = salaryMax;
    engine().Log("Adjusted salary: " + std::to_string(startValue));
    WriteSalary(std::to_string(startValue));
    ShowSalaryChange(startValue - before);
    PlayCue(&AudioManager::cashRegister);
    salaryChangeGap = static_cast<float>(engine().Random().Range(salaryChangeGapMin, salaryChangeGapMax));
    engine().Log("Next salary change in: " + GapText(salaryChangeGap));
    if (gameInPlay) {
        Invoke("SwitchSalary", salaryChangeGap, [this] { SwitchSalary(); });
        Invoke("ShowCountdownText", salaryChangeGap - 10, [this] { ShowCountdownText(); });
    }
    NoteInHistory(engine(), HistoryEvent::Kind::Start, startValue, before);
}

void EconManager::ShowCountdownText() {
    if (SoundLocked()) {
        Invoke("ShowCountdownText", sceneLoader->soundCountdown, [this] { ShowCountdownText(); });
        return;
    }
    sceneLoader->StartSoundCountdown(10);
    ShowBadge();
    PlayCue(&AudioManager::countdownSalary);
    InvokeRepeating("Countdown", 1, 1, [this] { Countdown(); });
}

void EconManager::Countdown() {
    --countDown;
    if (countDown > 0) {
        if (salaryCountdownText) salaryCountdownText->Set(std::to_string(countDown));
        if (salaryCountdownRound) {
            // Hidden and shown again so that its appearing animation replays.
            salaryCountdownRound->SetActive(false);
            salaryCountdownRound->SetActive(true);
        }
        PlayCue(&AudioManager::countdownSalary);
        return;
    }
    EndCountdown();
}

bool EconManager::SoundLocked() const { return sceneLoader->soundIsRunning; }

void EconManager::ScheduleClocks() {
    // The countdown goes first: a delay that counts as zero (a loaded START gap
    // under 10 s) starts it before anything else due at once.
    Invoke("ShowCountdownText", salaryChangeGap - 10, [this] { ShowCountdownText(); });
    Invoke("SwitchCondition", condChangeGap, [this] { SwitchCondition(); });
    Invoke("SwitchSalary", salaryChangeGap, [this] { SwitchSalary(); });
}

// The countdown's badge over a still START value.
void EconManager::ShowBadge() {
    if (startValueAnim) {
        startValueAnim->SetEnabled(false);
        startValueAnim->ResetToFirstPose();
    }
    if (salaryCountdownRound) salaryCountdownRound->SetActive(true);
    if (underBadge) underBadge->SetActive(false);
}

void EconManager::EndCountdown() {
    CancelInvoke("Countdown");
    countDown = 10;
    if (salaryCountdownText) salaryCountdownText->Set("10");
    if (salaryCountdownRound) salaryCountdownRound->SetActive(false);
    if (underBadge) underBadge->SetActive(true);
    if (startValueAnim) startValueAnim->SetEnabled(true);
}

void EconManager::ShowConditionInForce() {
    const int cond = currentCondition >= 0 && currentCondition < static_cast<int>(conditions.size()) ? currentCondition : 0;
    if (conditionFace) conditionFace->SetPicture("face_" + std::to_string(cond));
    if (conditionName)
        SetBilingualText(conditionName->element, conditions[cond].conditionNameEng, conditions[cond].conditionNameBM);
}

void EconManager::WriteSalary(const std::string& text) {
    if (salaryValue) salaryValue->Set(text);
}

void EconManager::ShowSalaryChange(int by) {
    kt::Text* label = salaryChange.get();
    if (!label || by == 0) return;
    // More to collect is good news for the players.
    label->Set((by > 0 ? "\u25B2 +" : "\u25BC \u2212") + std::to_string(by > 0 ? by : -by));
    label->SetColor(by > 0 ? kt::Color32(120, 232, 132) : kt::Color32(255, 120, 120));
    label->element->SetActive(false);
    label->element->SetActive(true);
}

void EconManager::PlayCue(kt::SoundSource* AudioManager::*cue) {
    if (audioManager && audioManager->*cue) (audioManager->*cue)->Play();
}
