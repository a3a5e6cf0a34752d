#pragma once

#include <vector>

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class Outline;
class SceneManager;

// The enabled cameras, mesh renderers, lights and outlines the renderer draws. Components join while they
// are enabled and active; the lists keep the order they joined in (mesh renderers excepted: they leave in
// constant time, which reorders them, and the renderer sorts them anyway).
class RenderRegistry {
public:
    // Adding twice, or removing what is not there, changes nothing.
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    void Add(Light& light);
    void Remove(Light& light);
    void Add(Outline& outline);
    void Remove(Outline& outline);
    // Everything already enabled in the loaded scenes (a renderer started after the scenes were built).
    void AddEnabledIn(const SceneManager& scenes);

    const std::vector<Camera*>& cameras() const { return m_Cameras; }
    const std::vector<MeshRenderer*>& meshRenderers() const { return m_MeshRenderers; }
    const std::vector<Light*>& lights() const { return m_Lights; }
    const std::vector<Outline*>& outlines() const { return m_Outlines; }

    // The camera that draws the screen: of the cameras without a target texture, the one with the highest
    // depth (the later enabled on a tie); null when there is none.
    Camera* ScreenCamera() const;
    // The first enabled camera tagged "MainCamera", else the screen camera.
    Camera* MainCamera() const;
    // The brightest light, the earlier enabled on a tie; null when there is none.
    Light* Sun() const;

private:
    std::vector<Camera*> m_Cameras;
    std::vector<MeshRenderer*> m_MeshRenderers;
    std::vector<Light*> m_Lights;
    std::vector<Outline*> m_Outlines;
};

}  // namespace engine
