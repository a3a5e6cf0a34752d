#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace VelmoraSDKSlim {

// Scrolls a material's texture every frame by moving its texture offset, leaving the mesh alone (cheaper
// than rewriting UVs; every renderer sharing the material scrolls with it).
class UVPannerPerformance : public engine::Component {
public:
    // Scene data. Our materials carry one texture, the main one ("_MainTex").
    std::shared_ptr<engine::Material> Material;
    std::string TextureName = "_MainTex";
    float AnimationSpeed = 0.0f;
    glm::vec2 AnimationDir{0.0f};

protected:
    void Update() override;

private:
    glm::vec2 m_TextureOffset{0.0f};
};

}  // namespace VelmoraSDKSlim
