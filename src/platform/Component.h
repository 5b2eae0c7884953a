#pragma once
// Base of every behaviour that hangs on an element.
//
//   class Blinker : public Component {
//   public:
//       void Start() override { InvokeRepeating("Blink", 1, 1, [this] { Blink(); }); }
//       void Blink() { element->SetActive(!element->ActiveSelf()); }
//   };
//
// Life: Awake() once the whole copy (screen or template) it belongs to has been
// built, then Start() after the call that made the copy returns, whether the
// element is shown or hidden. OnEnable() and
// OnDisable() follow the element's activity in the hierarchy. Update(dt) runs
// every frame while `perFrame` is set and the element is active.
//
// Timed calls belong to the component: destroying it drops them all.
// Invoke with a negative delay counts as zero. A call runs on the first frame
// at or after its due time; calls due in the same frame run in due order, equal
// times in the order they were made. A call made while calls are running waits
// for the next frame. Cancelling a call that is not pending does nothing.
#include <functional>
#include <memory>
#include <string>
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
    bool perFrame = false;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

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

    // Sequences of steps with waits, running alongside the caller. A step
    // whose wait is zero runs at once, in the same call.
    void StartSequence(std::vector<SequenceStep> steps);
    void StopSequences();

    bool awoken = false;
    bool started = false;

private:
    void RunSequenceFrom(const std::shared_ptr<std::vector<SequenceStep>>& steps, size_t index);
};

}  // namespace kt
