/*
 * Gives components timed calls, sequences and per-frame steps by passing them to the engine's
 * scheduler with the component as owner. Delays become absolute due times counted from Clock(),
 * and queries turn them back into seconds to go. All of this reaches the engine through `element`,
 * so timed calls need an attached component.
 */
#include "Component.h"

#include "Element.h"
#include "Engine.h"

namespace kt {

Component::~Component() {
    // Pending calls usually capture the component, so they must go with it. One that was never
    // attached has no engine to ask.
    if (element) element->engine.scheduler.CancelEverything(this);
}

Engine& Component::engine() const { return element->engine; }

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    if (!(delay > 0)) delay = 0;  // negative, and a NaN from bad data, count as zero
    engine().scheduler.Add(this, Scheduler::Kind::Named, name, Clock() + delay, -1, std::move(fn));
}

void Component::InvokeRepeating(const std::string& name, float firstDelay, float period, std::function<void()> fn) {
    if (!(firstDelay > 0)) firstDelay = 0;
    // The negated test also catches NaN, which `period <= 0` would let through.
    if (!(period > 0)) period = static_cast<float>(Engine::kFrame);
    engine().scheduler.Add(this, Scheduler::Kind::Named, name, Clock() + firstDelay, period, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) { engine().scheduler.CancelNamed(this, name); }
void Component::CancelInvoke() { engine().scheduler.CancelAll(this, Scheduler::Kind::Named); }
bool Component::IsInvoking(const std::string& name) const { return engine().scheduler.IsPending(this, name); }
bool Component::IsInvoking() const { return engine().scheduler.IsPending(this); }

void Component::SetPerFrame(bool on) {
    perFrame = on;
    // Before Awake only the flag is recorded, which is why a constructor may call this without an
    // element. The last test avoids listing the component twice.
    if (on && awoken && !inFrameSteps) engine().AddFrameStep(this);
}

void Component::MarkDirty(uint32_t bits) {
    if (element) element->MarkDirty(bits);
}

double Component::TimeToInvoke(const std::string& name) const {
    double due = engine().scheduler.DueTime(this, name);
    if (due < 0) return -1;
    const double now = Clock();
    // Due at 12 with the clock at 10 gives 2; an overdue call gives 0, since negative means none
    // is pending.
    return due > now ? due - now : 0;
}

std::vector<std::pair<std::string, double>> Component::PendingInvokes() const {
    auto calls = engine().scheduler.Pending(this);
    const double now = Clock();
    for (auto& call : calls) call.second = call.second > now ? call.second - now : 0;
    return calls;
}

void Component::HoldInvokes() { engine().scheduler.Hold(this, engine().Time()); }
void Component::ReleaseInvokes() { engine().scheduler.Release(this, engine().Time()); }
bool Component::InvokesHeld() const { return engine().scheduler.IsHeld(this); }

double Component::Clock() const {
    // During a hold time stands at its start: a delay of 2 made in a hold begun at 10 is due at
    // 12, however late it is made.
    return InvokesHeld() ? engine().scheduler.HeldSince(this) : engine().Time();
}

void Component::StartSequence(std::vector<SequenceStep> steps) {
    if (steps.empty()) return;
    // Shared, because the scheduled calls need the steps after this function has returned.
    auto shared = std::make_shared<std::vector<SequenceStep>>(std::move(steps));
    RunSequenceFrom(shared, 0);
}

void Component::RunSequenceFrom(const std::shared_ptr<std::vector<SequenceStep>>& steps, size_t index) {
    // Steps without a wait run at once; a wait counts from the moment the
    // previous step ran.
    Ref<Component> self(this);  // a step may destroy this component outside any handler
    for (;; ++index) {
        // `self` is tested before `element` is read, as the step just run may have deleted the
        // component.
        if (index >= steps->size() || !self || element->BeingDestroyed()) return;
        if ((*steps)[index].wait > 0) break;
        if ((*steps)[index].action) (*steps)[index].action();
    }
    // For waits 0, 0.5 and 0 the first step runs now, the second is scheduled, and the third runs
    // right after it. The Sequence kind keeps it out of reach of CancelInvoke.
    engine().scheduler.Add(this, Scheduler::Kind::Sequence, "", Clock() + (*steps)[index].wait, -1,
                           [this, steps, index] {
                               if ((*steps)[index].action) (*steps)[index].action();
                               RunSequenceFrom(steps, index + 1);
                           });
}

void Component::StopSequences() { engine().scheduler.CancelAll(this, Scheduler::Kind::Sequence); }

}  // namespace kt
