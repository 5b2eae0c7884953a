#pragma once
// Base of every behaviour that hangs on an element.
//
//   class Blinker : public Component {
//   public:
//       void Start() override { InvokeRepeating("Blink", 1, 1, [this] { Blink(); }); }
//       void Blink() { element->SetActive(!element->ActiveSelf()); }
//   };
//   panel->Add<Blinker>();
//
// Life. Awake() runs once the whole copy (screen or template) the component
// belongs to has been built, then OnEnable() if its element is shown, then
// Start() after the call that made the copy returns, whether the element is
// shown or hidden. OnEnable() and OnDisable() follow the element's activity
// in the hierarchy. When the element goes, every component of its subtree
// hears OnDisable() (if shown) and then OnDestroy(), from the top of the
// subtree down, with the whole subtree still in place; then they are deleted.
// An engine that is itself being deleted tells no one.
//
// OnPageHidden() runs on every started component when the app goes to the
// background (the phone locked, another app opened, the page closing): the
// last moment at which what must survive a closed app can be stored.
//
// Update(dt) runs on every frame while SetPerFrame(true) holds, the component
// is `enabled` and started, and its element is shown. It may be switched at
// any time (in the constructor, in Awake, in Update); it takes effect from
// the next frame's steps.
//
// Timed calls belong to the component: destroying it drops them all, and none
// runs once its element or an ancestor is being destroyed.
//   Invoke(name, delay, fn): runs fn once after `delay` seconds; a negative
//     or NaN delay counts as zero. A second Invoke of a name already pending
//     adds a second call: both run.
//   InvokeRepeating(name, first, period, fn): the first run after `first`,
//     then every `period` (a period that is not positive means every frame).
//   CancelInvoke(name) drops every pending call of that name; CancelInvoke()
//     every named call of the component. Cancelling what is not pending does
//     nothing.
// A call runs on the first frame at or after its due time; calls due in one
// frame run in due order, equal times in the order they were made, and a
// repeating call late by several periods runs once for each, in that order. A
// call made while calls are running waits for the next frame.
//
// HoldInvokes() stops the component's clock: its timed calls and sequences,
// pending or made while it holds, run none and keep their time to go (which
// TimeToInvoke reports, standing still); ReleaseInvokes() lets them run on
// from there. Holding twice or releasing what is not held does nothing.
//
// Sequences: StartSequence({{0, fadeOut}, {0.5f, load}}) runs each step after
// its wait, counted from the previous step; steps without a wait run at once,
// inside the call. StopSequences() drops every sequence of the component.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Object.h"

namespace kt {

class Element;
class Engine;

struct SequenceStep {
    float wait;                   // seconds before `action` runs
    std::function<void()> action;
};

class Component : public Object {
public:
    ~Component() override;

    // Declared true by a kind of which there is one at a time, so that
    // engine().Find<T>() finds it (Registry.h).
    static constexpr bool kFindable = false;

    Element* element = nullptr;
    Engine& engine() const;
    bool enabled = true;
    bool PerFrame() const { return perFrame; }
    void SetPerFrame(bool on);

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPageHidden() {}
    // The window changed its size or shape (Engine::SetViewport); the layout
    // has its new sizes at the next frame.
    virtual void OnStageResized() {}

    // Named timed calls.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    void InvokeRepeating(const std::string& name, float firstDelay, float period, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();  // all named calls of this component (not sequences)
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;
    // Seconds until the named call is next due (0 when overdue), or a negative
    // number when none is pending.
    double TimeToInvoke(const std::string& name) const;
    // Every pending named call with its seconds to go (0 when overdue), soonest first.
    std::vector<std::pair<std::string, double>> PendingInvokes() const;
    void HoldInvokes();
    void ReleaseInvokes();
    bool InvokesHeld() const;

    // Sequences of steps with waits, running alongside the caller.
    void StartSequence(std::vector<SequenceStep> steps);
    void StopSequences();

protected:
    // Tells the renderer that the element's part drawn by this component changed.
    void MarkDirty(uint32_t bits);

private:
    friend class Engine;
    friend class Element;
    // The time its calls count from: the engine's, or the moment of a hold.
    double Clock() const;
    void RunSequenceFrom(const std::shared_ptr<std::vector<SequenceStep>>& steps, size_t index);
    bool awoken = false;
    bool started = false;
    bool perFrame = false;
    bool inFrameSteps = false;  // listed in the engine's per-frame steps
};

}  // namespace kt
