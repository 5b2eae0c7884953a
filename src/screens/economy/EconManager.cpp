/*
 * Drives the Economy from the engine's clock and turns its signals into what the screen shows. An
 * operation passes in the current time, and the random source where a step draws, then calls
 * Schedule, since the next deadline may have moved. Schedule keeps a single timed call, Advance
 * runs the Economy up to the present and schedules again, and so the clocks keep going. The
 * handlers connected in the constructor do the display work, except after a load, resume or stop,
 * where the labels are written directly.
 */
#include "EconManager.h"

#include <cmath>
#include <string>

#include "../../engine/Animator.h"
#include "../../engine/Engine.h"
#include "../../base/FloatFormat.h"
#include "../../engine/SoundSource.h"
#include "../prefs/PrefsManager.h"
#include "../kit/AudioManager.h"
#include "../kit/Bilingual.h"

namespace {

// "2m 37s" for 157 s; the seconds keep their fraction ("0m 9.7s").
std::string GapText(float gap) {
    const int minutes = static_cast<int>(gap / 60);
    return std::to_string(minutes) + "m " + kt::ShortestFloat(std::fmod(gap, 60.0f)) + "s";
}

// The steps under the names of the operations they run.
constexpr std::pair<EconomyStep, const char*> kStepNames[] = {
    {EconomyStep::Countdown, "ShowCountdownText"},
    {EconomyStep::Condition, "SwitchCondition"},
    {EconomyStep::Start, "SwitchSalary"},
    {EconomyStep::Tick, "Countdown"},
};

// A step missing from the table gives an empty name, so a new EconomyStep needs a row in
// kStepNames to be reported.
const char* StepName(EconomyStep step) {
    for (const auto& [s, name] : kStepNames)
        if (s == step) return name;
    return "";
}

// On an unknown name, step is left as it was, which for the callers here means uninitialized: they
// may read it only after a true result.
bool StepNamed(const std::string& name, EconomyStep& step) {
    for (const auto& [s, n] : kStepNames)
        if (name == n) {
            step = s;
            return true;
        }
    return false;
}

}  // namespace

// The handlers are connected before Awake has filled audioManager; PlayCue checks for null, and
// the handlers check their display references before use.
EconManager::EconManager() {
    conditionHeard = economy.conditionChanged.Connect([this](const ConditionChanged& e) { OnConditionChanged(e); });
    startHeard = economy.startChanged.Connect([this](const StartChanged& e) { OnStartChanged(e); });
    startDeferredHeard = economy.startDeferred.Connect([this](const StartDeferred&) { engine().Log("Else initiated"); });
    countdownStartHeard = economy.countdownStarted.Connect([this](const CountdownStarted&) {
        ShowBadge();
        PlayCue(&AudioManager::countdownSalary);
    });
    tickHeard = economy.countdownTicked.Connect([this](const CountdownTicked& e) { OnCountdownTicked(e); });
    countdownEndHeard = economy.countdownEnded.Connect([this](const CountdownEnded&) { OnCountdownEnded(); });
}

void EconManager::Awake() {
    engine().Fill(audioManager, prefsManager);
    // Puts a face and a name on the screen before the first condition change.
    ShowConditionInForce();
}

void EconManager::StartCountDown() {
    WriteSalary(std::to_string(startValue));
    economy.Start(engine().Time(), engine().Random());
    // The gaps are references into economy, so logging them after Start reports the values it left
    // there.
    engine().Log("Invoked SwitchCondition with gap: " + GapText(condChangeGap));
    engine().Log("Invoked SwitchSalary with gap: " + GapText(salaryChangeGap));
    Schedule();
}

void EconManager::StopCountdown() {
    WriteSalary("1400");
    // The badge's own active flag stands for a countdown under way. It is ended before Stop, so
    // that the badge and the START animation can go back to their resting state.
    if (salaryCountdownRound && salaryCountdownRound->ActiveSelf()) economy.EndCountdown();
    economy.Stop();
    ShowConditionInForce();
    // With no deadline left, Schedule only removes the timed call.
    Schedule();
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
    // Unlike bad clocks, a bad condition does not cost the whole save: it is replaced by 0 and the
    // saved START and gaps are still loaded.
    int condition = prefsManager->savedCondition;
    if (!Economy::ConditionFits(condition)) {
        // The store is outside input; an index past the table would be read by every panel.
        engine().Warn("Something wrong with the saved condition: " + std::to_string(condition));
        condition = 0;
    }
    // A countdown cut short ends: its badge would stay frozen and count on
    // from where it stopped at the next START change.
    economy.Load(engine().Time(), condition, salary, prefsManager->savedConditionCountdown,
                 prefsManager->savedSalaryCountdown);
    ShowConditionInForce();
    WriteSalary(std::to_string(startValue));
    Schedule();
    engine().Log("Invoked SwitchCondition with gap: " + GapText(condChangeGap));
    engine().Log("Invoked SwitchSalary with gap: " + GapText(salaryChangeGap));
    // Cleared only now because Load reads its values from prefsManager. Both ways out of this
    // method clear the save, so it is tried once.
    prefsManager->ClearSavedGame();
}

GameRecord::Economy EconManager::Capture() const { return economy.Capture(engine().Time()); }

void EconManager::Resume(const GameRecord::Economy& saved) {
    economy.Restore(saved, engine().Time());
    ShowConditionInForce();
    WriteSalary(std::to_string(startValue));
    // A countdown caught midway is drawn here: its current second is written first, because
    // ShowBadge does not touch the text.
    if (economy.Pending(EconomyStep::Tick)) {
        if (salaryCountdownText) salaryCountdownText->Set(std::to_string(countDown));
        ShowBadge();
    }
    // A negative time left is not logged as a gap.
    if (saved.conditionLeft >= 0)
        engine().Log("Invoked SwitchCondition with gap: " + GapText(static_cast<float>(saved.conditionLeft)));
    if (saved.salaryLeft >= 0)
        engine().Log("Invoked SwitchSalary with gap: " + GapText(static_cast<float>(saved.salaryLeft)));
    Schedule();
}

// Runs the step at once instead of waiting for its deadline. The Schedule that follows replaces
// the timed call set for the old deadline; the three other named steps work the same way.
void EconManager::SwitchCondition() {
    economy.SwitchCondition(engine().Time(), engine().Random());
    Schedule();
}

void EconManager::OnConditionChanged(const ConditionChanged& e) {
    PlayCue(&AudioManager::conditionChange);
    ShowConditionInForce();
    engine().Log("current condition: " + std::to_string(e.condition));
    engine().Log("Next condition change in: " + GapText(e.nextGap));
}

void EconManager::SwitchSalary() {
    economy.SwitchStart(engine().Time(), engine().Random());
    Schedule();
}

void EconManager::OnStartChanged(const StartChanged& e) {
    engine().Log("Fluctuated salary: " + std::to_string(e.unclamped));
    engine().Log("Adjusted salary: " + std::to_string(e.value));
    WriteSalary(std::to_string(e.value));
    // The change shown is between the old and the adjusted value, not the unclamped one. Going
    // from 1400 to 1500 shows 100, and an adjustment back to the old value shows nothing.
    ShowSalaryChange(e.value - e.before);
    PlayCue(&AudioManager::cashRegister);
    engine().Log("Next salary change in: " + GapText(e.nextGap));
}

void EconManager::ShowCountdownText() {
    economy.ShowCountdown(engine().Time());
    Schedule();
}

void EconManager::Countdown() {
    economy.Tick(engine().Time());
    Schedule();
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
    economy.Pause(engine().Time());
    // The timed call was set for the running clocks, so it has to be set again from the paused
    // Economy; ResumeClocks does the same in reverse.
    Schedule();
}

void EconManager::ResumeClocks() {
    economy.Resume(engine().Time());
    Schedule();
}

// Knows only the names in kStepNames. The engine's own call, "AdvanceEconomy", is not among them
// and gives false.
bool EconManager::IsInvoking(const std::string& name) const {
    EconomyStep step;
    // The order of the operands matters: step has a value only when StepNamed succeeds.
    return StepNamed(name, step) && economy.Pending(step);
}

bool EconManager::IsInvoking() const { return economy.AnyPending(); }

// An unknown name gives -1.
double EconManager::TimeToInvoke(const std::string& name) const {
    EconomyStep step;
    return StepNamed(name, step) ? economy.TimeTo(step, engine().Time()) : -1;
}

std::vector<std::pair<std::string, double>> EconManager::PendingInvokes() const {
    std::vector<std::pair<std::string, double>> out;
    for (const auto& [step, left] : economy.PendingSteps(engine().Time())) out.push_back({StepName(step), left});
    return out;
}

// Cancels the Economy's steps rather than the component's timed calls; Schedule then brings the
// one real call into line.
void EconManager::CancelInvoke() {
    economy.Cancel();
    Schedule();
}

void EconManager::Schedule() {
    // Removing the old call first keeps a single one pending. The qualified name is needed because
    // this class's own CancelInvoke, which takes no name, hides the component's.
    kt::Component::CancelInvoke("AdvanceEconomy");
    const double due = economy.NextDeadline();
    // A negative deadline means that no step is waiting.
    if (due < 0) return;
    // The deadline is a moment on the engine's clock while Invoke takes a delay: due at 130.5 with
    // the time at 128 gives 2.5 s.
    Invoke("AdvanceEconomy", static_cast<float>(due - engine().Time()), [this] { Advance(); });
}

void EconManager::Advance() {
    economy.AdvanceTo(engine().Time(), engine().Random());
    Schedule();
}

// The countdown's badge over a still START value.
void EconManager::ShowBadge() {
    if (startValueAnim) {
        // Disabled and then put back to its first pose, so the value does not freeze halfway
        // through its idle animation.
        startValueAnim->SetEnabled(false);
        startValueAnim->ResetToFirstPose();
    }
    if (salaryCountdownRound) salaryCountdownRound->SetActive(true);
    if (underBadge) underBadge->SetActive(false);
}

void EconManager::OnCountdownEnded() {
    // ShowBadge writes no text, so the label is put back to 10 here, ready for the next countdown.
    if (salaryCountdownText) salaryCountdownText->Set("10");
    if (salaryCountdownRound) salaryCountdownRound->SetActive(false);
    if (underBadge) underBadge->SetActive(true);
    if (startValueAnim) startValueAnim->SetEnabled(true);
}

void EconManager::ShowConditionInForce() {
    // A condition outside the table is shown as 0, so the picture name and the text row stay
    // valid; currentCondition itself is not changed.
    const int cond = Economy::ConditionFits(currentCondition) ? currentCondition : 0;
    if (conditionFace) conditionFace->SetPicture("face_" + std::to_string(cond));
    if (conditionName) ShowText(conditionName->element, TextId::ConditionName, static_cast<size_t>(cond));
}

void EconManager::WriteSalary(const std::string& text) {
    if (salaryValue) salaryValue->Set(text);
}

void EconManager::ShowSalaryChange(int by) {
    kt::Text* label = salaryChange.get();
    // No change leaves the label as it is, without replaying its animation.
    if (!label || by == 0) return;
    // More to collect is good news for the players.
    label->Set((by > 0 ? "\u25B2 +" : "\u25BC \u2212") + std::to_string(by > 0 ? by : -by));
    label->SetColor(by > 0 ? kt::Color32(120, 232, 132) : kt::Color32(255, 120, 120));
    // Switched off and on so that the label's animation starts over when changes follow each
    // other.
    label->element->SetActive(false);
    label->element->SetActive(true);
}

// Takes a pointer to a member, so the sound is looked up only once audioManager is known to be
// set. A missing manager or cue is silent.
void EconManager::PlayCue(kt::SoundSource* AudioManager::*cue) {
    if (audioManager && audioManager->*cue) (audioManager->*cue)->Play();
}
