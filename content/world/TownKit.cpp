/*
 * Makes the objects the town is built from and keeps one material and one mesh per name. The
 * caches fill on first request and hand the same shared pointer to later callers, while Drawn and
 * Solid both start from Object and add a component to it.
 */
#include "content/world/TownKit.h"

#include "engine/core/Scene.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace content {

// The painted material is held apart from the named ones, so asking Material for "Town Painted"
// would make a second one.
TownKit::TownKit(engine::Scene& scene)
    : m_Scene(scene), m_Painted(std::make_shared<engine::Material>("Town Painted", glm::vec4(1.0f))) {}

std::shared_ptr<engine::Material> TownKit::Material(const std::string& name, const glm::vec4& color,
                                                    const glm::vec3& glow) {
    // The name alone is the key: a later call with another colour or glow gets the first look back
    // unchanged. A new name yields a null entry, which is filled below.
    auto& material = m_Materials[name];
    if (!material) {
        material = std::make_shared<engine::Material>(name, color);
        if (glow != glm::vec3(0.0f)) material->SetColor("emission", glm::vec4(glow, 1.0f));
    }
    return material;
}

std::shared_ptr<engine::Material> TownKit::Material(
    const std::string& name, const std::function<std::shared_ptr<engine::Material>()>& make) {
    // Shares its names with the colour version above. The reference stays valid even if `make`
    // asks the kit for other materials, since a std::map does not move its entries.
    auto& material = m_Materials[name];
    if (!material) material = make();
    return material;
}

std::shared_ptr<engine::Material> TownKit::Clear(const std::string& name, const glm::vec4& color,
                                                 const glm::vec3& glow) {
    auto material = Material(name, color, glow);
    // This changes the shared material itself, so a name used here must not also serve an opaque
    // look.
    material->SetTransparent(true);
    return material;
}

std::shared_ptr<engine::Mesh> TownKit::Mesh(const std::string& name,
                                            const std::function<engine::Mesh()>& make) {
    auto& mesh = m_Meshes[name];
    // `make` runs only when the name is new, so a different shape needs a different name.
    if (!mesh) mesh = std::make_shared<engine::Mesh>(make());
    return mesh;
}

engine::GameObject& TownKit::Object(std::string name, engine::Transform* parent, const glm::vec3& position,
                                    float yawDegrees) const {
    engine::GameObject& object = m_Scene.CreateGameObject(std::move(name), parent);
    object.transform().SetLocalPosition(position);
    // Only the turn about the vertical is set; position and yaw are relative to the parent.
    object.transform().SetLocalEulerAngles({0.0f, yawDegrees, 0.0f});
    return object;
}

engine::GameObject& TownKit::Drawn(std::string name, engine::Transform* parent,
                                   std::shared_ptr<engine::Mesh> mesh,
                                   std::shared_ptr<engine::Material> material, const glm::vec3& position,
                                   float yawDegrees) const {
    engine::GameObject& object = Object(std::move(name), parent, position, yawDegrees);
    object.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    return object;
}

engine::GameObject& TownKit::Solid(engine::Transform& parent, const glm::vec3& center, const glm::vec3& size,
                                   float yawDegrees) const {
    // The box gets a child object of its own, so it can be placed and turned apart from what is
    // drawn. The size goes to the collider and leaves the object's scale alone.
    engine::GameObject& object = Object("Collider", &parent, center, yawDegrees);
    object.AddComponent<engine::BoxCollider>().SetSize(size);
    return object;
}

}  // namespace content
