/*
 * Moves the object to `height` above the chase camera's target on each late update, leaving it in
 * place without a camera or target.
 */
#include "content/vehicles/HoverOverChaseTarget.h"

#include "engine/camera/FollowCamera.h"
#include "engine/core/Transform.h"

namespace content {

void HoverOverChaseTarget::LateUpdate() {
    const engine::FollowCamera* camera = chase.Get();
    const engine::Transform* target = camera != nullptr ? camera->target() : nullptr;
    if (target != nullptr) transform().SetPosition(target->position() + glm::vec3(0.0f, height, 0.0f));
}

}  // namespace content
