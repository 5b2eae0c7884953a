/*
 * Follows the host's game from the messages given to Heard and tells listeners of new states,
 * snapshots and countdown seconds. Heard brings the clock offset up to date first, then the
 * snapshot, the state and last the countdown, whose end is worked out from both offset and
 * snapshot. AdvanceTo does what time alone brings: pings, the fall to HostAway and the next
 * second. Both share ShowCountdown, which emits only when the second differs from the one on show.
 */
#include "TableViewer.h"

#include <cmath>

#include "Deadline.h"
#include "TableMessage.h"

void TableViewer::Open(double now) {
    if (state_ == State::OtherVersion || state_ == State::HostGone) return;
    open_ = true;
    lastHeard_ = now;
    SendMessage(TableMessage::Hello(app_).Write());
    // Due at once, so the AdvanceTo below sends the first ping right after the hello.
    nextPing_ = now;
    AdvanceTo(now);
}

std::string TableViewer::Heard(const std::string& text, double now) {
    TableMessage m;
    std::string warning;
    if (!TableMessage::Read(text, m, warning)) return warning;
    if (state_ == State::OtherVersion || state_ == State::HostGone) return {};
    lastHeard_ = now;
    if (m.protocol != TableMessage::kProtocol) {
        hostProtocol_ = m.protocol;
        hostApp_ = m.app;
        // Cleared before Enter, so a stateChanged listener already finds no snapshot and a
        // countdown of 0.
        hasSnapshot_ = false;
        nextPing_ = -1;
        Enter(State::OtherVersion);
        ShowCountdown(now);
        return {};
    }
    switch (m.kind) {
        case TableMessage::Kind::Hello:
            hostProtocol_ = m.protocol;
            hostApp_ = m.app;
            break;
        case TableMessage::Kind::Snapshot:
            offset_.Guess(m.snapshot.time, now);
            Apply(m.snapshot);
            break;
        case TableMessage::Kind::Heartbeat:
            offset_.Guess(m.time, now);
            hidden_ = m.hidden;
            break;
        case TableMessage::Kind::Pong:
            // Only an answer to a ping of ours: sent before now.
            if (m.sent <= now) offset_.Add(m.sent, m.time, now);
            break;
        case TableMessage::Kind::Ping: break;
        case TableMessage::Kind::Goodbye:
            Lost();
            return {};
    }
    // Without a snapshot the state stays Joining, whatever else is heard. hidden_ lasts from one
    // heartbeat to the next, so a snapshot from a hidden host leads to HostAway, not Live.
    if (hasSnapshot_) Enter(hidden_ ? State::HostAway : State::Live);
    ShowCountdown(now);
    return {};
}

void TableViewer::Lost() {
    if (state_ == State::OtherVersion || state_ == State::HostGone) return;
    open_ = false;
    nextPing_ = -1;
    Enter(State::HostGone);
    // There is no "now" here to hand to ShowCountdown, so the second is set to 0 directly.
    if (shownSecond_ != 0) {
        shownSecond_ = 0;
        countdownShown.Emit({0});
    }
}

void TableViewer::Leave() {
    // Has to come before Lost, which clears open_.
    if (open_) SendMessage(TableMessage::Goodbye().Write());
    Lost();
}

void TableViewer::AdvanceTo(double now) {
    if (!open_) return;
    if (nextPing_ >= 0 && nextPing_ <= now + kDeadlineTolerance) {
        SendMessage(TableMessage::Ping(now).Write());
        ++pings_;
        nextPing_ = now + (pings_ < static_cast<int>(ClockOffset::kSamples) ? kFirstPingGap : kPingGap);
    }
    // Last heard at 10, a Live viewer turns HostAway at 13. A Joining one has no such limit.
    if (state_ == State::Live && now - lastHeard_ >= kSilence - kDeadlineTolerance) Enter(State::HostAway);
    ShowCountdown(now);
}

double TableViewer::NextDeadline() const {
    if (!open_) return -1;
    double next = nextPing_;
    const auto sooner = [&](double t) {
        if (t >= 0 && (next < 0 || t < next)) next = t;
    };
    if (state_ == State::Live) sooner(lastHeard_ + kSilence);
    const double end = CountdownEnd();
    // With the end at 20 and 4 on show, the step to 3 is due at 17.
    if (end >= 0 && shownSecond_ > 0) sooner(end - (shownSecond_ - 1));
    return next;
}

int TableViewer::CountdownSecond(double now) const {
    if (!hasSnapshot_ || state_ == State::HostGone || snapshot_.countdownLeft < 0) return 0;
    const double left = snapshot_.paused ? snapshot_.countdownLeft : CountdownEnd() - now;
    if (left <= kDeadlineTolerance) return 0;
    // Taking the tolerance off first makes a wake-up just before the step show the new second: a
    // hair over 3 left gives 3, not 4. The upper limit matters when the offset is off and more
    // than the full countdown seems left.
    const int second = static_cast<int>(std::ceil(left - kDeadlineTolerance));
    return second < 1 ? 1 : second > Economy::countdownSeconds ? Economy::countdownSeconds : second;
}

void TableViewer::Enter(State state) {
    if (state == state_) return;
    const State before = state_;
    state_ = state;
    stateChanged.Emit({state, before});
}

void TableViewer::Apply(const TableSnapshot& s) {
    const bool first = !hasSnapshot_;
    const TableSnapshot before = snapshot_;
    snapshot_ = s;
    hasSnapshot_ = true;
    // The event refers to snapshot_ itself, which the next snapshot overwrites, so a listener that
    // needs it later must copy it.
    snapshotShown.Emit({snapshot_, first, first || s.condition != before.condition, first || s.start != before.start,
                        s.card >= 0 && (first || s.card != before.card || before.card < 0),
                        !first && before.card >= 0 && s.card < 0, !first && s.paused != before.paused,
                        s.ended && (first || !before.ended)});
}

void TableViewer::SendMessage(const std::string& message) { send.Emit({message}); }

void TableViewer::ShowCountdown(double now) {
    const int second = CountdownSecond(now);
    if (second == shownSecond_) return;
    shownSecond_ = second;
    countdownShown.Emit({second});
}

double TableViewer::CountdownEnd() const {
    if (!hasSnapshot_ || snapshot_.countdownLeft < 0 || snapshot_.paused) return -1;
    // A snapshot taken at 612.25 with 4 seconds left and an offset of 600 ends at 16.25 on this
    // phone.
    return snapshot_.time + snapshot_.countdownLeft - offset_.Offset();
}
