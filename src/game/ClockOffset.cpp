/*
 * Estimates how far the host's clock is ahead of the local one, using the kept sample with the
 * shortest round trip.
 */
#include "ClockOffset.h"

#include <cmath>

bool ClockOffset::Add(double sent, double hostTime, double received) {
    const double roundTrip = received - sent;
    if (!std::isfinite(roundTrip) || !std::isfinite(hostTime) || roundTrip < 0) return false;
    // The host's time is set against the midpoint: sent 10, received 12, host 110 gives 110 - 11 =
    // 99.
    samples_.push_back({roundTrip, hostTime - (sent + received) / 2});
    if (samples_.size() > kSamples) samples_.pop_front();
    const Sample* best = &samples_.front();
    for (const Sample& s : samples_)
        if (s.roundTrip < best->roundTrip) best = &s;
    offset_ = best->offset;
    roundTrip_ = best->roundTrip;
    measured_ = true;
    return true;
}

void ClockOffset::Guess(double hostTime, double received) {
    if (measured_ || !std::isfinite(hostTime - received)) return;
    offset_ = hostTime - received;
    guessed_ = true;
}
