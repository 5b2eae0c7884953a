#include "TableSnapshot.h"

#include <cmath>

TableSnapshot TableSnapshot::Of(const Economy& economy, const XCardScheduler& cards, int edition, int players,
                                bool ended, double now) {
    TableSnapshot s;
    s.time = now;
    s.edition = edition;
    s.players = players;
    s.condition = economy.currentCondition;
    s.start = economy.startValue;
    // The countdown ends one second after its last tick, countDown - 1 ticks
    // after the next one.
    const double tick = economy.TimeTo(EconomyStep::Tick, now);
    if (tick >= 0) s.countdownLeft = tick + (economy.countDown - 1);
    if (cards.Active() && cards.Deck().Newest() >= 0) {
        s.card = cards.Deck().Newest();
        s.cardOpen = cards.Shown() == XCardScheduler::Card::Open;
    }
    s.paused = economy.Paused();
    s.ended = ended;
    return s;
}

bool TableSnapshot::SameGame(const TableSnapshot& o) const {
    if (edition != o.edition || players != o.players || condition != o.condition || start != o.start ||
        card != o.card || cardOpen != o.cardOpen || paused != o.paused || ended != o.ended)
        return false;
    if ((countdownLeft < 0) != (o.countdownLeft < 0)) return false;
    if (countdownLeft < 0) return true;
    // Paused, the time left stands; running, the moment it ends does.
    return paused ? std::fabs(countdownLeft - o.countdownLeft) < 1e-3
                  : std::fabs(time + countdownLeft - (o.time + o.countdownLeft)) < 1e-3;
}
