/*
 * Lists a mesh renderer with the current renderer while it is enabled, and works out its world
 * bounds afresh on each call, so they follow the transform.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

MeshRenderer::~MeshRenderer() {
    if (Renderer* renderer = Renderer::Current()) renderer->registry().Remove(*this);
}

void MeshRenderer::OnEnable() {
    if (Renderer* renderer = Renderer::Current()) renderer->registry().Add(*this);
}

void MeshRenderer::OnDisable() {
    if (Renderer* renderer = Renderer::Current()) renderer->registry().Remove(*this);
}

Bounds MeshRenderer::worldBounds() const {
    const glm::mat4 toWorld = transform().localToWorldMatrix();
    // Column 3 of the matrix is its translation, the object's world position.
    if (!m_Mesh) return Bounds{glm::vec3(toWorld[3]), glm::vec3(toWorld[3])};
    return m_Mesh->bounds().Transformed(toWorld);
}

}  // namespace engine
