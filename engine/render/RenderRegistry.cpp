/*
 * Keeps raw, non-owning pointers to the components to draw, and picks the screen camera, main
 * camera and sun from them. Cameras, lights and outlines are searched linearly and stay in joining
 * order, which settles ties. Mesh renderers carry their own slot index instead, so they need no
 * search.
 */
#include "engine/render/RenderRegistry.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {
template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void RemoveKeepingOrder(std::vector<T*>& list, T& item) {
    std::erase(list, &item);
}

template <class T>
void AddEnabled(RenderRegistry& registry, const SceneManager& scenes) {
    for (T* component : scenes.FindObjectsOfType<T>()) {
        if (component->isActiveAndEnabled()) registry.Add(*component);
    }
}
}  // namespace

void RenderRegistry::Add(Camera& camera) {
    AddOnce(m_Cameras, camera);
}

void RenderRegistry::Remove(Camera& camera) {
    RemoveKeepingOrder(m_Cameras, camera);
}

void RenderRegistry::Add(MeshRenderer& renderer) {
    // The slot alone proves nothing: it starts at 0 and is not reset on removal. A renderer counts
    // as listed only if the list holds it at that slot.
    const std::size_t slot = renderer.m_RegistrySlot;
    if (slot < m_MeshRenderers.size() && m_MeshRenderers[slot] == &renderer) return;
    renderer.m_RegistrySlot = m_MeshRenderers.size();
    m_MeshRenderers.push_back(&renderer);
}

void RenderRegistry::Remove(MeshRenderer& renderer) {
    const std::size_t slot = renderer.m_RegistrySlot;
    if (slot >= m_MeshRenderers.size() || m_MeshRenderers[slot] != &renderer) return;
    // The last renderer fills the gap: removing B from [A, B, C, D] leaves [A, D, C], and D's slot
    // becomes 1. Removing the last one just writes it onto itself before the pop.
    m_MeshRenderers[slot] = m_MeshRenderers.back();
    m_MeshRenderers[slot]->m_RegistrySlot = slot;
    m_MeshRenderers.pop_back();
}

void RenderRegistry::Add(Light& light) {
    AddOnce(m_Lights, light);
}

void RenderRegistry::Remove(Light& light) {
    RemoveKeepingOrder(m_Lights, light);
}

void RenderRegistry::Add(Outline& outline) {
    AddOnce(m_Outlines, outline);
}

void RenderRegistry::Remove(Outline& outline) {
    RemoveKeepingOrder(m_Outlines, outline);
}

void RenderRegistry::AddEnabledIn(const SceneManager& scenes) {
    AddEnabled<Camera>(*this, scenes);
    AddEnabled<MeshRenderer>(*this, scenes);
    AddEnabled<Light>(*this, scenes);
    AddEnabled<Outline>(*this, scenes);
}

Camera* RenderRegistry::ScreenCamera() const {
    Camera* best = nullptr;
    for (Camera* camera : m_Cameras) {
        if (camera->targetTexture()) continue;
        // Equal depths replace the earlier pick, so depths 0, 1, 1 choose the third camera.
        if (best == nullptr || camera->depth() >= best->depth()) best = camera;
    }
    return best;
}

Camera* RenderRegistry::MainCamera() const {
    for (Camera* camera : m_Cameras) {
        // The target texture is not checked here, so a tagged camera that draws to a texture is
        // still the main camera.
        if (camera->gameObject().CompareTag(Camera::kMainCameraTag)) return camera;
    }
    return ScreenCamera();
}

Light* RenderRegistry::Sun() const {
    Light* brightest = nullptr;
    float brightness = 0.0f;
    for (Light* light : m_Lights) {
        const glm::vec3 color = light->color();
        // Intensity 2 with colour (0.5, 0.25, 0.1) scores 2 * 0.5 = 1. The null test below lets a
        // light scoring 0 be chosen when it is the first.
        const float candidate = light->intensity() * std::max({color.r, color.g, color.b});
        if (brightest == nullptr || candidate > brightness) {
            brightest = light;
            brightness = candidate;
        }
    }
    return brightest;
}

}  // namespace engine
