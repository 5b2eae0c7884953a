/*
 * Runs the X cards from deadlines on the caller's time, where a negative value means not pending.
 * The first wait and the next card share clockDue, and clockStep says which of them it is; the
 * shrink and the reminder have deadlines of their own. AdvanceTo takes the earliest one due,
 * clears it and runs its step, which may set another. A card raised there leaves the card clock
 * empty until Close starts the next gap.
 */
#include "XCardScheduler.h"

void XCardScheduler::SetPlayers(int players) {
    if (players < 5) {
        minGap = 180;
        maxGap = 300;
    } else {
        minGap = 120;
        maxGap = 240;
    }
}

void XCardScheduler::Begin(double now) {
    xCardGap = kFirstWait;
    clockStep = Step::FirstWait;
    clockDue = Base(now) + kFirstWait;
}

void XCardScheduler::StartCountdown(double now, bool restart) {
    stopped = false;
    const float gap = restart ? random.Range(kRestartGapMin, kRestartGapMax) : random.Range(minGap, maxGap);
    xCardGap = gap;
    clockStep = Step::Card;
    clockDue = Base(now) + gap;
    countdownStarted.Emit({gap, restart});
}

void XCardScheduler::Activate(double now, Screen& screen) {
    // The card on show (or closing) has started, or will start, the next gap.
    if (screen.cardOnScreen || card != Card::None) return;
    cardDue.Emit({});
    if (screen.newsPlaying) {
        clockStep = Step::Card;
        clockDue = Base(now) + kRetryWhileNews;
        return;
    }
    card = Card::Popped;
    shrinkDue = Base(now) + kShrinkAfter;
    cardDrawn.Emit({deck.Draw(random)});
}

void XCardScheduler::AdvanceTo(double now, Screen& screen) {
    for (;;) {
        const Step step = NextStep();
        // Steps count from `now`, not from the missed deadline, so a late call does not run
        // through a chain of gaps: a first wait due at 300 but run at 1000 with a gap of 200 makes
        // the card due at 1200. While paused the deadline is kNever, and this returns at once.
        if (step == Step::None || NextDeadline() > now + kDeadlineTolerance) return;
        switch (step) {
            case Step::FirstWait:
                clockDue = -1;
                StartCountdown(now, screen.restart);
                screen.restart = false;
                break;
            case Step::Card:
                // Cleared first, because Activate sets no new deadline when a card is already up;
                // the old one would then be due again on each turn of this endless loop.
                clockDue = -1;
                Activate(now, screen);
                break;
            case Step::Shrink:
                shrinkDue = -1;
                Shrink(now);
                break;
            case Step::Reminder:
                explainDue = -1;
                reminderDue.Emit({});
                break;
            case Step::None: return;
        }
    }
}

void XCardScheduler::Shrink(double) {
    shrinkDue = -1;
    if (card == Card::None) return;
    card = Card::Small;
    cardShrunk.Emit({});
}

void XCardScheduler::ExplainAfter(double now) { explainDue = Base(now) + kReminderAfter; }

bool XCardScheduler::Open(double) {
    if (card == Card::None) return false;
    // Read before the state changes, since Maximized() is true for an open card too.
    const bool large = Maximized();
    shrinkDue = -1;
    card = Card::Open;
    cardOpened.Emit({large});
    return true;
}

bool XCardScheduler::Close(double now, bool restart) {
    if (card == Card::None) return false;
    card = Card::None;
    explainDue = -1;
    StartCountdown(now, restart);
    cardClosed.Emit({});
    return true;
}

void XCardScheduler::StopClock() {
    // Must come before CancelAll, which clears clockDue. A second stop with nothing pending leaves
    // the flag as it is.
    if (clockDue >= 0) stopped = true;
    CancelAll();
}

void XCardScheduler::CancelAll() {
    const bool pending = clockDue >= 0;
    clockDue = shrinkDue = explainDue = -1;
    clockStep = Step::None;
    clockStopped.Emit({pending});
}

void XCardScheduler::Discard() {
    card = Card::None;
    shrinkDue = explainDue = -1;
}

void XCardScheduler::Pause(double now) {
    if (paused) return;
    paused = true;
    pausedAt = now;
    pauseChanged.Emit({true});
}

void XCardScheduler::Unpause(double now) {
    if (!paused) return;
    paused = false;
    const double held = now - pausedAt;
    // Deadlines set during the pause count from pausedAt, so the same shift fits them too. Paused
    // at 400 and resumed at 460, a card due at 500 moves to 560, and a gap of 200 started
    // meanwhile goes from 600 to 660, its full length after the resume.
    for (double* due : {&clockDue, &shrinkDue, &explainDue})
        if (*due >= 0) *due += held;
    pauseChanged.Emit({false});
}

GameRecord::XCards XCardScheduler::Capture(double now) const {
    GameRecord::XCards x;
    x.xCardGap = xCardGap;
    x.recent = deck.Recent();
    // The deck's newest draw is taken as the card on show, as `card` holds only its state and not
    // its index.
    if (card != Card::None && deck.Newest() >= 0) {
        x.shown = deck.Newest();
        // A card in its first second is about to shrink; it comes back small.
        x.opened = card == Card::Open || (card == Card::Popped && shrinkDue < 0);
        return x;
    }
    if (clockDue >= 0) {
        x.clock = clockStep == Step::FirstWait ? GameRecord::XCards::Clock::FirstWait : GameRecord::XCards::Clock::Gap;
        x.left = clockDue - Base(now);
        if (x.left < 0) x.left = 0;
    }
    return x;
}

void XCardScheduler::Restore(const GameRecord::XCards& saved, double now) {
    clockDue = shrinkDue = explainDue = -1;
    clockStep = Step::None;
    xCardGap = saved.xCardGap;
    deck.SetRecent(saved.recent);
    if (saved.shown >= 0) {
        card = saved.opened ? Card::Open : Card::Small;
        cardResumed.Emit({saved.shown, saved.opened});
        return;
    }
    card = Card::None;
    if (saved.clock == GameRecord::XCards::Clock::Stopped) return;
    clockStep = saved.clock == GameRecord::XCards::Clock::FirstWait ? Step::FirstWait : Step::Card;
    clockDue = Base(now) + saved.left;
}

double XCardScheduler::Due(Step step) const {
    switch (step) {
        case Step::FirstWait:
        case Step::Card: return clockStep == step ? clockDue : -1;
        case Step::Shrink: return shrinkDue;
        case Step::Reminder: return explainDue;
        case Step::None: break;
    }
    return -1;
}

XCardScheduler::Step XCardScheduler::NextStep() const {
    Step next = Step::None;
    double soonest = kNever;
    // On a tie the step listed first wins, as only a strictly earlier one replaces it. The pause
    // is left to NextDeadline, so TimeLeft still finds its step while paused.
    for (Step step : {Step::FirstWait, Step::Card, Step::Shrink, Step::Reminder}) {
        const double due = Due(step);
        if (due >= 0 && due < soonest) {
            soonest = due;
            next = step;
        }
    }
    return next;
}

double XCardScheduler::NextDeadline() const {
    const Step step = NextStep();
    return paused || step == Step::None ? kNever : Due(step);
}

double XCardScheduler::TimeLeft(double now) const {
    const Step step = NextStep();
    if (step == Step::None) return -1;
    const double left = Due(step) - Base(now);
    return left < 0 ? 0 : left;
}
