#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// A weak handle to an interface that a scene component implements (`IInteraction`, `IReceiver` …). It reads
// as null once the component is destroyed, like `engine::Ref` does for engine types.
template <class Interface>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(Interface* target) : m_Target(target), m_Owner(dynamic_cast<engine::Object*>(target)) {}

    Interface* Get() const { return m_Owner ? m_Target : nullptr; }
    Interface* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = InterfaceRef(); }

    friend bool operator==(const InterfaceRef& a, const InterfaceRef& b) { return a.Get() == b.Get(); }

private:
    Interface* m_Target = nullptr;
    engine::Ref<engine::Object> m_Owner;
};
