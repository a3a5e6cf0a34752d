#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Material;
class Mesh;
class Scene;
class Transform;
}  // namespace engine

namespace content {

// What every part of the town builds with: the scene, the shared materials (one per look, so the renderer
// draws equal pieces together) and small helpers for placed, drawn and solid objects.
class TownKit {
public:
    explicit TownKit(engine::Scene& scene);

    engine::Scene& scene() const { return m_Scene; }
    // White: baked meshes bring their own vertex colours.
    const std::shared_ptr<engine::Material>& painted() const { return m_Painted; }
    // One shared material per name; `glow` is added after lighting.
    std::shared_ptr<engine::Material> Material(const std::string& name, const glm::vec4& color,
                                               const glm::vec3& glow = glm::vec3(0.0f));
    // A see-through material (water, light beams).
    std::shared_ptr<engine::Material> Clear(const std::string& name, const glm::vec4& color,
                                            const glm::vec3& glow = glm::vec3(0.0f));

    // One shared material per name, made by `make` on first use (a textured look: a sign's lettering).
    std::shared_ptr<engine::Material> Material(
        const std::string& name, const std::function<std::shared_ptr<engine::Material>()>& make);

    // One shared mesh per name, made on first use.
    std::shared_ptr<engine::Mesh> Mesh(const std::string& name, const std::function<engine::Mesh()>& make);

    // An empty object at a local position, turned by `yawDegrees` about the vertical.
    engine::GameObject& Object(std::string name, engine::Transform* parent, const glm::vec3& position,
                               float yawDegrees = 0.0f) const;
    // An object drawing `mesh`.
    engine::GameObject& Drawn(std::string name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                              std::shared_ptr<engine::Material> material, const glm::vec3& position,
                              float yawDegrees = 0.0f) const;
    // A static box collider of full `size` centred at a local point.
    engine::GameObject& Solid(engine::Transform& parent, const glm::vec3& center, const glm::vec3& size,
                              float yawDegrees = 0.0f) const;

private:
    engine::Scene& m_Scene;
    std::shared_ptr<engine::Material> m_Painted;
    std::map<std::string, std::shared_ptr<engine::Material>> m_Materials;
    std::map<std::string, std::shared_ptr<engine::Mesh>> m_Meshes;
};

}  // namespace content
