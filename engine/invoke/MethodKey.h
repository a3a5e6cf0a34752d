#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <typeindex>

namespace engine {

// Identifies a delayed call by the member function it calls, so `CancelInvoke(&T::Method)` finds exactly the
// calls scheduled with that member.
class MethodKey {
public:
    template <class T>
    explicit MethodKey(void (T::*method)()) : m_Type(typeid(method)) {
        static_assert(sizeof(method) <= sizeof(m_Bytes));
        std::memcpy(m_Bytes.data(), &method, sizeof(method));
    }

    // The member the key was made from; T is the class it was made with.
    template <class T>
    auto Member() const -> void (T::*)() {
        void (T::*method)() = nullptr;
        std::memcpy(&method, m_Bytes.data(), sizeof(method));
        return method;
    }

    friend bool operator==(const MethodKey& a, const MethodKey& b) {
        return a.m_Type == b.m_Type && a.m_Bytes == b.m_Bytes;
    }

private:
    std::type_index m_Type;
    std::array<std::byte, 32> m_Bytes{};
};

}  // namespace engine
