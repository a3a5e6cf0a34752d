#pragma once

#include <span>

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box, in whichever space its points were given (a mesh's local space, or the world).
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    glm::vec3 extents() const { return (max - min) * 0.5f; }
    bool Contains(const glm::vec3& point) const;
    void Encapsulate(const glm::vec3& point);
    void Encapsulate(const Bounds& other);
    // The box around this one after a transform (it grows when rotated, as an axis-aligned box must).
    Bounds Transformed(const glm::mat4& transform) const;

    // The box around the points; a zero box at the origin when there are none.
    static Bounds Around(std::span<const glm::vec3> points);
};

}  // namespace engine
