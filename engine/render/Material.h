#pragma once

#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace engine {

class Texture;

// How a mesh's surface looks: a colour (times the vertex colours and the optional texture), named float and
// colour parameters, and where it draws in the frame. Many renderers share one material.
//
// The built-in lit shader reads the colour parameter "emission" (added after lighting, so it glows through
// shade and is still fogged) and the float "unlit" (1 ignores the light: full colour).
class Material {
public:
    // Queues as commonly numbered: opaque geometry, then transparent surfaces.
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    explicit Material(std::string name = "Material", const glm::vec4& color = glm::vec4(1.0f));

    const std::string& name() const { return m_Name; }
    const glm::vec4& color() const { return m_Color; }
    void SetColor(const glm::vec4& color) { m_Color = color; }
    const std::shared_ptr<const Texture>& texture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<const Texture> texture) { m_Texture = std::move(texture); }
    // Where the texture is sampled: uv * scale + offset (scrolling water, conveyor belts).
    const glm::vec2& textureOffset() const { return m_TextureOffset; }
    void SetTextureOffset(const glm::vec2& offset) { m_TextureOffset = offset; }
    const glm::vec2& textureScale() const { return m_TextureScale; }
    void SetTextureScale(const glm::vec2& scale) { m_TextureScale = scale; }

    // Transparent surfaces blend over what is behind them, drawn back to front without writing depth.
    bool transparent() const { return m_Transparent; }
    void SetTransparent(bool transparent) { m_Transparent = transparent; }
    // Lower queues draw first. Unless set, opaque materials use the geometry queue and transparent ones
    // the transparent queue.
    int renderQueue() const;
    void SetRenderQueue(int queue) { m_RenderQueue = queue; }
    void ResetRenderQueue() { m_RenderQueue = kUnset; }

    void SetFloat(const std::string& name, float value) { m_Floats[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    bool HasFloat(const std::string& name) const { return m_Floats.contains(name); }
    void SetColor(const std::string& name, const glm::vec4& value) { m_Colors[name] = value; }
    glm::vec4 GetColor(const std::string& name, const glm::vec4& fallback = glm::vec4(0.0f)) const;
    bool HasColor(const std::string& name) const { return m_Colors.contains(name); }
    const std::map<std::string, float>& floats() const { return m_Floats; }
    const std::map<std::string, glm::vec4>& colors() const { return m_Colors; }

private:
    static constexpr int kUnset = -1;

    std::string m_Name;
    glm::vec4 m_Color;
    std::shared_ptr<const Texture> m_Texture;
    glm::vec2 m_TextureOffset{0.0f};
    glm::vec2 m_TextureScale{1.0f};
    bool m_Transparent = false;
    int m_RenderQueue = kUnset;
    std::map<std::string, float> m_Floats;
    std::map<std::string, glm::vec4> m_Colors;
};

}  // namespace engine
