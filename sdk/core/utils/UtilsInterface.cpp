/*
 * Maps world and screen points onto an overlay canvas; the world version projects through the main
 * camera and then reuses the screen version.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "sdk/core/utils/Utils.h"

namespace VelmoraSDKSlim {

glm::vec3 Utils::WorldToUISpace(const engine::ui::Canvas& parentCanvas, const glm::vec3& worldPos) {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return glm::vec3(0.0f);
    const glm::vec3 screen = camera->WorldToScreenPoint(worldPos);
    return ScreenToUISpace(parentCanvas, glm::vec2(screen));
}

glm::vec3 Utils::ScreenToUISpace(const engine::ui::Canvas& parentCanvas, const glm::vec2& i_ScreenPos) {
    const engine::Transform& canvas = parentCanvas.transform();
    glm::vec3 local = canvas.InverseTransformPoint(glm::vec3(i_ScreenPos, 0.0f));
    // Dropping the local depth puts the point on the canvas's own plane, even when the canvas is
    // tilted or away from z = 0.
    local.z = 0.0f;
    return canvas.TransformPoint(local);
}

}  // namespace VelmoraSDKSlim
