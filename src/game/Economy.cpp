#include "Economy.h"

#include <cmath>

void Economy::DrawGaps(kt::RandomSource& random) {
    condChangeGap = static_cast<float>(random.Range(condChangeGapMin, condChangeGapMax));
    salaryChangeGap = static_cast<float>(random.Range(salaryChangeGapMin, salaryChangeGapMax));
}

void Economy::SwitchCondition(double now, kt::RandomSource& random) {
    LockSound(now, conditionLock);
    previousCondition = currentCondition;
    currentCondition = random.Range(0, conditionCount);
    condChangeGap = static_cast<float>(random.Range(condChangeGapMin, condChangeGapMax));
    conditionChanged.Emit({currentCondition, previousCondition, condChangeGap});
}

void Economy::SwitchStart(kt::RandomSource& random) {
    const int before = startValue;
    const int direction = random.Range(0, 2);
    const int steps = random.Range(salaryChangeAmountMin, salaryChangeAmountMax + 1);
    const int unclamped = before + (direction == 1 ? 1 : -1) * steps * 100;
    startValue = unclamped < salaryMin ? salaryMin : unclamped > salaryMax ? salaryMax : unclamped;
    salaryChangeGap = static_cast<float>(random.Range(salaryChangeGapMin, salaryChangeGapMax));
    startChanged.Emit({before, unclamped, startValue, salaryChangeGap});
}

void Economy::StartCountdown(double now) {
    LockSound(now, countdownLock);
    countdownStarted.Emit({});
}

bool Economy::Tick() {
    --countDown;
    if (countDown > 0) {
        countdownTicked.Emit({countDown});
        return true;
    }
    EndCountdown();
    return false;
}

void Economy::EndCountdown() {
    countDown = countdownSeconds;
    countdownEnded.Emit({});
}

void Economy::Reset() {
    currentCondition = 0;
    previousCondition = noCondition;
    startValue = startAtFirst;
}

void Economy::LockSound(double now, double seconds) { lockUntil_ = Clock(now) + seconds; }

bool Economy::SoundLocked(double now) const { return lockUntil_ - Clock(now) > dueTolerance; }

double Economy::SoundLockLeft(double now) const { return SoundLocked(now) ? lockUntil_ - Clock(now) : 0; }

void Economy::Pause(double now) {
    if (paused_) return;
    paused_ = true;
    pausedAt_ = now;
}

void Economy::Resume(double now) {
    if (!paused_) return;
    lockUntil_ += now - pausedAt_;
    paused_ = false;
}

bool Economy::SavedClocksFit(int start, float conditionGap, float startGap) {
    // A kept gap becomes a delay and a line of text.
    auto gapFits = [](float gap) { return std::isfinite(gap) && gap >= 0 && gap <= 24 * 3600; };
    return start >= salaryMin && start <= salaryMax && start % 100 == 0 && gapFits(conditionGap) &&
           gapFits(startGap);
}

void Economy::CaptureInto(GameRecord::Economy& saved, double now) const {
    saved.startValue = startValue;
    saved.currentCondition = currentCondition;
    saved.previousCondition = previousCondition;
    saved.countDown = countDown;
    saved.salaryChangeGap = salaryChangeGap;
    saved.condChangeGap = condChangeGap;
    saved.lockLeft = SoundLockLeft(now);
}

void Economy::RestoreFrom(const GameRecord::Economy& saved, double now) {
    startValue = saved.startValue;
    currentCondition = saved.currentCondition;
    previousCondition = saved.previousCondition;
    salaryChangeGap = saved.salaryChangeGap;
    condChangeGap = saved.condChangeGap;
    if (saved.lockLeft > 0) LockSound(now, saved.lockLeft);
    if (saved.tickLeft >= 0) countDown = saved.countDown;
}
