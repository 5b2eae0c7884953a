#pragma once
// The game's economy: the condition in force and the one before it, the START
// value, the START countdown and its second, the gaps drawn for the next
// changes, and the sound lock that keeps one announcement from sounding over
// another, with their clocks as deadlines. It reads no clock: the caller gives
// "now" (the app's seconds) and the random source, runs what fell due with
// AdvanceTo, asks NextDeadline when to come back, and hears every change as
// an event.
//
//   Economy economy;
//   kt::Connection shown = economy.startChanged.Connect([](const StartChanged& e) { Show(e.value); });
//   economy.gameInPlay = true;
//   economy.Start(now, random);           // the countdown, then the condition and START, each on its clock
//   economy.AdvanceTo(later, random);     // runs what fell due, in due order
//   double next = economy.NextDeadline();  // when to call AdvanceTo again (negative: nothing pending)
//
// Steps. A condition change takes the lock for 12 s and draws the condition,
// then its next gap; a START change draws the direction, the steps of 100 and
// its next gap, and with the game in play puts the next change after that gap
// and its countdown 10 s before it; a countdown takes the lock for 10 s and
// ticks once a second from its ten. A step that falls due under the lock
// waits for the lock's end; a START change also waits for its countdown
// (pushed past it by a lock) to come first. Steps due together run in due
// order, equal times in the order they were set; a step set while AdvanceTo
// runs waits for the next AdvanceTo, and a tick late by several seconds runs
// once for each.
//
// The lock is a deadline: held from the take for its seconds, a new take
// replacing what was left. Paused, nothing falls due and the lock and every
// step keep their times left; what is set while paused keeps its whole delay.
#include <string>
#include <utility>
#include <vector>

#include "../base/RandomSource.h"
#include "../base/Signal.h"
#include "Deadline.h"
#include "GameRecord.h"

struct ConditionChanged {
    int condition;
    int previous;
    float nextGap;  // until the change after it
};

struct StartChanged {
    int before;
    int unclamped;  // before the bounds: what the draw made of it
    int value;
    float nextGap;
};

struct CountdownStarted {};

struct CountdownTicked {
    int second;  // what is left to count, 9 down to 1
};

struct CountdownEnded {};

// A START change that fell due under the lock or before its countdown.
struct StartDeferred {};

enum class EconomyStep { Countdown, Condition, Start, Tick };

class Economy {
public:
    static constexpr int conditionCount = 7;
    static constexpr int noCondition = 7;  // the previous condition before the first change
    static constexpr int condChangeGapMin = 60;
    static constexpr int condChangeGapMax = 180;
    static constexpr int salaryChangeGapMin = 120;
    static constexpr int salaryChangeGapMax = 300;
    static constexpr int salaryChangeAmountMin = 1;
    static constexpr int salaryChangeAmountMax = 5;
    static constexpr int salaryMin = 1000;
    static constexpr int salaryMax = 2000;
    static constexpr int startAtFirst = 1400;
    static constexpr int countdownSeconds = 10;
    static constexpr double conditionLock = 12;
    static constexpr double countdownLock = 10;

    // Whether each change sets the next.
    bool gameInPlay = false;
    int currentCondition = 0;
    int previousCondition = noCondition;
    int countDown = countdownSeconds;
    int startValue = startAtFirst;
    float salaryChangeGap = 0;
    float condChangeGap = 0;

    kt::Signal<ConditionChanged> conditionChanged;
    kt::Signal<StartChanged> startChanged;
    kt::Signal<CountdownStarted> countdownStarted;
    kt::Signal<CountdownTicked> countdownTicked;
    kt::Signal<CountdownEnded> countdownEnded;
    kt::Signal<StartDeferred> startDeferred;

    // Draws the gaps to the first changes (the condition's, then START's) and
    // sets the countdown, the condition change and the START change.
    void Start(double now, kt::RandomSource& random);
    // The clocks from a kept START value and gaps (the condition as given),
    // the countdown before anything else due at once.
    void Load(double now, int condition, int start, float conditionGap, float startGap);
    // Nothing pending any more, START and the condition as at the first start;
    // a countdown under way ends.
    void Stop();
    // Every step dropped; a countdown under way ends.
    void Cancel();

    // The steps themselves, for when they fall due or are asked for at once.
    void SwitchCondition(double now, kt::RandomSource& random);
    void SwitchStart(double now, kt::RandomSource& random);
    void ShowCountdown(double now);
    void Tick(double now);
    void EndCountdown();

    void AdvanceTo(double now, kt::RandomSource& random);
    double NextDeadline() const;
    bool Pending(EconomyStep step) const;
    bool AnyPending() const { return !steps_.empty(); }
    // Seconds until the step is next due (0 when overdue), negative when it is not pending.
    double TimeTo(EconomyStep step, double now) const;
    // Every pending step with its seconds to go, soonest first.
    std::vector<std::pair<EconomyStep, double>> PendingSteps(double now) const;

    void LockSound(double now, double seconds);
    bool SoundLocked(double now) const;
    double SoundLockLeft(double now) const;  // 0 once free
    void Pause(double now);
    void Resume(double now);
    bool Paused() const { return paused_; }

    // A kept START value and gaps that the clocks can run from; a kept
    // condition that names one of the table's.
    static bool SavedClocksFit(int start, float conditionGap, float startGap);
    static bool ConditionFits(int condition) { return condition >= 0 && condition < conditionCount; }

    // The economy as times left, for a game kept while the app is closed,
    // and put back from them: each step falls due after its time left, a
    // countdown under way goes on from its second, the lock is held for what
    // was left of it. Restore drops what was pending (a countdown under way ends).
    GameRecord::Economy Capture(double now) const;
    void Restore(const GameRecord::Economy& saved, double now);

private:
    struct Step {
        EconomyStep step;
        double due;
        bool repeats;  // every second, from its first due time
        unsigned long seq;
        bool fresh;    // set while AdvanceTo runs: waits for the next one
    };
    double Clock(double now) const { return paused_ ? pausedAt_ : now; }
    void Set(EconomyStep step, double now, double delay, bool repeats = false);
    void Drop(EconomyStep step);
    void SetClocks(double now);

    std::vector<Step> steps_;  // in the order they were set
    unsigned long nextSeq_ = 1;
    bool advancing_ = false;
    double lockUntil_ = 0;
    bool paused_ = false;
    double pausedAt_ = 0;
};
