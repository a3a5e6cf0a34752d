#include "content/world/TownLayout.h"

#include <cmath>

namespace content::layout {

float YawAwayFrom(const glm::vec3& facing) {
    const glm::vec3 away = -facing;
    return glm::degrees(std::atan2(away.x, away.z));
}

glm::vec3 StreetPointBefore(const Frontage& frontage) {
    // The frontage sits on the pavement's inner edge; the centre line is a pavement and half a road out.
    const float out = kSidewalkWidth + kRoadHalfWidth;
    glm::vec3 point = frontage.front + frontage.facing * out;
    point.y = 0.0f;
    return point;
}

}  // namespace content::layout
