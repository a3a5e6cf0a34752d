/*
 * Tells whether a float, or every component of a vector or quaternion, is finite; one NaN or
 * infinity fails the whole value.
 */
#pragma once

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::detail {

inline bool IsFinite(float value) {
    return std::isfinite(value);
}
inline bool IsFinite(const glm::vec3& v) {
    return IsFinite(v.x) && IsFinite(v.y) && IsFinite(v.z);
}
inline bool IsFinite(const glm::quat& q) {
    return IsFinite(q.x) && IsFinite(q.y) && IsFinite(q.z) && IsFinite(q.w);
}

}  // namespace engine::detail
