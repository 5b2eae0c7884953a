#pragma once
// How far the host's clock is from this phone's: host = local + Offset().
// Each ping answered gives one sample, the host's time at the middle of the
// round trip; the sample of the shortest round trip among the last few is the
// one least bent by a slow way out or back, and is the one used. Before the
// first answer, a host time heard on its own gives a first guess.
#include <cstddef>
#include <deque>

class ClockOffset {
public:
    static constexpr size_t kSamples = 8;

    // A ping sent at `sent` on this clock, answered with the host's `hostTime`,
    // heard at `received`. False (and nothing kept) for a round trip that
    // cannot be: backwards in time, or not finite.
    bool Add(double sent, double hostTime, double received);
    // A host time heard at `received`, while no round trip is measured yet.
    void Guess(double hostTime, double received);

    bool Known() const { return measured_ || guessed_; }
    bool Measured() const { return measured_; }
    double Offset() const { return offset_; }
    // The round trip of the sample in use (0 for a guess).
    double RoundTrip() const { return roundTrip_; }
    size_t Samples() const { return samples_.size(); }

private:
    struct Sample {
        double roundTrip;
        double offset;
    };
    std::deque<Sample> samples_;  // oldest first
    bool measured_ = false;
    bool guessed_ = false;
    double offset_ = 0;
    double roundTrip_ = 0;
};
