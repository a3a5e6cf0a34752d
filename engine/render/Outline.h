#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// Highlights an object while enabled: a band of solid colour around the silhouette of every mesh renderer
// on the object and its children, `width` pixels wide (on a 720-line view; denser views scale it) however
// near or far the object is. Drawn as copies of the meshes shifted across the screen all round, masked off
// where the object itself shows, so the band lies only outside its silhouette.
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
    float m_Width = 3.0f;
};

}  // namespace engine
