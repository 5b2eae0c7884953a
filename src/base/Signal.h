#pragma once
// A typed notice that any number of listeners hear, in the order they joined:
// how the game tells the views, the kept game and the history what changed,
// without knowing any of them.
//
//   struct ConditionChanged { int condition; int previous; };
//   kt::Signal<ConditionChanged> conditionChanged;
//   kt::Connection heard = conditionChanged.Connect([](const ConditionChanged& e) { Show(e.condition); });
//   conditionChanged.Emit({3, 0});  // Show(3) runs; once `heard` is gone, it no longer does
//
// A Connection ends its listener when it is destroyed or disconnected, so a
// listener that dies with its screen stops listening without a word. While a
// notice goes out, a listener may connect or disconnect any (itself included):
// one that joined hears the next notice, one that left is not called again.
// A notice emitted from a listener goes out at once, nested. Destroying the
// Signal first leaves its Connections empty.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kt {

class Connection {
public:
    Connection() = default;
    Connection(Connection&& other) noexcept : slot_(std::move(other.slot_)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            slot_ = std::move(other.slot_);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    // Its listener is not called again; nothing happens a second time.
    void Disconnect() {
        if (auto slot = slot_.lock()) *slot = false;
        slot_.reset();
    }
    bool Connected() const {
        auto slot = slot_.lock();
        return slot && *slot;
    }

private:
    template <class>
    friend class Signal;
    explicit Connection(std::weak_ptr<bool> slot) : slot_(std::move(slot)) {}
    std::weak_ptr<bool> slot_;  // the listener's "still wanted" flag, owned by the Signal
};

template <class Event>
class Signal {
public:
    using Listener = std::function<void(const Event&)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection Connect(Listener listener) {
        auto wanted = std::make_shared<bool>(true);
        listeners_.push_back(std::make_shared<Entry>(Entry{wanted, std::move(listener)}));
        return Connection(wanted);
    }

    void Emit(const Event& event) {
        ++depth_;
        // Those there when it began, by index: the list may grow meanwhile.
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            std::shared_ptr<Entry> entry = listeners_[i];
            if (*entry->wanted) entry->listener(event);
        }
        if (--depth_ == 0) std::erase_if(listeners_, [](const auto& entry) { return !*entry->wanted; });
    }

    bool HasListeners() const {
        for (const auto& entry : listeners_)
            if (*entry->wanted) return true;
        return false;
    }

private:
    struct Entry {
        std::shared_ptr<bool> wanted;
        Listener listener;
    };
    std::vector<std::shared_ptr<Entry>> listeners_;
    int depth_ = 0;  // nested Emits; the list is pruned only when the outermost ends
};

}  // namespace kt
