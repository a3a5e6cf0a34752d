#pragma once

#include <cmath>
#include <cstdint>

#include <glm/ext/quaternion_exponential.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::detail {

// What a value tween needs of its value type: a relative end (`Add`), the change over one pass
// (`Difference`), where pass `passes` of an incremental loop starts (`Advance`) and the point `eased` of the
// way between two values (`Interpolate`; exactly `from` at 0 and `to` at 1, beyond them for overshooting
// curves).
template <class T>
struct TweenValueMath {
    static T Add(const T& value, const T& offset) { return value + offset; }
    static T Difference(const T& from, const T& to) { return to - from; }
    static T Advance(const T& start, const T& change, std::int64_t passes) {
        return start + change * static_cast<T>(passes);
    }
    static T Interpolate(const T& from, const T& to, double eased) {
        if (eased == 0.0) return from;
        if (eased == 1.0) return to;
        return from + (to - from) * static_cast<T>(eased);
    }
};

// Vectors and colours move component by component.
template <glm::length_t N>
struct TweenValueMath<glm::vec<N, float>> {
    using Vector = glm::vec<N, float>;
    static Vector Add(const Vector& value, const Vector& offset) { return value + offset; }
    static Vector Difference(const Vector& from, const Vector& to) { return to - from; }
    static Vector Advance(const Vector& start, const Vector& change, std::int64_t passes) {
        return start + change * static_cast<float>(passes);
    }
    static Vector Interpolate(const Vector& from, const Vector& to, double eased) {
        if (eased == 0.0) return from;
        if (eased == 1.0) return to;
        return from + (to - from) * static_cast<float>(eased);
    }
};

// Integers move through the real numbers and round to the nearest, halves to even.
template <>
struct TweenValueMath<int> {
    static int Add(int value, int offset) { return value + offset; }
    static int Difference(int from, int to) { return to - from; }
    static int Advance(int start, int change, std::int64_t passes) {
        return static_cast<int>(start + change * passes);
    }
    static int Interpolate(int from, int to, double eased) {
        return static_cast<int>(std::nearbyint(from + (static_cast<double>(to) - from) * eased));
    }
};

// Rotations turn the short way; a relative end and each incremental pass turn on from the start rotation
// (about the object's own axes).
template <>
struct TweenValueMath<glm::quat> {
    static glm::quat Add(const glm::quat& value, const glm::quat& offset) { return value * offset; }
    static glm::quat Difference(const glm::quat& from, const glm::quat& to) {
        return glm::inverse(from) * to;
    }
    static glm::quat Advance(const glm::quat& start, const glm::quat& change, std::int64_t passes) {
        if (passes == 0) return start;
        return start * glm::pow(change, static_cast<float>(passes));
    }
    static glm::quat Interpolate(const glm::quat& from, const glm::quat& to, double eased) {
        if (eased == 0.0) return from;
        if (eased == 1.0) return to;
        return glm::slerp(from, to, static_cast<float>(eased));
    }
};

}  // namespace engine::detail
