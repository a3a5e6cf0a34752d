#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace VelmoraSDKSlim {

// Scrolls the texture of a mesh (a conveyor, flowing water) by moving its texture coordinates every frame.
// It works on a copy of the mesh made on its first frame, so other objects drawing the same mesh keep still.
class UVPanner : public engine::Component {
public:
    // Scene data.
    float AnimationSpeed = 0.0f;
    glm::vec2 UVPanDirection{0.0f};
    // Applied once to the copied coordinates.
    glm::vec2 UVScale{1.0f, 1.0f};
    engine::Ref<engine::MeshRenderer> Renderer;

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<engine::Mesh> m_Mesh;
    std::vector<glm::vec2> m_UVs;
};

}  // namespace VelmoraSDKSlim
