/*
 * Runs the economy's timed announcements from one list of pending steps, each with a due time on
 * the caller's clock. Set adds a step; AdvanceTo picks the earliest one due and calls its method,
 * which emits an event and often sets a follower. The sound lock ties them together: a condition
 * change and a countdown take it, and a condition, START or countdown step that finds it held sets
 * itself again for the lock's end. While paused, Clock stands still, and Resume then moves the
 * lock and the due times on by the length of the pause.
 */
#include "Economy.h"

#include <algorithm>
#include <cmath>

// The order of the draws matters: with a random source that repeats its sequence, swapping them
// would swap the two gaps. Nothing pending is dropped here, so a restart needs Cancel or Stop
// first.
void Economy::Start(double now, kt::RandomSource& random) {
    condChangeGap = static_cast<float>(random.Range(condChangeGapMin, condChangeGapMax));
    salaryChangeGap = static_cast<float>(random.Range(salaryChangeGapMin, salaryChangeGapMax));
    SetClocks(now);
}

void Economy::Load(double now, int condition, int start, float conditionGap, float startGap) {
    Cancel();
    currentCondition = condition;
    previousCondition = noCondition;
    startValue = start;
    condChangeGap = conditionGap;
    salaryChangeGap = startGap;
    SetClocks(now);
}

void Economy::Stop() {
    currentCondition = 0;
    previousCondition = noCondition;
    startValue = startAtFirst;
    Cancel();
}

void Economy::Cancel() {
    // Asked before the list is cleared, since a pending Tick is the only mark of a countdown under
    // way. Listeners thus hear countdownEnded only for a countdown that was running.
    const bool counting = Pending(EconomyStep::Tick);
    steps_.clear();
    if (counting) EndCountdown();
}

void Economy::SwitchCondition(double now, kt::RandomSource& random) {
    if (SoundLocked(now)) {
        // Returns before any draw, so waiting for the lock uses up no random numbers and leaves
        // the condition and its gap as they were.
        Set(EconomyStep::Condition, now, SoundLockLeft(now));
        return;
    }
    LockSound(now, conditionLock);
    previousCondition = currentCondition;
    currentCondition = random.Range(0, conditionCount);
    condChangeGap = static_cast<float>(random.Range(condChangeGapMin, condChangeGapMax));
    if (gameInPlay) Set(EconomyStep::Condition, now, condChangeGap);
    conditionChanged.Emit({currentCondition, previousCondition, condChangeGap});
}

void Economy::SwitchStart(double now, kt::RandomSource& random) {
    // A lock that pushed this change's countdown past it makes the change
    // wait for that countdown too, so that the countdown always comes first.
    if (SoundLocked(now) || Pending(EconomyStep::Countdown)) {
        startDeferred.Emit({});
        // With the lock free and only the countdown pending, the delay is 0; the fresh mark then
        // holds the step over to the next AdvanceTo instead of looping in this one.
        Set(EconomyStep::Start, now, SoundLockLeft(now));
        return;
    }
    const int before = startValue;
    const int direction = random.Range(0, 2);
    const int steps = random.Range(salaryChangeAmountMin, salaryChangeAmountMax + 1);
    // From 1900, a rise of 3 steps makes 2200 here and 2000 after the bounds. The event carries
    // both, so a listener can tell a change that was cut short.
    const int unclamped = before + (direction == 1 ? 1 : -1) * steps * 100;
    startValue = unclamped < salaryMin ? salaryMin : unclamped > salaryMax ? salaryMax : unclamped;
    salaryChangeGap = static_cast<float>(random.Range(salaryChangeGapMin, salaryChangeGapMax));
    if (gameInPlay) {
        Set(EconomyStep::Start, now, salaryChangeGap);
        // A gap of 120 s puts the countdown at 110 s. Its own 10 s lock then runs out just as the
        // change falls due.
        Set(EconomyStep::Countdown, now, salaryChangeGap - 10);
    }
    startChanged.Emit({before, unclamped, startValue, salaryChangeGap});
}

void Economy::ShowCountdown(double now) {
    if (SoundLocked(now)) {
        Set(EconomyStep::Countdown, now, SoundLockLeft(now));
        return;
    }
    LockSound(now, countdownLock);
    countdownStarted.Emit({});
    Set(EconomyStep::Tick, now, 1, true);
}

// From 10, nine ticks announce 9 down to 1, and the tenth reaches 0 and ends the countdown without
// a countdownTicked.
void Economy::Tick(double) {
    --countDown;
    if (countDown > 0) {
        countdownTicked.Emit({countDown});
        return;
    }
    EndCountdown();
}

void Economy::EndCountdown() {
    // A repeating step stays in the list after it runs, so the ticking stops only by being dropped
    // here.
    Drop(EconomyStep::Tick);
    countDown = countdownSeconds;
    countdownEnded.Emit({});
}

// The methods called get `now`, not the step's due time, so a change run 2 s late also sets its
// next one 2 s later. Ticks differ, as their due times advance by themselves.
void Economy::AdvanceTo(double now, kt::RandomSource& random) {
    if (paused_) return;
    advancing_ = true;
    const double limit = now + kDeadlineTolerance;
    // The search starts afresh after each step, because the method just run may have added or
    // erased steps, and an index kept from before could point to another one.
    for (;;) {
        size_t best = steps_.size();
        for (size_t i = 0; i < steps_.size(); ++i) {
            const Step& s = steps_[i];
            if (s.fresh || s.due > limit) continue;
            if (best == steps_.size() || s.due < steps_[best].due ||
                (s.due == steps_[best].due && s.seq < steps_[best].seq))
                best = i;
        }
        if (best == steps_.size()) break;
        const EconomyStep step = steps_[best].step;
        if (steps_[best].repeats) {
            // Counted from the old due time, not from `now`, so no tick is lost: due at 5 with
            // `now` at 8.2, it runs for 5, 6, 7 and 8.
            steps_[best].due += 1;
            steps_[best].seq = nextSeq_++;
        } else {
            // Taken out before its method runs, so that Pending tells only of other entries and
            // the method can set the step anew.
            steps_.erase(steps_.begin() + static_cast<long>(best));
        }
        switch (step) {
            case EconomyStep::Countdown: ShowCountdown(now); break;
            case EconomyStep::Condition: SwitchCondition(now, random); break;
            case EconomyStep::Start: SwitchStart(now, random); break;
            case EconomyStep::Tick: Tick(now); break;
        }
    }
    for (Step& s : steps_) s.fresh = false;
    advancing_ = false;
}

double Economy::NextDeadline() const {
    if (paused_) return -1;
    double next = -1;
    for (const Step& s : steps_)
        if (next < 0 || s.due < next) next = s.due;
    return next;
}

bool Economy::Pending(EconomyStep step) const {
    return std::any_of(steps_.begin(), steps_.end(), [step](const Step& s) { return s.step == step; });
}

double Economy::TimeTo(EconomyStep step, double now) const {
    double due = -1;
    for (const Step& s : steps_)
        if (s.step == step && (due < 0 || s.due < due)) due = s.due;
    if (due < 0) return -1;
    const double clock = Clock(now);
    return due > clock ? due - clock : 0;
}

std::vector<std::pair<EconomyStep, double>> Economy::PendingSteps(double now) const {
    std::vector<std::pair<EconomyStep, double>> out;
    for (const Step& s : steps_) out.push_back({s.step, s.due});
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    const double clock = Clock(now);
    for (auto& step : out) step.second = step.second > clock ? step.second - clock : 0;
    return out;
}

void Economy::LockSound(double now, double seconds) { lockUntil_ = Clock(now) + seconds; }

// The tolerance matches AdvanceTo's. A step set for the lock's end may run up to 0.0001 s early,
// and without the allowance it would find the lock still held and be put off again.
bool Economy::SoundLocked(double now) const { return lockUntil_ - Clock(now) > kDeadlineTolerance; }

double Economy::SoundLockLeft(double now) const { return SoundLocked(now) ? lockUntil_ - Clock(now) : 0; }

void Economy::Pause(double now) {
    // A second Pause must not move pausedAt_, or the time between the two calls would count as
    // having passed.
    if (paused_) return;
    paused_ = true;
    pausedAt_ = now;
}

void Economy::Resume(double now) {
    if (!paused_) return;
    // Paused at 100 and resumed at 130, a step due at 110 moves to 140 and still has its 10 s
    // left.
    const double shift = now - pausedAt_;
    paused_ = false;
    lockUntil_ += shift;
    // New order numbers in the steps' own order.
    std::vector<Step*> order;
    for (Step& s : steps_) order.push_back(&s);
    std::stable_sort(order.begin(), order.end(), [](const Step* a, const Step* b) {
        return a->due != b->due ? a->due < b->due : a->seq < b->seq;
    });
    for (Step* s : order) {
        s->due += shift;
        // Adding the shift can round two close due times to the same value; numbers given in due
        // order keep the earlier step first even then.
        s->seq = nextSeq_++;
    }
}

bool Economy::SavedClocksFit(int start, float conditionGap, float startGap) {
    // A kept gap becomes a delay and a line of text.
    auto gapFits = [](float gap) { return std::isfinite(gap) && gap >= 0 && gap <= 24 * 3600; };
    return start >= salaryMin && start <= salaryMax && start % 100 == 0 && gapFits(conditionGap) &&
           gapFits(startGap);
}

GameRecord::Economy Economy::Capture(double now) const {
    GameRecord::Economy e;
    e.startValue = startValue;
    e.currentCondition = currentCondition;
    e.previousCondition = previousCondition;
    e.countDown = countDown;
    e.salaryChangeGap = salaryChangeGap;
    e.condChangeGap = condChangeGap;
    // TimeTo gives 0 for an overdue step and -1 for one not pending. Restore relies on that
    // difference: it sets a step for 0 and skips it for a negative value.
    e.conditionLeft = TimeTo(EconomyStep::Condition, now);
    e.salaryLeft = TimeTo(EconomyStep::Start, now);
    e.countdownLeft = TimeTo(EconomyStep::Countdown, now);
    e.tickLeft = TimeTo(EconomyStep::Tick, now);
    e.lockLeft = SoundLockLeft(now);
    return e;
}

void Economy::Restore(const GameRecord::Economy& saved, double now) {
    Cancel();
    startValue = saved.startValue;
    currentCondition = saved.currentCondition;
    previousCondition = saved.previousCondition;
    salaryChangeGap = saved.salaryChangeGap;
    condChangeGap = saved.condChangeGap;
    if (saved.lockLeft > 0) LockSound(now, saved.lockLeft);
    // In the order the clocks are first set, so steps due together run as they would have.
    if (saved.countdownLeft >= 0) Set(EconomyStep::Countdown, now, saved.countdownLeft);
    // The kept second counts only with a tick pending, and is put back after Cancel, which may
    // have reset it to ten.
    if (saved.tickLeft >= 0) {
        countDown = saved.countDown;
        Set(EconomyStep::Tick, now, saved.tickLeft, true);
    }
    if (saved.conditionLeft >= 0) Set(EconomyStep::Condition, now, saved.conditionLeft);
    if (saved.salaryLeft >= 0) Set(EconomyStep::Start, now, saved.salaryLeft);
}

void Economy::Set(EconomyStep step, double now, double delay, bool repeats) {
    // Written as a negation because every comparison with NaN is false. A NaN due time would pass
    // AdvanceTo's limit test and upset the order.
    if (!(delay > 0)) delay = 0;  // NaN too
    steps_.push_back({step, Clock(now) + delay, repeats, nextSeq_++, advancing_});
}

void Economy::Drop(EconomyStep step) {
    steps_.erase(std::remove_if(steps_.begin(), steps_.end(), [step](const Step& s) { return s.step == step; }),
                 steps_.end());
}

void Economy::SetClocks(double now) {
    // The countdown goes first: a delay that counts as zero (a kept START gap
    // under 10 s) starts it before anything else due at once.
    Set(EconomyStep::Countdown, now, salaryChangeGap - 10);
    Set(EconomyStep::Condition, now, condChangeGap);
    Set(EconomyStep::Start, now, salaryChangeGap);
}
