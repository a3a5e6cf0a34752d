/*
 * Draws a planned frame with OpenGL: each view in turn, then the interface over them. Create
 * builds every mesh shader variant up front, and MeshVariant later finds one by its place in that
 * list. Within a view the instance matrices go to the GPU first, then opaque batches, outlines and
 * transparent batches are drawn in that order. The caches, the instance buffer and
 * m_CurrentProgram are shared by all views, and the frame number tells the caches what is still in
 * use. Most steps rely on OpenGL state set by the step before, so their order matters.
 */
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>

#include "engine/mesh/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/gl/GlShaderSources.h"

namespace engine {

namespace {
// The outline's shifted copies: enough that the band's narrowest place is within a tenth of its width.
constexpr int kOutlineDirections = 8;

// These numbers are the FOG_MODE values the shaders test and the order in which Create builds its
// variants, so all three have to change together.
int FogModeNumber(FogMode mode) {
    switch (mode) {
        case FogMode::Off:
            return 0;
        case FogMode::Linear:
            return 1;
        case FogMode::Exponential:
            return 2;
        case FogMode::ExponentialSquared:
            return 3;
    }
    return 0;
}

// epoxy gives a version as ten times the major number plus the minor, so 3.3 reads as 33.
bool ContextIsRecentEnough() {
    // Core 3.3 on the desktop, ES 3.0 on phones.
    return epoxy_is_desktop_gl() ? epoxy_gl_version() >= 33 : epoxy_gl_version() >= 30;
}
}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(const SceneManager& scenes, const Screen& screen, Logger& log,
                                               std::string& failure) {
    if (!ContextIsRecentEnough()) {
        failure = "the OpenGL context is version " + std::to_string(epoxy_gl_version()) +
                  "; 3.3 core (or ES 3.0) is needed";
        return nullptr;
    }
    std::vector<MeshProgram> meshPrograms;
    // The order of these loops fixes each variant's index. Fog off fills 0 and 1, linear fog 2 to
    // 5, exponential 6 to 9 and exponential squared 10 to 13; MeshVariant computes the same
    // numbers.
    for (int fogMode = 0; fogMode < kFogModes; ++fogMode) {
        for (const bool fogPerPixel : {false, true}) {
            // Without fog there is nothing to work out per pixel.
            if (fogPerPixel && fogMode == 0) continue;
            for (const bool textured : {false, true}) {
                // The fog code comes last because it tests FOG_MODE, which has to be defined by
                // then.
                const std::string defines = "#define FOG_MODE " + std::to_string(fogMode) + "\n" +
                                            (fogPerPixel ? "#define FOG_PER_PIXEL\n" : "") +
                                            (textured ? "#define TEXTURED\n" : "") + std::string(kMeshFog);
                std::optional<GlProgram> mesh =
                    GlProgram::Build("mesh", kMeshVertexShader, kMeshFragmentShader, failure, defines);
                if (!mesh) return nullptr;
                const GlProgram& program = *mesh;
                const MeshUniforms uniforms{
                    program.Uniform("uViewProjection"), program.Uniform("uScreenShift"),
                    program.Uniform("uViewportSize"),   program.Uniform("uColor"),
                    program.Uniform("uEmission"),       program.Uniform("uUnlit"),
                    program.Uniform("uSolid"),          program.Uniform("uTowardSun"),
                    program.Uniform("uSunColor"),       program.Uniform("uAmbient"),
                    program.Uniform("uCameraPosition"), program.Uniform("uFogParameters"),
                    program.Uniform("uFogColor"),       program.Uniform("uTextureTransform")};
                // glUniform calls act on the program in use, so it is bound before its sampler is
                // set. The sampler keeps texture unit 0 from then on, the unit DrawView makes
                // active. In untextured variants the location is -1 and the call does nothing.
                glUseProgram(program.get());
                glUniform1i(program.Uniform("uTexture"), 0);
                // `program` refers into `mesh`, so nothing may be read through it after this move.
                meshPrograms.push_back(MeshProgram{std::move(*mesh), uniforms});
            }
        }
    }
    std::optional<GlProgram> interface =
        GlProgram::Build("interface", kInterfaceVertexShader, kInterfaceFragmentShader, failure);
    if (!interface) return nullptr;
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<GlRenderer>(
        new GlRenderer(scenes, screen, log, std::move(meshPrograms), std::move(*interface)));
}

// Members are initialised in the order the class declares them. m_InstanceBuffer has to stay
// declared before m_Meshes, which takes its OpenGL name here.
GlRenderer::GlRenderer(const SceneManager& scenes, const Screen& screen, Logger& log,
                       std::vector<MeshProgram> meshPrograms, GlProgram interfaceProgram)
    : Renderer(scenes, screen, log),
      m_MeshPrograms(std::move(meshPrograms)),
      m_InstanceBuffer(GlName::MakeBuffer()),
      m_Meshes(m_InstanceBuffer.get()),
      m_Interface(std::move(interfaceProgram)) {}

const GlRenderer::MeshProgram& GlRenderer::MeshVariant(const FramePlan& plan, bool textured,
                                                       bool fogPerPixel) const {
    const int fogMode = FogModeNumber(plan.settings.fogMode);
    // Each fog mode after the first owns four variants, and the first owns only two, hence the
    // minus 2. Exponential fog per pixel with a texture is 2 * 4 - 2 + 2 + 1 = 9. With fog off
    // fogPerPixel is ignored, so callers may pass either value.
    const int fogVariant = fogMode == 0 ? 0 : fogMode * 4 - 2 + (fogPerPixel ? 2 : 0);
    return m_MeshPrograms[static_cast<std::size_t>(fogVariant + (textured ? 1 : 0))];
}

float GlRenderer::LongestVertexFoggedEdge(const RenderSettings& settings) {
    // The distance into the fog blended between the corners of triangles no longer than this stays within
    // a few hundredths of the fog's full change of the true one, which a player cannot tell apart.
    constexpr float kStepsAcrossTheFog = 4.0f;
    // Linear fog from 20 to 100 allows edges up to 80 / 4 = 20, and a density of 0.05 allows 1 /
    // (0.05 * 4) = 5. Infinity means that no edge is too long, as there is no fog to get wrong.
    // Linear fog whose end is not beyond its start gives 0, so any edge with a length goes per
    // pixel.
    switch (settings.fogMode) {
        case FogMode::Off:
            return std::numeric_limits<float>::infinity();
        case FogMode::Linear:
            return std::max(settings.fogEnd - settings.fogStart, 0.0f) / kStepsAcrossTheFog;
        case FogMode::Exponential:
        case FogMode::ExponentialSquared:
            // The fog thickens most steeply over a distance of about one over its density.
            return settings.fogDensity > 0.0f ? 1.0f / (settings.fogDensity * kStepsAcrossTheFog)
                                              : std::numeric_limits<float>::infinity();
    }
    return 0.0f;
}

bool GlRenderer::NeedsFogPerPixel(const DrawBatch& batch, const ViewPlan& view, float longestVertexFoggedEdge,
                                  RenderStats& stats) {
    // Without effective fog the answer is known before the mesh or the items are looked at.
    if (std::isinf(longestVertexFoggedEdge)) return false;
    const float longestEdge = PrepareMesh(*batch.mesh, stats).longestEdge;
    float largestScale = 0.0f;
    // The whole batch is one draw call with one program, so its most enlarged item decides for
    // all. The length of a model matrix column is the scale along that axis: with a longest edge
    // of 2 and scales of 1 and 3, the test uses 6.
    for (std::uint32_t i = batch.firstItem; i < batch.firstItem + batch.itemCount; ++i) {
        const glm::mat4& model = view.items[i].model;
        for (int axis = 0; axis < 3; ++axis)
            largestScale = std::max(largestScale, glm::length(glm::vec3(model[axis])));
    }
    return longestEdge * largestScale > longestVertexFoggedEdge;
}

// Binds without looking at m_CurrentProgram, so a call is right whatever program was bound before.
// The stored pointer leads into m_MeshPrograms, which must not grow or be reordered while it is
// kept.
void GlRenderer::UseProgram(const MeshProgram& program) {
    glUseProgram(program.program.get());
    m_CurrentProgram = &program;
}

void GlRenderer::Draw(const FramePlan& plan, RenderStats& stats) {
    // Raised before any drawing, since the caches are given this number with everything the frame
    // uses and again when they drop what is unused.
    ++m_Frame;
    m_LastScreenSize = plan.screenSize;
    if (!plan.hasScreenCamera) {
        // Nothing draws the screen: black, rather than what the last frame left there.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // A scissor rectangle limits glClear too, and here the whole screen has to turn black.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // A splash or a full-screen panel painted over everything hides the screen's 3D view: it is not drawn,
    // though what it draws stays ready so that nothing is sent or painted the moment the panel lifts.
    const std::optional<std::uint32_t> cover =
        plan.interface != nullptr ? plan.interface->ScreenCoverStart(plan.screenSize) : std::nullopt;
    for (const ViewPlan& view : plan.views) {
        // Only views that go to the screen are hidden by the cover. A view into a texture is drawn
        // as usual.
        if (cover && view.target == nullptr) {
            KeepReady(view, stats);
        } else {
            DrawView(view, plan, stats);
        }
    }
    if (plan.interface != nullptr)
        m_Interface.Draw(*plan.interface, plan.screenSize, cover, m_Textures, m_Frame, stats);
    // This has to come after the views and the interface. By now the caches have been asked for
    // everything the frame needs, including what KeepReady touched for hidden views.
    m_Meshes.ForgetUnused(m_Frame);
    m_Textures.ForgetUnused(m_Frame);
}

void GlRenderer::KeepReady(const ViewPlan& view, RenderStats& stats) {
    for (const DrawBatch& batch : view.batches) {
        PrepareMesh(*batch.mesh, stats);
        if (const Texture* texture = TextureIn(*batch.material, view)) {
            bool uploaded = false;
            m_Textures.Prepare(texture, m_Frame, uploaded);
            if (uploaded) ++stats.uploads;
        }
    }
}

void GlRenderer::DrawView(const ViewPlan& view, const FramePlan& plan, RenderStats& stats) {
    // A view without a target draws into framebuffer 0, the window's own.
    const GLuint framebuffer = view.target != nullptr ? m_Textures.Framebuffer(*view.target, m_Frame) : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(view.viewport.x, view.viewport.y, view.viewport.z, view.viewport.w);

    // The clear stays inside the camera's rectangle.
    glScissor(view.viewport.x, view.viewport.y, view.viewport.z, view.viewport.w);
    // glClear ignores the viewport, so the scissor has to hold it inside the rectangle.
    glEnable(GL_SCISSOR_TEST);
    // glClear also obeys the write masks. With depth or stencil writes off, old values would
    // survive the clear.
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    const glm::vec4 clear = view.clearColor;
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    const GLbitfield depthAndStencil = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    // A depth-only camera keeps the colours already there, so it can draw on top of an earlier
    // view.
    glClear(view.clearFlags == CameraClearFlags::DepthOnly ? depthAndStencil
                                                           : GL_COLOR_BUFFER_BIT | depthAndStencil);
    glDisable(GL_SCISSOR_TEST);
    // A view with no items still had to be cleared, so the return comes only here.
    if (view.items.empty()) return;

    glEnable(GL_DEPTH_TEST);
    // Less-or-equal lets a surface drawn a second time at the same depth pass, which the outline
    // mask counts on.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    // Uniform values belong to a program, so every variant this view may use gets the scene's
    // values now. The batches can then switch variants without sending them again. That is four
    // variants with fog and two without.
    for (const bool fogPerPixel : {false, true}) {
        for (const bool textured : {false, true}) {
            if (fogPerPixel && plan.settings.fogMode == FogMode::Off) continue;
            const MeshProgram& program = MeshVariant(plan, textured, fogPerPixel);
            UseProgram(program);
            SetSceneUniforms(program.uniforms, view, plan);
        }
    }
    const float longestVertexFoggedEdge = LongestVertexFoggedEdge(plan.settings);
    UploadInstances(view);

    const Material* current = nullptr;
    bool blending = false;
    // Blending is switched on once and stays on to the end of the loop, so the plan has to list
    // opaque batches before transparent ones.
    for (const DrawBatch& batch : view.batches) {
        if (batch.transparent && !blending) {
            // Outlines go with the opaque surfaces, before anything is blended over them.
            DrawOutlines(view, plan, stats);
            // DrawOutlines may have changed the program and overwritten its colour, emission and
            // unlit values, so the next batch must send its material again.
            current = nullptr;
            blending = true;
            glEnable(GL_BLEND);
            // Alpha has its own factors so that covering an opaque pixel leaves it opaque. Alpha
            // 0.5 over 1 gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            // Transparent surfaces are still tested against the opaque depth but leave no depth of
            // their own, so they do not cut each other out. It has to follow DrawOutlines, which
            // turns depth writes back on.
            glDepthMask(GL_FALSE);
        }
        const Texture* texture = TextureIn(*batch.material, view);
        const bool fogPerPixel = NeedsFogPerPixel(batch, view, longestVertexFoggedEdge, stats);
        const MeshProgram& program = MeshVariant(plan, texture != nullptr, fogPerPixel);
        if (&program != m_CurrentProgram) {
            UseProgram(program);
            // The new program holds whatever material it was last given, so even an unchanged
            // material has to be sent again.
            current = nullptr;
        }
        if (batch.material != current) {
            UseMaterial(*batch.material, texture, stats);
            current = batch.material;
        }
        DrawInstanced(batch, stats);
    }
    // With no transparent batch the outlines have not been drawn yet. Either way they are drawn
    // once per view.
    if (!blending) DrawOutlines(view, plan, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    // The index buffer binding is part of a vertex array, so leaving one bound would let later
    // code change a mesh by accident.
    glBindVertexArray(0);
}

// Writes to the program in use, so UseProgram has to come first with the same variant. Uniforms a
// variant lacks have location -1, which OpenGL ignores, so one list of calls serves all variants.
void GlRenderer::SetSceneUniforms(const MeshUniforms& uniforms, const ViewPlan& view, const FramePlan& plan) {
    const RenderSettings& settings = plan.settings;
    const SceneLighting& lighting = plan.lighting;
    glUniformMatrix4fv(uniforms.viewProjection, 1, GL_FALSE, &view.viewProjection[0][0]);
    glUniform3fv(uniforms.cameraPosition, 1, &view.cameraPosition[0]);
    glUniform3fv(uniforms.towardSun, 1, &lighting.towardSun[0]);
    // Without a sun its colour is black, which leaves only the ambient light and needs no shader
    // variant.
    const glm::vec3 sun = lighting.hasSun ? lighting.sunColor : glm::vec3(0.0f);
    glUniform3fv(uniforms.sunColor, 1, &sun[0]);
    glUniform3fv(uniforms.ambient, 1, &settings.ambientColor[0]);
    glUniform3f(uniforms.fogParameters, settings.fogStart, settings.fogEnd, settings.fogDensity);
    glUniform3fv(uniforms.fogColor, 1, &settings.fogColor[0]);
    glUniform2f(uniforms.screenShift, 0.0f, 0.0f);
    glUniform1f(uniforms.solid, 0.0f);
    const glm::vec2 viewport(view.viewport.z, view.viewport.w);
    glUniform2fv(uniforms.viewportSize, 1, &viewport[0]);
}

// Packs 16 floats of model matrix and 9 of normal matrix for each item, 25 in all, which
// kInstanceFloats has to match. Instances keep the order of view.items, so a batch's firstItem and
// an outline's item number are also places in this buffer. The next view overwrites it, so a
// view's draws must follow its own upload.
void GlRenderer::UploadInstances(const ViewPlan& view) {
    m_InstanceData.resize(view.items.size() * GlMeshCache::kInstanceFloats);
    float* out = m_InstanceData.data();
    for (const DrawItem& item : view.items) {
        out = std::copy_n(&item.model[0][0], 16, out);
        out = std::copy_n(&item.normalMatrix[0][0], 9, out);
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer.get());
    // A fresh store each view, so the driver need not wait for the previous view's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_InstanceData.size() * sizeof(float)),
                 m_InstanceData.data(), GL_STREAM_DRAW);
}

const Texture* GlRenderer::TextureIn(const Material& material, const ViewPlan& view) {
    // A camera cannot sample the target it is drawing into.
    const Texture* texture = material.texture().get();
    // A material without a texture gives null here too, whatever the target is.
    return texture == view.target ? nullptr : texture;
}

// Needs the right variant in use already, since the values go to m_CurrentProgram. Only the first
// three floats of the emission are sent, as its alpha has no use in the shader.
void GlRenderer::UseMaterial(const Material& material, const Texture* texture, RenderStats& stats) {
    const MeshUniforms& uniforms = m_CurrentProgram->uniforms;
    glUniform4fv(uniforms.color, 1, &material.color()[0]);
    const glm::vec4 emission = material.GetColor("emission");
    glUniform3fv(uniforms.emission, 1, &emission[0]);
    glUniform1f(uniforms.unlit, material.GetFloat("unlit"));
    if (texture == nullptr) return;
    const glm::vec4 textureTransform(material.textureScale(), material.textureOffset());
    glUniform4fv(uniforms.textureTransform, 1, &textureTransform[0]);
    bool uploaded = false;
    glBindTexture(GL_TEXTURE_2D, m_Textures.Prepare(texture, m_Frame, uploaded));
    if (uploaded) ++stats.uploads;
}

// A mesh may be asked for several times in a frame, for the fog test and again for drawing, so
// uploads are counted by the cache's flag and not by the calls.
const GlMeshCache::GpuMesh& GlRenderer::PrepareMesh(const Mesh& mesh, RenderStats& stats) {
    bool uploaded = false;
    const GlMeshCache::GpuMesh& gpu = m_Meshes.Prepare(mesh, m_Frame, uploaded);
    if (uploaded) ++stats.uploads;
    return gpu;
}

void GlRenderer::DrawInstanced(const DrawBatch& batch, RenderStats& stats) {
    const GlMeshCache::GpuMesh& gpu = PrepareMesh(*batch.mesh, stats);
    glBindVertexArray(gpu.vertexArray.get());
    // OpenGL 3.3 and ES 3.0 have no draw call that takes a first instance, so the start is set
    // through the vertex array, which has to be bound before this.
    m_Meshes.PointInstancesAt(batch.firstItem);
    // A mirroring transform turns the winding around.
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.itemCount));
    ++stats.drawCalls;
    // A mesh of 36 indices drawn for 10 items counts as 12 * 10 = 120 triangles.
    stats.triangles += static_cast<std::size_t>(gpu.indexCount / 3) * batch.itemCount;
}

void GlRenderer::DrawOutlines(const ViewPlan& view, const FramePlan& plan, RenderStats& stats) {
    if (view.outlines.empty()) return;
    // The outline's solid colour needs no texture; its fog is worked out per pixel, since the outlined
    // meshes may be long.
    const MeshProgram& program = MeshVariant(plan, false, true);
    if (&program != m_CurrentProgram) UseProgram(program);
    const MeshUniforms& uniforms = program.uniforms;
    // First the outlined surfaces, where they are seen, into the stencil only; then copies of them shifted
    // by the width every way round, drawn only outside that mask. Together the copies make an even band
    // around the silhouette whatever the mesh's shape or distance, never over the object itself.
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    // Only pixels that pass the depth test are marked with 1, so hidden parts of an object stay
    // out of the mask. The rest is 0 from the clear in DrawView.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    for (const OutlineDraw& outline : view.outlines)
        DrawOutlinedItem(view, outline, stats);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    // All outlines share one mask, so the band of one object does not run over another outlined
    // object either.
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    // The copies must test the mask without changing it.
    glStencilMask(0x00);
    // Both faces: an open mesh's silhouette is its back faces too.
    glDisable(GL_CULL_FACE);
    glUniform1f(uniforms.solid, 1.0f);
    glUniform1f(uniforms.unlit, 1.0f);
    const glm::vec3 none(0.0f);
    glUniform3fv(uniforms.emission, 1, &none[0]);
    // Widths are pixels of a 720-line view, so a phone's denser screen shows the same band.
    const float scale = std::max(1.0f, static_cast<float>(view.viewport.w) / 720.0f);
    for (const OutlineDraw& outline : view.outlines) {
        if (outline.width <= 0.0f) continue;
        glUniform4fv(uniforms.color, 1, &outline.color[0]);
        for (int step = 0; step < kOutlineDirections; ++step) {
            // The copies are 45 degrees apart. Halfway between two of them a straight edge has
            // moved by cos(22.5 degrees), about 0.92 of the width, which is the narrowest the band
            // gets.
            const float angle = glm::two_pi<float>() * static_cast<float>(step) / kOutlineDirections;
            const glm::vec2 shift = glm::vec2(std::cos(angle), std::sin(angle)) * outline.width * scale;
            glUniform2fv(uniforms.screenShift, 1, &shift[0]);
            DrawOutlinedItem(view, outline, stats);
        }
        ++stats.outlineDrawCalls;
    }
    // This variant also draws ordinary untextured meshes, so the shift and the solid flag must go
    // back to zero. The colour, emission and unlit values are left changed, and DrawView sends the
    // material again.
    glUniform2f(uniforms.screenShift, 0.0f, 0.0f);
    glUniform1f(uniforms.solid, 0.0f);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glStencilMask(0xFF);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
}

// Draws one item with whatever program, stencil and colour state the caller has set. Both outline
// passes use it, so the mask and the shifted copies come from the same mesh and matrices.
void GlRenderer::DrawOutlinedItem(const ViewPlan& view, const OutlineDraw& outline, RenderStats& stats) {
    const DrawItem& item = view.items[outline.item];
    const GlMeshCache::GpuMesh& gpu = PrepareMesh(*item.mesh, stats);
    glFrontFace(item.mirrored ? GL_CCW : GL_CW);
    glBindVertexArray(gpu.vertexArray.get());
    m_Meshes.PointInstancesAt(outline.item);
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, 1);
    ++stats.drawCalls;
}

// Returns nothing until a frame with a real size has been drawn. Rows come bottom first, as OpenGL
// reads them, at four bytes a pixel. With a double-buffered window it has to run before the
// buffers are swapped, since the back buffer's content is undefined afterwards.
std::optional<Image> GlRenderer::ReadScreen() {
    Image image;
    image.width = m_LastScreenSize.x;
    image.height = m_LastScreenSize.y;
    if (image.width <= 0 || image.height <= 0) return std::nullopt;
    image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Rows are then written without padding, which is what the buffer's size assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return image;
}

}  // namespace engine
