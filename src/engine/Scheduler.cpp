/*
 * Keeps timed calls in a table by id, which decides what is pending, with a heap ordered by due
 * time and sequence number to find the next one and a list of ids per owner for cancelling and
 * holding. Cancelling leaves the heap alone, so the heap may carry stale items. NextDue and RunDue
 * drop such an item when it reaches the top, knowing it by a missing entry or a sequence number
 * that differs from the entry's. Whatever changes an entry's due time must therefore give it a new
 * sequence number and push a new heap item.
 */
#include "Scheduler.h"

#include <algorithm>

#include "../base/Assert.h"

namespace kt {

uint64_t Scheduler::Add(Component* owner, Kind kind, const std::string& name, double due, double period,
                        std::function<void()> fn) {
    // With a period of zero a repeating call would go back on the heap at the same due time, and
    // RunDue would keep finding it due.
    KT_ASSERT(period < 0 || period > 0, "a repeating call needs a period");
    uint64_t id = nextId++;
    uint64_t seq = nextSeq++;
    entries.emplace(id, Entry{owner, kind, name, due, period, seq, std::move(fn)});
    heap.push(HeapItem{due, seq, id});
    byOwner[owner].push_back(id);
    return id;
}

void Scheduler::Forget(const Component* owner, uint64_t id) {
    auto it = byOwner.find(owner);
    if (it == byOwner.end()) return;
    auto& ids = it->second;
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    if (ids.empty()) byOwner.erase(it);
}

void Scheduler::Cancel(uint64_t id) {
    auto it = entries.find(id);
    if (it == entries.end()) return;
    // Read before the erase, which destroys the entry.
    const Component* owner = it->second.owner;
    entries.erase(it);
    Forget(owner, id);
}

void Scheduler::CancelNamed(Component* owner, const std::string& name) {
    auto it = byOwner.find(owner);
    if (it == byOwner.end()) return;
    // A copy, because Cancel shortens this very list through Forget and erases it once it is
    // empty.
    std::vector<uint64_t> ids = it->second;
    for (uint64_t id : ids) {
        auto e = entries.find(id);
        if (e != entries.end() && e->second.kind == Kind::Named && e->second.name == name) Cancel(id);
    }
}

void Scheduler::CancelAll(Component* owner, Kind kind) {
    auto it = byOwner.find(owner);
    if (it == byOwner.end()) return;
    std::vector<uint64_t> ids = it->second;
    for (uint64_t id : ids) {
        auto e = entries.find(id);
        if (e != entries.end() && e->second.kind == kind) Cancel(id);
    }
}

void Scheduler::CancelEverything(Component* owner) {
    heldSince.erase(owner);
    auto it = byOwner.find(owner);
    if (it == byOwner.end()) return;
    // Nothing edits the list during this loop, so it needs no copy and goes in one step
    // afterwards.
    for (uint64_t id : it->second) entries.erase(id);
    byOwner.erase(it);
}

// emplace leaves an existing time alone, so a second Hold keeps the first moment.
void Scheduler::Hold(const Component* owner, double now) { heldSince.emplace(owner, now); }

void Scheduler::Release(const Component* owner, double now) {
    auto held = heldSince.find(owner);
    if (held == heldSince.end()) return;
    // Held at 10 and released at 14, a call due at 12 moves to 16 and still has 2 seconds to go.
    const double shift = now - held->second;
    heldSince.erase(held);
    auto it = byOwner.find(owner);
    if (it == byOwner.end()) return;
    // New sequence numbers in the calls' own order make their old heap items stale.
    std::vector<Entry*> calls;
    for (uint64_t id : it->second) {
        auto e = entries.find(id);
        if (e != entries.end()) calls.push_back(&e->second);
    }
    // Sorted by the old times and numbers, so that calls with equal due times keep their order
    // under the new numbers.
    std::stable_sort(calls.begin(), calls.end(), [](const Entry* a, const Entry* b) {
        return a->due != b->due ? a->due < b->due : a->seq < b->seq;
    });
    for (Entry* e : calls) {
        e->due += shift;
        e->seq = nextSeq++;
    }
    // Every call needs a fresh heap item: the old one is stale now, and may already have been
    // popped during the hold.
    for (uint64_t id : it->second) {
        auto e = entries.find(id);
        if (e != entries.end()) heap.push(HeapItem{e->second.due, e->second.seq, id});
    }
}

double Scheduler::HeldSince(const Component* owner) const {
    auto it = heldSince.find(owner);
    return it == heldSince.end() ? 0 : it->second;
}

bool Scheduler::IsPending(const Component* owner, const std::string& name) const {
    auto it = byOwner.find(owner);
    if (it == byOwner.end()) return false;
    for (uint64_t id : it->second) {
        auto e = entries.find(id);
        if (e != entries.end() && e->second.kind == Kind::Named && e->second.name == name) return true;
    }
    return false;
}

bool Scheduler::IsPending(const Component* owner) const {
    auto it = byOwner.find(owner);
    if (it == byOwner.end()) return false;
    for (uint64_t id : it->second) {
        auto e = entries.find(id);
        if (e != entries.end() && e->second.kind == Kind::Named) return true;
    }
    return false;
}

double Scheduler::DueTime(const Component* owner, const std::string& name) const {
    double due = -1;
    auto it = byOwner.find(owner);
    if (it == byOwner.end()) return due;
    for (uint64_t id : it->second) {
        auto e = entries.find(id);
        if (e == entries.end() || e->second.kind != Kind::Named || e->second.name != name) continue;
        // A negative `due` means that no match has been found yet.
        if (due < 0 || e->second.due < due) due = e->second.due;
    }
    return due;
}

std::vector<std::pair<std::string, double>> Scheduler::Pending(const Component* owner) const {
    std::vector<std::pair<std::string, double>> out;
    auto it = byOwner.find(owner);
    if (it == byOwner.end()) return out;
    for (uint64_t id : it->second) {
        auto e = entries.find(id);
        if (e != entries.end() && e->second.kind == Kind::Named) out.push_back({e->second.name, e->second.due});
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return out;
}

double Scheduler::NextDue() {
    while (!heap.empty()) {
        const HeapItem& top = heap.top();
        auto it = entries.find(top.id);
        // A held call is pushed again when its owner is released.
        if (it != entries.end() && it->second.seq == top.seq && !IsHeld(it->second.owner)) return top.due;
        // Only the heap item goes; the entry of a held call stays in the table for Release.
        heap.pop();
    }
    return -1;
}

int Scheduler::RunDue(double now) {
    // Tolerance for due times built from float delays, whose error grows
    // with their size (a 300 s float is off by up to 15 microseconds).
    const double limit = now + kDueTolerance;
    // Calls added from here on wait for the next frame; a repeating call's
    // next run keeps its id and stays in this frame's order.
    const uint64_t firstNewId = nextId;
    std::vector<HeapItem> waiting;
    int ran = 0;
    while (!heap.empty()) {
        HeapItem top = heap.top();
        auto it = entries.find(top.id);
        if (it == entries.end() || it->second.seq != top.seq || IsHeld(it->second.owner)) {
            heap.pop();
            continue;
        }
        if (top.due > limit) break;
        heap.pop();
        // Set aside rather than left on the heap, where it would stay on top and block older calls
        // due after it.
        if (top.id >= firstNewId) {
            waiting.push_back(top);
            continue;
        }
        Entry& entry = it->second;
        const Component* owner = entry.owner;
        std::function<void()> fn;
        if (entry.period >= 0) {
            fn = entry.fn;
            // Counted from the old due time, not from `now`: due at 1.0 with period 0.5, a call
            // run at 2.2 runs for 1.0, 1.5 and 2.0 and is left due at 2.5.
            entry.due += entry.period;
            entry.seq = nextSeq++;
            heap.push(HeapItem{entry.due, entry.seq, top.id});
        } else {
            // The tables are settled before the callback runs, since it may add or cancel calls
            // and leave `it` and `entry` dangling.
            fn = std::move(entry.fn);
            entries.erase(it);
            Forget(owner, top.id);
        }
        ++ran;
        if (onRun) onRun(owner, fn);
        else fn();
    }
    // An item whose call was cancelled in the meantime is dropped as stale later.
    for (const HeapItem& item : waiting) heap.push(item);
    return ran;
}

}  // namespace kt
