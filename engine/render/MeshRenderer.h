#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/Component.h"
#include "engine/mesh/Bounds.h"

namespace engine {

class Material;
class Mesh;

// Draws a shared mesh with a shared material at its object's transform, while enabled and active.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : m_Mesh(std::move(mesh)), m_Material(std::move(material)) {}
    ~MeshRenderer() override;

    const std::shared_ptr<Mesh>& sharedMesh() const { return m_Mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }
    const std::shared_ptr<Material>& sharedMaterial() const { return m_Material; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }

    // The mesh's bounds in the world; a zero box at the object's position without a mesh.
    Bounds worldBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderRegistry;

    std::shared_ptr<Mesh> m_Mesh;
    std::shared_ptr<Material> m_Material;
    std::size_t m_RegistrySlot = 0;  // where the registry keeps it, for removal in constant time
};

}  // namespace engine
