#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// Highlights an object while enabled: a band of solid colour around the silhouette of every mesh renderer
// on the object and its children. Drawn as the mesh's hull grown by `width` world units and turned inside
// out, so only the part sticking out past the mesh shows.
class Outline : public Component {
public:
    ~Outline() override;

    const glm::vec4& color() const { return m_Color; }
    void SetColor(const glm::vec4& color) { m_Color = color; }
    float width() const { return m_Width; }
    void SetWidth(float width) { m_Width = width > 0.0f ? width : 0.0f; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec4 m_Color{1.0f, 0.85f, 0.2f, 1.0f};
    float m_Width = 0.05f;
};

}  // namespace engine
