#pragma once
// Timed calls on the engine's clock, owned by components. Components reach it
// through Component::Invoke and friends; the engine runs it once a frame.
//
//   uint64_t id = scheduler.Add(owner, Scheduler::Kind::Named, "Blink", now + 1, 1, [] { ... });
//   scheduler.RunDue(now);          // runs what is due, in due order
//   scheduler.CancelNamed(owner, "Blink");
//
// A call runs on the first frame whose time is at or after its due time.
// Calls due in one frame run in due order (equal due times: the order they
// were scheduled). A repeating call keeps its nominal times: late by several
// periods, it runs once for each, each run in its place in that order, its
// next run ordered as if scheduled when the previous one ran. Calls scheduled
// while the frame's calls run wait for the next frame. The callback is moved
// out of the table before it runs (a repeating one is copied), so it may
// cancel or destroy its owner. Adding a second call under a name that is
// pending adds a call; cancelling by name drops them all; cancelling what is
// not pending does nothing.
//
// Hold(owner, now) stops the owner's clock: none of its calls runs, and each
// keeps the time it had to go. A call added while held is given its due time
// from the moment of the hold (Component::Invoke does this through
// HeldSince), so that it too keeps its whole delay. Release(owner, now) moves
// every call of the owner on by the time held, in the order it had. Holding
// what is held, or releasing what is not, does nothing; CancelEverything
// forgets the hold with the calls.
#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kt {

class Component;

class Scheduler {
public:
    enum class Kind { Named, Sequence };
    static constexpr double kDueTolerance = 1e-4;

    uint64_t Add(Component* owner, Kind kind, const std::string& name, double due, double period,
                 std::function<void()> fn);
    void Cancel(uint64_t id);
    void CancelNamed(Component* owner, const std::string& name);
    void CancelAll(Component* owner, Kind kind);
    void CancelEverything(Component* owner);
    bool IsPending(const Component* owner, const std::string& name) const;
    bool IsPending(const Component* owner) const;
    // When the owner's named call is next due (the earliest, if several), or
    // a negative number when none is pending.
    double DueTime(const Component* owner, const std::string& name) const;
    // The owner's pending named calls with their due times, earliest first.
    std::vector<std::pair<std::string, double>> Pending(const Component* owner) const;

    void Hold(const Component* owner, double now);
    void Release(const Component* owner, double now);
    bool IsHeld(const Component* owner) const { return heldSince.count(owner) != 0; }
    // The moment the owner was held (only meaningful while it is).
    double HeldSince(const Component* owner) const;

    // Runs each due call through `onRun` with its owner (the engine may skip
    // it, and settles after each one); without `onRun` calls run directly.
    std::function<void(const Component* owner, const std::function<void()>&)> onRun;
    // Runs the calls due at `now`. Returns how many ran.
    int RunDue(double now);
    // Earliest due time, or a negative number when nothing is pending.
    double NextDue();
    size_t PendingCount() const { return entries.size(); }

private:
    struct Entry {
        Component* owner;
        Kind kind;
        std::string name;
        double due;
        double period;  // < 0: runs once
        uint64_t seq;
        std::function<void()> fn;
    };
    struct HeapItem {
        double due;
        uint64_t seq;
        uint64_t id;
        bool operator>(const HeapItem& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    void Forget(const Component* owner, uint64_t id);
    std::unordered_map<uint64_t, Entry> entries;
    std::unordered_map<const Component*, std::vector<uint64_t>> byOwner;
    std::unordered_map<const Component*, double> heldSince;
    std::priority_queue<HeapItem, std::vector<HeapItem>, std::greater<HeapItem>> heap;
    uint64_t nextId = 1;
    uint64_t nextSeq = 1;
};

}  // namespace kt
