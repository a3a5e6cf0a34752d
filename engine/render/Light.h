#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// The directional light (the sun): it shines along its transform's +Z. When several are enabled, the
// brightest lights the scene.
class Light : public Component {
public:
    ~Light() override;

    const glm::vec3& color() const { return m_Color; }
    void SetColor(const glm::vec3& color) { m_Color = color; }
    float intensity() const { return m_Intensity; }
    void SetIntensity(float intensity) { m_Intensity = intensity; }
    // The way the light travels, in the world.
    glm::vec3 direction() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 m_Color{1.0f, 0.96f, 0.9f};
    float m_Intensity = 1.0f;
};

}  // namespace engine
