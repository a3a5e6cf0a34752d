/*
 * Grows and moves axis-aligned boxes component by component; Around builds on the point form of
 * Encapsulate, while Transformed works from the centre and half-size instead of visiting eight
 * corners.
 */
#include "engine/mesh/Bounds.h"

namespace engine {

bool Bounds::Contains(const glm::vec3& point) const {
    return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
}

void Bounds::Encapsulate(const glm::vec3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const glm::mat4& transform) const {
    // The new extents are the old ones through the absolute rotation-scale part: exact for a box.
    const glm::vec3 newCenter = glm::vec3(transform * glm::vec4(center(), 1.0f));
    const glm::mat3 linear(transform);
    const glm::vec3 half = extents();
    glm::vec3 newHalf(0.0f);
    // Turning a half-size of (1, 1, 1) by 45 degrees about Y gives about (1.41, 1, 1.41).
    for (int column = 0; column < 3; ++column)
        newHalf += glm::abs(linear[column]) * half[column];
    return Bounds{newCenter - newHalf, newCenter + newHalf};
}

Bounds Bounds::Around(std::span<const glm::vec3> points) {
    if (points.empty()) return Bounds{};
    // Starting at a real point keeps the origin out: (2, 2, 2) and (3, 3, 3) give a min of 2, not
    // 0.
    Bounds bounds{points.front(), points.front()};
    for (const glm::vec3& point : points)
        bounds.Encapsulate(point);
    return bounds;
}

}  // namespace engine
