#pragma once
// The game's economy: the condition in force and the one before it, the START
// value, the second of the START countdown, the gaps drawn for the next
// changes, and the sound lock that keeps one announcement from sounding over
// another. It reads no clock: the caller gives "now" (the app's seconds) and
// the random source, and hears every change as an event.
//
//   Economy economy;
//   kt::Connection shown = economy.startChanged.Connect([](const StartChanged& e) { Show(e.value); });
//   economy.DrawGaps(random);               // the first gaps, condition then START
//   economy.SwitchStart(random);            // START moves by 100 to 500, within its bounds
//   if (!economy.SoundLocked(now)) economy.SwitchCondition(now, random);
//
// The lock is a deadline: held from the take for its seconds, a new take
// replacing what was left. Paused, the lock stands still and keeps its time
// left; a take while paused keeps its whole length for the resume.
#include "../base/RandomSource.h"
#include "../base/Signal.h"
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
    // A deadline this close counts as reached: the caller's timed calls are
    // built from float delays.
    static constexpr double dueTolerance = 1e-4;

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

    // The gaps to the first changes: the condition's, then START's.
    void DrawGaps(kt::RandomSource& random);
    // Takes the lock for the condition's announcement and draws the new
    // condition, then the gap to the next change.
    void SwitchCondition(double now, kt::RandomSource& random);
    // Draws the direction, then the steps of 100, then the gap to the next change.
    void SwitchStart(kt::RandomSource& random);
    // Takes the lock for the countdown, which starts from its ten.
    void StartCountdown(double now);
    // One second of the countdown; at zero the countdown ends. False once it has.
    bool Tick();
    void EndCountdown();
    // The game stopped: START and the condition as at the first start.
    void Reset();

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

    // The state and the lock for a kept game (the caller adds its clocks'
    // times to go), and put back from one: a countdown under way (tickLeft
    // set) goes on from its second, a lock still held is taken again for
    // what was left of it.
    void CaptureInto(GameRecord::Economy& saved, double now) const;
    void RestoreFrom(const GameRecord::Economy& saved, double now);

private:
    double Clock(double now) const { return paused_ ? pausedAt_ : now; }

    double lockUntil_ = 0;
    bool paused_ = false;
    double pausedAt_ = 0;
};
