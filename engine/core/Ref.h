#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

// A weak handle to a scene object or component. It reads as null once the target is destroyed, which is how
// a reference that outlives its target behaves everywhere in the game ("reads as empty").
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_Target(target) {
        if (target != nullptr) m_Token = target->LifetimeToken();
    }
    Ref(T& target) : Ref(&target) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return m_Token.expired() ? nullptr : m_Target; }
    T* operator->() const {
        T* target = Get();
        assert(target != nullptr && "dereferenced an empty Ref");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* m_Target = nullptr;
    std::weak_ptr<const void> m_Token;
};

}  // namespace engine
