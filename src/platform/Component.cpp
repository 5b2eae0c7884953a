/*
 * Turns a component's timed calls and step sequences into scheduler entries keyed by the
 * component's own pointer. Named calls and sequence steps carry different kinds, so each can be
 * cancelled without the other. Apart from the destructor, everything here dereferences `element`,
 * which must be set first.
 */
#include "Component.h"

#include "Element.h"
#include "Engine.h"

namespace kt {

Component::~Component() {
    // A component never attached has no scheduler to clear; otherwise closures holding this
    // pointer must not outlive it.
    if (element) element->engine.scheduler.CancelEverything(this);
}

Engine& Component::engine() const { return element->engine; }

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    if (delay < 0) delay = 0;
    engine().scheduler.Add(this, Scheduler::Kind::Named, name, engine().Time() + delay, -1, std::move(fn));
}

void Component::InvokeRepeating(const std::string& name, float firstDelay, float period, std::function<void()> fn) {
    if (firstDelay < 0) firstDelay = 0;
    // Single calls pass -1 as their period, so zero or less becomes one frame here.
    if (period <= 0) period = static_cast<float>(Engine::kFrame);
    engine().scheduler.Add(this, Scheduler::Kind::Named, name, engine().Time() + firstDelay, period, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) { engine().scheduler.CancelNamed(this, name); }
void Component::CancelInvoke() { engine().scheduler.CancelAll(this, Scheduler::Kind::Named); }
bool Component::IsInvoking(const std::string& name) const { return engine().scheduler.IsPending(this, name); }
bool Component::IsInvoking() const { return engine().scheduler.IsPending(this); }

void Component::StartSequence(std::vector<SequenceStep> steps) {
    if (steps.empty()) return;
    // Each step schedules the next when it runs, so waits count from the
    // moment the previous step actually ran.
    auto shared = std::make_shared<std::vector<SequenceStep>>(std::move(steps));
    auto runFrom = std::make_shared<std::function<void(size_t)>>();
    // Weak, because a function that owned itself would never be freed; the pending step holds it
    // instead.
    std::weak_ptr<std::function<void(size_t)>> weakRun = runFrom;
    *runFrom = [this, shared, weakRun](size_t index) {
        auto run = weakRun.lock();
        if (!run) return;
        float wait = (*shared)[index].wait;
        if (wait < 0) wait = 0;
        auto keep = run;  // the pending step keeps the chain alive
        engine().scheduler.Add(this, Scheduler::Kind::Sequence, "", engine().Time() + wait, -1,
                               [this, shared, keep, index] {
                                   // An empty action still uses up its wait. With waits 1 and 2, a
                                   // first step run at 1.02 puts the second at 3.02.
                                   if ((*shared)[index].action) (*shared)[index].action();
                                   if (index + 1 < shared->size()) (*keep)(index + 1);
                               });
    };
    (*runFrom)(0);
}

void Component::StopSequences() { engine().scheduler.CancelAll(this, Scheduler::Kind::Sequence); }

}  // namespace kt
