#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/LayerCollisionMatrix.h"

namespace content {

// Keeps the on-foot path arrow out of what the player stands against. The arrow hangs under the eye, a step
// ahead; when a wall, a shop front or the pickup is nearer than that, the arrow is drawn nearer along the
// same line of sight and shrunk by as much, so it keeps its place and size on the screen and stays in front
// of the wall. The player's own body and the item carried are not in the way.
class ArrowClearance : public engine::Component {
public:
    // The arrow comes no nearer to the eye than this, so the near plane never cuts it.
    static constexpr float kNearest = 0.2f;

    // The layers whose solid colliders the arrow keeps out of.
    std::uint32_t solidLayers = engine::LayerMask::kEverything;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    glm::vec3 m_RestPosition{0.0f};
    glm::vec3 m_RestScale{1.0f};
    // The radius about the arrow's origin that holds all of its models at its resting size.
    float m_Radius = 0.0f;
};

}  // namespace content
