/*
 * Keeps the list of joined viewers and turns what happens in the game into messages, emitted
 * through send once per viewer. Join lists a viewer and starts the heartbeat timer, and AdvanceTo
 * sets it again after each beat. The timer stops when the last viewer drops or the host leaves,
 * which a negative nextBeat_ marks.
 */
#include "TableHost.h"

#include <algorithm>

#include "Deadline.h"
#include "TableMessage.h"

void TableHost::Join(int viewer, const TableSnapshot& snapshot, double now) {
    // Joining twice adds no second entry, but the greeting goes out again.
    if (std::find(viewers_.begin(), viewers_.end(), viewer) == viewers_.end()) viewers_.push_back(viewer);
    send.Emit({viewer, TableMessage::Hello(app_).Write()});
    send.Emit({viewer, TableMessage::Snapshot(snapshot).Write()});
    // A snapshot doesn't say whether the host is hidden, so a late viewer learns it here instead
    // of at the next beat.
    if (hidden_) send.Emit({viewer, TableMessage::Heartbeat(now, true).Write()});
    if (nextBeat_ < 0) nextBeat_ = now + kHeartbeat;
}

void TableHost::Drop(int viewer) {
    const auto it = std::find(viewers_.begin(), viewers_.end(), viewer);
    if (it == viewers_.end()) return;
    viewers_.erase(it);
    if (viewers_.empty()) nextBeat_ = -1;
    viewerLeft.Emit({viewer});
}

std::string TableHost::Heard(int viewer, const std::string& text, double now) {
    TableMessage m;
    std::string warning;
    if (!TableMessage::Read(text, m, warning)) return warning;
    if (std::find(viewers_.begin(), viewers_.end(), viewer) == viewers_.end()) return {};
    if (m.protocol != TableMessage::kProtocol) return {};  // the viewer tells its own player
    if (m.kind == TableMessage::Kind::Ping) send.Emit({viewer, TableMessage::Pong(m.time, now).Write()});
    if (m.kind == TableMessage::Kind::Goodbye) Drop(viewer);
    return {};
}

void TableHost::Changed(const TableSnapshot& snapshot) { ToAll(TableMessage::Snapshot(snapshot).Write()); }

void TableHost::SetHidden(bool hidden, double now) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    ToAll(TableMessage::Heartbeat(now, hidden).Write());
    if (!viewers_.empty()) nextBeat_ = now + kHeartbeat;
}

void TableHost::Leave() {
    ToAll(TableMessage::Goodbye().Write());
    std::vector<int> gone;
    // The list is emptied before the events, so a listener that calls Drop finds no entry and
    // viewerLeft isn't sent twice.
    gone.swap(viewers_);
    nextBeat_ = -1;
    for (int viewer : gone) viewerLeft.Emit({viewer});
}

void TableHost::AdvanceTo(double now) {
    if (nextBeat_ < 0 || nextBeat_ > now + kDeadlineTolerance) return;
    ToAll(TableMessage::Heartbeat(now, hidden_).Write());
    nextBeat_ = now + kHeartbeat;
}

double TableHost::NextDeadline() const { return nextBeat_; }

void TableHost::ToAll(const std::string& message) {
    // A copy: a listener may drop a viewer while it goes out.
    const std::vector<int> viewers = viewers_;
    for (int viewer : viewers) send.Emit({viewer, message});
}
