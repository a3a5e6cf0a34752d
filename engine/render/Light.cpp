/*
 * Keeps a light in the current renderer's registry while it is enabled, and does nothing when no
 * renderer exists.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {

Light::~Light() {
    // The registry holds a raw pointer, which must not outlive the light.
    if (Renderer* renderer = Renderer::Current()) renderer->registry().Remove(*this);
}

glm::vec3 Light::direction() const {
    return transform().forward();
}

void Light::OnEnable() {
    if (Renderer* renderer = Renderer::Current()) renderer->registry().Add(*this);
}

void Light::OnDisable() {
    if (Renderer* renderer = Renderer::Current()) renderer->registry().Remove(*this);
}

}  // namespace engine
