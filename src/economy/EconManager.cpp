/*
 * Runs the economy's random clocks as named, delayed calls and shows what comes of them. A due
 * step hands the change to economy; the handlers connected in the constructor then write the
 * screen, play the cue and, while gameInPlay holds, schedule the next step. StartCountDown,
 * LoadGame and Resume set the clocks going from drawn gaps, saved gaps or a captured record.
 * StopCountdown, LoadGame and Resume look for a pending "Countdown" call before they cancel
 * everything, because afterwards nothing would tell them that its badge must be put away.
 */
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

}  // namespace

// The handlers capture this, so the connections are kept in members of the same object. The start
// of a countdown plays the cue itself, since the first tick comes a second later.
EconManager::EconManager() {
    conditionHeard = economy.conditionChanged.Connect([this](const ConditionChanged& e) { OnConditionChanged(e); });
    startHeard = economy.startChanged.Connect([this](const StartChanged& e) { OnStartChanged(e); });
    countdownStartHeard = economy.countdownStarted.Connect([this](const CountdownStarted&) {
        ShowBadge();
        PlayCue(&AudioManager::countdownSalary);
    });
    tickHeard = economy.countdownTicked.Connect([this](const CountdownTicked& e) { OnCountdownTicked(e); });
    countdownEndHeard = economy.countdownEnded.Connect([this](const CountdownEnded&) { OnCountdownEnded(); });
}

void EconManager::Awake() {
    // LoadGame uses prefsManager without a null test, so this has to run before it.
    engine().Fill(sceneLoader, audioManager, prefsManager);
    ShowConditionInForce();
}

void EconManager::StartCountDown() {
    WriteSalary(std::to_string(startValue));
    // The gaps are drawn first because both the log lines and ScheduleClocks read them.
    economy.DrawGaps(engine().Random());
    engine().Log("Invoked SwitchCondition with gap: " + GapText(condChangeGap));
    engine().Log("Invoked SwitchSalary with gap: " + GapText(salaryChangeGap));
    ScheduleClocks();
}

void EconManager::StopCountdown() {
    WriteSalary("1400");
    economy.Reset();
    ShowConditionInForce();
    // Either a visible badge or a pending tick counts as a countdown to end. The test stands
    // before CancelInvoke, which would take the tick away.
    if ((salaryCountdownRound && salaryCountdownRound->ActiveSelf()) || IsInvoking("Countdown")) EndCountdown();
    CancelInvoke();
}

void EconManager::LoadGame() {
    // A save that would put START off its scale or a clock out of reach is
    // no save: the clocks run on as they are.
    const int salary = prefsManager->savedSalary;
    if (!Economy::SavedClocksFit(salary, prefsManager->savedConditionCountdown, prefsManager->savedSalaryCountdown)) {
        engine().Warn("Something wrong with the saved game: START " + std::to_string(salary) + ", gaps " +
                      kt::ShortestFloat(prefsManager->savedConditionCountdown) + " and " +
                      kt::ShortestFloat(prefsManager->savedSalaryCountdown));
        prefsManager->ClearSavedGame();
        return;
    }
    // A countdown cut short would leave its badge frozen and count on from
    // where it stopped at the next START change.
    const bool countdownRunning = IsInvoking("Countdown");
    // The old steps go before ScheduleClocks adds the saved ones, or each clock would run twice.
    CancelInvoke();
    if (countdownRunning) EndCountdown();
    currentCondition = prefsManager->savedCondition;
    if (!Economy::ConditionFits(currentCondition)) {
        // The store is outside input; an index past the table would be read by every panel.
        engine().Warn("Something wrong with the saved condition: " + std::to_string(currentCondition));
        currentCondition = 0;
    }
    // Comes after the range check, so the face and name shown belong to the condition that was
    // kept.
    ShowConditionInForce();
    previousCondition = Economy::noCondition;
    startValue = prefsManager->savedSalary;
    WriteSalary(std::to_string(startValue));
    // ScheduleClocks reads both gaps. A saved START gap of 45 s brings the countdown after 35 s
    // and the change after 45 s.
    condChangeGap = prefsManager->savedConditionCountdown;
    salaryChangeGap = prefsManager->savedSalaryCountdown;
    ScheduleClocks();
    engine().Log("Invoked SwitchCondition with gap: " + GapText(condChangeGap));
    engine().Log("Invoked SwitchSalary with gap: " + GapText(salaryChangeGap));
    prefsManager->ClearSavedGame();
}

GameRecord::Economy EconManager::Capture() const {
    GameRecord::Economy e;
    economy.CaptureInto(e, engine().Time());
    // These are times left, not times of day, so they still hold when the engine's clock reads
    // differently at Resume. Resume skips a step whose value is negative.
    e.conditionLeft = TimeToInvoke("SwitchCondition");
    e.salaryLeft = TimeToInvoke("SwitchSalary");
    e.countdownLeft = TimeToInvoke("ShowCountdownText");
    e.tickLeft = TimeToInvoke("Countdown");
    return e;
}

void EconManager::Resume(const GameRecord::Economy& saved) {
    const bool countdownRunning = IsInvoking("Countdown");
    CancelInvoke();
    // The old countdown is ended before the record is restored, so that ending it cannot disturb
    // the restored state.
    if (countdownRunning) EndCountdown();
    economy.RestoreFrom(saved, engine().Time());
    ShowConditionInForce();
    WriteSalary(std::to_string(startValue));
    // In the order the clocks are first scheduled, so steps due together run as they would have.
    if (saved.countdownLeft >= 0)
        Invoke("ShowCountdownText", static_cast<float>(saved.countdownLeft), [this] { ShowCountdownText(); });
    if (saved.tickLeft >= 0) {
        // Written here because the next tick may be most of a second away. With countDown at 6 and
        // 0.4 s left, the badge shows 6 at once and ticks 0.4 s later, then every second. No cue
        // is played for the return.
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
    // A deferred step goes back under its own name and tests the lock again when it falls due, so
    // a lock renewed meanwhile defers it once more. With 2.5 s left it tries again in 2.5 s.
    if (SoundLocked()) {
        Invoke("SwitchCondition", static_cast<float>(SoundLockLeft()), [this] { SwitchCondition(); });
        return;
    }
    economy.SwitchCondition(engine().Time(), engine().Random());
}

void EconManager::OnConditionChanged(const ConditionChanged& e) {
    PlayCue(&AudioManager::conditionChange);
    ShowConditionInForce();
    engine().Log("current condition: " + std::to_string(e.condition));
    engine().Log("Next condition change in: " + GapText(e.nextGap));
    if (sceneLoader && sceneLoader->calculation) sceneLoader->ShowCondition();
    // The chain goes on only from here. StartCountDown schedules the first step without asking
    // gameInPlay, so with the flag off the condition changes once and then stays.
    if (gameInPlay) Invoke("SwitchCondition", e.nextGap, [this] { SwitchCondition(); });
    NoteInHistory(engine(), HistoryEvent::Kind::Condition, e.condition);
}

void EconManager::SwitchSalary() {
    // A lock that pushed this change's countdown past it makes the change
    // wait for that countdown too, so that the countdown always comes first.
    if (SoundLocked() || IsInvoking("ShowCountdownText")) {
        engine().Log("Else initiated");
        Invoke("SwitchSalary", static_cast<float>(SoundLockLeft()), [this] { SwitchSalary(); });
        return;
    }
    economy.SwitchStart(engine().Random());
}

void EconManager::OnStartChanged(const StartChanged& e) {
    engine().Log("Fluctuated salary: " + std::to_string(e.unclamped));
    engine().Log("Adjusted salary: " + std::to_string(e.value));
    WriteSalary(std::to_string(e.value));
    // The difference is taken from the value in force, not the unclamped one, so the label agrees
    // with the START value beside it.
    ShowSalaryChange(e.value - e.before);
    PlayCue(&AudioManager::cashRegister);
    engine().Log("Next salary change in: " + GapText(e.nextGap));
    if (gameInPlay) {
        Invoke("SwitchSalary", e.nextGap, [this] { SwitchSalary(); });
        // Ten seconds ahead of the change: a gap of 120 s starts the countdown at 110 s. Both
        // calls are set together, so neither runs on without the other.
        Invoke("ShowCountdownText", e.nextGap - 10, [this] { ShowCountdownText(); });
    }
    NoteInHistory(engine(), HistoryEvent::Kind::Start, e.value, e.before);
}

void EconManager::ShowCountdownText() {
    if (SoundLocked()) {
        Invoke("ShowCountdownText", static_cast<float>(SoundLockLeft()), [this] { ShowCountdownText(); });
        return;
    }
    economy.StartCountdown(engine().Time());
    // The first tick comes after one second, since the badge already shows the starting number.
    InvokeRepeating("Countdown", 1, 1, [this] { Countdown(); });
}

void EconManager::Countdown() {
    // Tick's result decides whether the repeating call goes on; without the cancel it would tick
    // until something else stopped it.
    if (!economy.Tick()) CancelInvoke("Countdown");
}

void EconManager::OnCountdownTicked(const CountdownTicked& e) {
    if (salaryCountdownText) salaryCountdownText->Set(std::to_string(e.second));
    if (salaryCountdownRound) {
        // Hidden and shown again so that its appearing animation replays.
        salaryCountdownRound->SetActive(false);
        salaryCountdownRound->SetActive(true);
    }
    PlayCue(&AudioManager::countdownSalary);
}

void EconManager::LockSound(float seconds) { economy.LockSound(engine().Time(), seconds); }

bool EconManager::SoundLocked() const { return economy.SoundLocked(engine().Time()); }

double EconManager::SoundLockLeft() const { return economy.SoundLockLeft(engine().Time()); }

void EconManager::PauseClocks() {
    // Two kinds of time have to stop together: the delays of the scheduled calls, and what economy
    // measures against the engine's time, such as the sound lock.
    HoldInvokes();
    economy.Pause(engine().Time());
}

void EconManager::ResumeClocks() {
    ReleaseInvokes();
    economy.Resume(engine().Time());
}
void EconManager::ScheduleClocks() {
    // The countdown goes first: a delay that counts as zero (a loaded START gap
    // under 10 s) starts it before anything else due at once.
    Invoke("ShowCountdownText", salaryChangeGap - 10, [this] { ShowCountdownText(); });
    // Both gaps count from the same moment, so the order of these calls matters only for steps
    // that fall due together.
    Invoke("SwitchCondition", condChangeGap, [this] { SwitchCondition(); });
    Invoke("SwitchSalary", salaryChangeGap, [this] { SwitchSalary(); });
}

// The countdown's badge over a still START value.
void EconManager::ShowBadge() {
    if (startValueAnim) {
        // Disabling alone would leave the value in whatever pose the idle animation had reached,
        // so it is also put back to the first one.
        startValueAnim->SetEnabled(false);
        startValueAnim->ResetToFirstPose();
    }
    if (salaryCountdownRound) salaryCountdownRound->SetActive(true);
    if (underBadge) underBadge->SetActive(false);
}

void EconManager::EndCountdown() {
    // Stops the ticks before economy is told, so none can follow the end. The badge is put away in
    // OnCountdownEnded.
    CancelInvoke("Countdown");
    economy.EndCountdown();
}

void EconManager::OnCountdownEnded() {
    // Made ready for the next countdown: ShowBadge does not write the number, so the badge opens
    // on what is left here.
    if (salaryCountdownText) salaryCountdownText->Set("10");
    if (salaryCountdownRound) salaryCountdownRound->SetActive(false);
    if (underBadge) underBadge->SetActive(true);
    if (startValueAnim) startValueAnim->SetEnabled(true);
}

void EconManager::ShowConditionInForce() {
    // The index is checked again before it reads the table of seven conditions; one that does not
    // fit shows entry 0, the stable economy.
    const int cond = Economy::ConditionFits(currentCondition) ? currentCondition : 0;
    if (conditionFace) conditionFace->SetPicture("face_" + std::to_string(cond));
    if (conditionName)
        SetBilingualText(conditionName->element, conditions[cond].conditionNameEng, conditions[cond].conditionNameBM);
}

void EconManager::WriteSalary(const std::string& text) {
    if (salaryValue) salaryValue->Set(text);
}

void EconManager::ShowSalaryChange(int by) {
    kt::Text* label = salaryChange.get();
    // An unchanged START value leaves the label as it is, so no "+0" appears.
    if (!label || by == 0) return;
    // More to collect is good news for the players.
    label->Set((by > 0 ? "\u25B2 +" : "\u25BC \u2212") + std::to_string(by > 0 ? by : -by));
    label->SetColor(by > 0 ? kt::Color32(120, 232, 132) : kt::Color32(255, 120, 120));
    // Switched off and on so that the label's animation starts afresh, even if the last change is
    // still showing.
    label->element->SetActive(false);
    label->element->SetActive(true);
}

// Takes a pointer to a member so that callers can name a cue without testing audioManager first. A
// missing manager or sound means silence, and the change goes on.
void EconManager::PlayCue(kt::SoundSource* AudioManager::*cue) {
    if (audioManager && audioManager->*cue) (audioManager->*cue)->Play();
}
