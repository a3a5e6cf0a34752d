/*
 * Resolves a material's draw queue and looks up its named parameters, returning the caller's
 * fallback for names not set.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string name, const glm::vec4& color) : m_Name(std::move(name)), m_Color(color) {}

int Material::renderQueue() const {
    // A set queue wins over transparency: a transparent material given 2000 draws at 2000, not
    // 3000.
    if (m_RenderQueue != kUnset) return m_RenderQueue;
    return m_Transparent ? kTransparentQueue : kGeometryQueue;
}

float Material::GetFloat(const std::string& name, float fallback) const {
    const auto found = m_Floats.find(name);
    return found == m_Floats.end() ? fallback : found->second;
}

glm::vec4 Material::GetColor(const std::string& name, const glm::vec4& fallback) const {
    const auto found = m_Colors.find(name);
    return found == m_Colors.end() ? fallback : found->second;
}

}  // namespace engine
