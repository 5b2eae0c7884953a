#pragma once
// When the X cards come, and the card on show, on the app's time in seconds.
// The first card is due 300 s and a gap after Begin(); each closed card
// starts the next gap (180..300 s, or 120..240 s with five or six players);
// a restart after an overlay draws the short gap (90..180 s) once. A card
// due while the news plays waits 10 s at a time. A raised card is large for
// a second, then small until it is opened, then open until it is closed.
//
//   XCardScheduler clock(random);
//   clock.SetPlayers(4);
//   clock.Begin(now);
//   ...                                   // one timed call to NextDeadline()
//   XCardScheduler::Screen screen{newsPlaying, cardOnScreen, restarted};
//   clock.AdvanceTo(now, screen);         // runs what fell due, in due order
//
// The clock never reads a clock of its own: every operation takes `now`.
// Paused, nothing falls due and the times left stand still; a gap started
// while paused keeps its whole length. Draws use the random source in the
// order the game has always drawn: one real per gap, one integer per draw.
#include <limits>
#include <vector>

#include "../base/RandomSource.h"
#include "../base/Signal.h"
#include "Deadline.h"
#include "GameRecord.h"
#include "XCardDeck.h"

class XCardScheduler {
public:
    // What falls due next: the end of the first wait, a card, the shrink of
    // a raised card, the first card's explanation.
    enum class Step { None, FirstWait, Card, Shrink, Reminder };
    enum class Card { None, Popped, Small, Open };

    // What on the screen has a say when a card falls due. `restart` is the
    // short gap asked for by an overlay; the clock clears it when it uses it.
    struct Screen {
        bool newsPlaying = false;
        bool cardOnScreen = false;  // a card view is there, closing ones included
        bool restart = false;
    };

    static constexpr float kFirstWait = 300;
    static constexpr float kRestartGapMin = 90;
    static constexpr float kRestartGapMax = 180;
    static constexpr double kRetryWhileNews = 10;
    static constexpr double kShrinkAfter = 1;
    static constexpr double kReminderAfter = 1.2;
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    // Events, in the order they happen within one operation.
    struct CountdownStarted { float gap; bool restart; };
    struct CardDue {};  // a card fell due, whether raised or held back by the news
    struct CardDrawn { int index; };
    struct CardShrunk {};
    struct ReminderDue {};
    struct CardOpened { bool large; };  // large: opened as it popped up, where it stands
    struct CardClosed {};
    struct CardResumed { int index; bool open; };  // a kept game's card, back without a draw
    struct ClockStopped { bool pending; };         // pending: a card or the first wait was to come
    struct PauseChanged { bool paused; };

    kt::Signal<CountdownStarted> countdownStarted;
    kt::Signal<CardDue> cardDue;
    kt::Signal<CardDrawn> cardDrawn;
    kt::Signal<CardShrunk> cardShrunk;
    kt::Signal<ReminderDue> reminderDue;
    kt::Signal<CardOpened> cardOpened;
    kt::Signal<CardClosed> cardClosed;
    kt::Signal<CardResumed> cardResumed;
    kt::Signal<ClockStopped> clockStopped;
    kt::Signal<PauseChanged> pauseChanged;

    explicit XCardScheduler(kt::RandomSource& random) : random(random) {}

    // The ordinary gap for a player count (0 when none was chosen).
    void SetPlayers(int players);
    // The first wait: 300 s, after which the first gap is drawn.
    void Begin(double now);
    // Draws a gap (the short one when `restart`) and makes the next card due
    // after it, replacing whatever card or first wait was to come.
    void StartCountdown(double now, bool restart);
    // Raises a card now unless one is there, or puts it off 10 s while the news plays.
    void Activate(double now, Screen& screen);
    // Runs every step due by `now` (within kDeadlineTolerance), in due order.
    void AdvanceTo(double now, Screen& screen);
    // The raised card turns small.
    void Shrink(double now);
    // The explanation is due 1.2 s from now.
    void ExplainAfter(double now);
    // Opens the card on show; false when there is none.
    bool Open(double now);
    // Closes the card on show and starts the next gap; false when there is none.
    bool Close(double now, bool restart);
    // Drops everything pending (the card on show stays and keeps working);
    // StopClock also remembers that a clock was running, for whoever restarts it.
    void StopClock();
    void CancelAll();
    // The card on show is gone for good (the game ended).
    void Discard();
    void Pause(double now);
    void Unpause(double now);

    // The kept game's fields: the gap last drawn, the memory, the card on
    // show or the time left to the next step of the clock.
    GameRecord::XCards Capture(double now) const;
    // Puts them back; a card on show comes back (CardResumed) with no draw.
    void Restore(const GameRecord::XCards& saved, double now);

    Step NextStep() const;
    // The app's time of NextStep(); kNever when nothing is pending or while paused.
    double NextDeadline() const;
    // Seconds until NextStep(), standing still while paused; negative when none.
    double TimeLeft(double now) const;

    Card Shown() const { return card; }
    bool Active() const { return card != Card::None; }
    bool Maximized() const { return card == Card::Popped || card == Card::Open; }
    bool ShrinkPending() const { return shrinkDue >= 0; }
    float Gap() const { return xCardGap; }
    float MinGap() const { return minGap; }
    float MaxGap() const { return maxGap; }
    bool WasStopped() const { return stopped; }
    bool Paused() const { return paused; }
    const XCardDeck& Deck() const { return deck; }
    XCardDeck& Deck() { return deck; }
    kt::RandomSource& Random() { return random; }

private:
    // The time new deadlines count from: now, or the moment of the pause.
    double Base(double now) const { return paused ? pausedAt : now; }
    double Due(Step step) const;

    kt::RandomSource& random;
    XCardDeck deck;
    float minGap = 180;
    float maxGap = 300;
    float xCardGap = 0;
    Card card = Card::None;
    bool stopped = false;
    bool paused = false;
    double pausedAt = 0;
    Step clockStep = Step::None;  // FirstWait or Card while clockDue holds
    double clockDue = -1;         // negative: not pending
    double shrinkDue = -1;
    double explainDue = -1;
};
