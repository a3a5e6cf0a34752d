#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/gl/GlInterfacePass.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlName.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextureCache.h"

namespace engine {

// The renderer on OpenGL 3.3 core (and OpenGL ES 3.0: it uses only what both have). Draws each batch of one
// mesh and material with one instanced call; meshes and textures stay on the GPU until they change.
class GlRenderer final : public Renderer {
public:
    // Needs the window's context current on this thread. Null with the reason in `failure` when the context
    // is too old or a shader does not build.
    static std::unique_ptr<GlRenderer> Create(const SceneManager& scenes, const Screen& screen, Logger& log,
                                              std::string& failure);

    std::optional<Image> ReadScreen() override;
    std::string Describe() const override { return "OpenGL renderer"; }

protected:
    void Draw(const FramePlan& plan, RenderStats& stats) override;

private:
    struct MeshUniforms {
        GLint viewProjection, screenShift, viewportSize, color, emission, unlit, solid, towardSun, sunColor,
            ambient, cameraPosition, fogParameters, fogColor, textureTransform;
    };
    // One variant of the mesh shader: a fog mode, worked out per vertex or per pixel, with or without a
    // texture.
    struct MeshProgram {
        GlProgram program;
        MeshUniforms uniforms;
    };
    static constexpr int kFogModes = 4;

    GlRenderer(const SceneManager& scenes, const Screen& screen, Logger& log,
               std::vector<MeshProgram> meshPrograms, GlProgram interfaceProgram);

    const MeshProgram& MeshVariant(const FramePlan& plan, bool textured, bool fogPerPixel) const;
    // How long a triangle may be in the world for the fog worked out at its corners to look right.
    static float LongestVertexFoggedEdge(const RenderSettings& settings);
    bool NeedsFogPerPixel(const DrawBatch& batch, const ViewPlan& view, float longestVertexFoggedEdge,
                          RenderStats& stats);
    void UseProgram(const MeshProgram& program);
    void DrawView(const ViewPlan& view, const FramePlan& plan, RenderStats& stats);
    // Readies the view's meshes and textures without drawing them.
    void KeepReady(const ViewPlan& view, RenderStats& stats);
    void SetSceneUniforms(const MeshUniforms& uniforms, const ViewPlan& view, const FramePlan& plan);
    void UploadInstances(const ViewPlan& view);
    // The texture the material draws with in this view, or null when it draws with its colours alone.
    static const Texture* TextureIn(const Material& material, const ViewPlan& view);
    void UseMaterial(const Material& material, const Texture* texture, RenderStats& stats);
    void DrawInstanced(const DrawBatch& batch, RenderStats& stats);
    void DrawOutlines(const ViewPlan& view, const FramePlan& plan, RenderStats& stats);
    void DrawOutlinedItem(const ViewPlan& view, const OutlineDraw& outline, RenderStats& stats);
    const GlMeshCache::GpuMesh& PrepareMesh(const Mesh& mesh, RenderStats& stats);

    // Without fog, then by fog mode with the fog per vertex before per pixel; untextured before textured.
    std::vector<MeshProgram> m_MeshPrograms;
    const MeshProgram* m_CurrentProgram = nullptr;
    GlName m_InstanceBuffer;
    GlMeshCache m_Meshes;
    GlTextureCache m_Textures;
    GlInterfacePass m_Interface;
    std::vector<float> m_InstanceData;
    glm::ivec2 m_LastScreenSize{0};
    std::uint64_t m_Frame = 0;
};

}  // namespace engine
