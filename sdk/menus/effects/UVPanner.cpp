#include "sdk/menus/effects/UVPanner.h"

#include "engine/loop/Engine.h"

namespace VelmoraSDKSlim {

namespace {

// Built through the setters, so the copy has a version of its own and is uploaded on its own.
std::shared_ptr<engine::Mesh> CopyOf(const engine::Mesh& mesh) {
    auto copy = std::make_shared<engine::Mesh>(mesh.name());
    copy->SetPositions(mesh.positions());
    copy->SetNormals(mesh.normals());
    copy->SetUvs(mesh.uvs());
    copy->SetColors(mesh.colors());
    copy->SetIndices(mesh.indices());
    return copy;
}

}  // namespace

void UVPanner::Start() {
    if (!Renderer || Renderer->sharedMesh() == nullptr) return;
    m_Mesh = CopyOf(*Renderer->sharedMesh());
    Renderer->SetSharedMesh(m_Mesh);
    m_UVs = m_Mesh->uvs();
    for (glm::vec2& uv : m_UVs)
        uv *= UVScale;
    m_Mesh->SetUvs(m_UVs);
}

void UVPanner::Update() {
    if (m_Mesh == nullptr) return;
    const glm::vec2 step =
        UVPanDirection * AnimationSpeed * static_cast<float>(engine::Engine::Get().time().deltaTime());
    for (glm::vec2& uv : m_UVs)
        uv += step;
    m_Mesh->SetUvs(m_UVs);
}

}  // namespace VelmoraSDKSlim
