#pragma once
// Base of everything that other code may hold a weak reference to.
//
//   Ref<Element> panel = engine.Instantiate("InfoPanel", overlay);
//   ...
//   if (panel) panel->SetActive(false);   // empty once the panel is destroyed
//
// A Ref never keeps its target alive; it reads as empty (nullptr) from the
// moment the object is really destroyed, which for a delayed Destroy is when
// the delay ends, not when Destroy is called.
#include <memory>

namespace kt {

struct LifeToken {
    bool alive = true;
};

template <class T>
class Ref;

class Object {
public:
    Object() : life(std::make_shared<LifeToken>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life->alive = false; }

private:
    template <class T>
    friend class Ref;
    std::shared_ptr<LifeToken> life;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object) {
        if (object) token = object->life;
    }
    T* get() const { return token && token->alive ? target : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    void reset() {
        token.reset();
        target = nullptr;
    }

private:
    std::shared_ptr<LifeToken> token;
    T* target = nullptr;
};

}  // namespace kt
