#pragma once

#include <cstdint>

namespace engine {

// What a tween is known by when it is killed or looked up in bulk: an integer, or the identity of an object
// (any pointer, usually the component that owns the tween). The two kinds never match each other.
class TweenId {
public:
    TweenId() = default;
    TweenId(int value) : m_Kind(Kind::Integer), m_Value(value) {}
    TweenId(const void* object)
        : m_Kind(object != nullptr ? Kind::Object : Kind::None),
          m_Value(reinterpret_cast<std::intptr_t>(object)) {}

    bool IsSet() const { return m_Kind != Kind::None; }

    friend bool operator==(const TweenId& a, const TweenId& b) {
        return a.m_Kind == b.m_Kind && a.m_Value == b.m_Value;
    }

private:
    enum class Kind : std::uint8_t { None, Integer, Object };

    Kind m_Kind = Kind::None;
    std::intptr_t m_Value = 0;
};

}  // namespace engine
