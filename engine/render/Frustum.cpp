#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const glm::mat4& viewProjection) {
    // Each plane is the last row plus or minus one of the others (clip space is -w..w on every axis).
    const glm::mat4 rows = glm::transpose(viewProjection);
    m_Planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Intersects(const Bounds& box) const {
    const glm::vec3 center = box.center();
    const glm::vec3 extents = box.extents();
    for (const glm::vec4& plane : m_Planes) {
        const glm::vec3 normal(plane);
        // The box's reach towards the plane's inside, against the centre's distance outside it.
        const float reach = glm::dot(glm::abs(normal), extents);
        if (glm::dot(normal, center) + plane.w + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
