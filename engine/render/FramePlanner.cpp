/*
 * Turns the registered cameras, renderers, outlines and sun into a FramePlan. Plan first runs
 * Collect, which does the work shared by all cameras once, then PlanView for each camera, which
 * culls the candidates, sorts them, batches them and attaches outlines. The member vectors are
 * scratch space reused between calls to save allocations, so one planner must not run two plans at
 * the same time. The plan holds raw pointers to cameras, meshes, materials and textures, which
 * must outlive its use.
 */
#include "engine/render/FramePlanner.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Logger.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Texture.h"

namespace engine {

void FramePlanner::Plan(const RenderRegistry& registry, const RenderSettings& settings,
                        const glm::ivec2& screenSize, const UiDrawList* interface, FramePlan& plan) {
    // Must come before any PlanView, which reads the candidates and outlined renderers gathered
    // here.
    Collect(registry);

    m_TargetCameras.clear();
    for (const Camera* camera : registry.cameras()) {
        if (camera->targetTexture()) m_TargetCameras.push_back(camera);
    }
    // Lowest depth first; the registry's order (the order of enabling) settles ties.
    std::stable_sort(m_TargetCameras.begin(), m_TargetCameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    const Camera* screenCamera = registry.ScreenCamera();

    // Resizing rather than clearing lets the views that remain keep their vectors' memory from the
    // last frame; PlanView overwrites all their fields. Two target cameras and a screen camera
    // give three views, with the screen at index 2.
    plan.views.resize(m_TargetCameras.size() + (screenCamera != nullptr ? 1 : 0));
    for (std::size_t i = 0; i < m_TargetCameras.size(); ++i)
        PlanView(*m_TargetCameras[i], screenSize, settings, plan.views[i]);
    if (screenCamera != nullptr) PlanView(*screenCamera, screenSize, settings, plan.views.back());

    plan.hasScreenCamera = screenCamera != nullptr;
    plan.settings = settings;
    plan.screenSize = screenSize;
    plan.interface = interface;
    // The plan is reused, so without this reset a sun that has gone would still light the frame.
    plan.lighting = SceneLighting{};
    if (const Light* sun = registry.Sun()) {
        plan.lighting.hasSun = true;
        plan.lighting.towardSun = -glm::normalize(sun->direction());
        plan.lighting.sunColor = sun->color() * sun->intensity();
    }
}

// Tells whether a renderer has a mesh with indices, a material and sound mesh data. Missing parts
// are skipped without a message, while a mesh problem is logged. The verdict is remembered by mesh
// version alone, so an edit must change the version to be checked again.
bool FramePlanner::CanDraw(const MeshRenderer& renderer) {
    if (!renderer.sharedMesh() || !renderer.sharedMaterial()) return false;
    const Mesh& mesh = *renderer.sharedMesh();
    if (mesh.indices().empty()) return false;
    // Checked once per edit of the mesh, and a broken one reported once, not every frame.
    if (const auto known = m_MeshChecks.find(mesh.version()); known != m_MeshChecks.end())
        return known->second;
    // The whole memory is dropped at the limit, which bounds it as edits bring new versions.
    // Meshes still in use are then checked again, and broken ones reported again.
    if (m_MeshChecks.size() >= kRememberedMeshChecks) m_MeshChecks.clear();
    const std::string problem = mesh.Problem();
    if (!problem.empty()) m_Log.Error("not drawn: " + problem);
    m_MeshChecks.emplace(mesh.version(), problem.empty());
    return problem.empty();
}

void FramePlanner::Collect(const RenderRegistry& registry) {
    m_Candidates.clear();
    for (const MeshRenderer* renderer : registry.meshRenderers()) {
        if (!CanDraw(*renderer)) continue;
        const glm::mat4 model = renderer->transform().localToWorldMatrix();
        const glm::mat3 linear(model);
        const int layer = renderer->gameObject().layer();
        // The inverse transpose keeps normals perpendicular to surfaces under uneven scale. Layer
        // 3 becomes bit 8; a layer outside 0 to 31 gets no bit, so no culling mask matches it. A
        // negative determinant means an odd number of axes is flipped.
        m_Candidates.push_back(Candidate{renderer, model, glm::transpose(glm::inverse(linear)),
                                         renderer->sharedMesh()->bounds().Transformed(model),
                                         layer >= 0 && layer < 32 ? 1u << layer : 0u,
                                         glm::determinant(linear) < 0.0f});
    }
    m_Outlined.clear();
    for (const Outline* outline : registry.outlines()) {
        if (outline->width() <= 0.0f) continue;
        // An outline covers the renderers of its object and those below it. With nested outlines a
        // renderer is listed once for each of them.
        for (const MeshRenderer* renderer : outline->gameObject().GetComponentsInChildren<MeshRenderer>())
            m_Outlined.push_back(OutlinedRenderer{renderer, outline});
    }
    // Ordered by address so that PlanOutlines can use a binary search; both comparisons must stay
    // the same.
    std::sort(m_Outlined.begin(), m_Outlined.end(),
              [](const OutlinedRenderer& a, const OutlinedRenderer& b) { return a.renderer < b.renderer; });
}

void FramePlanner::PlanView(const Camera& camera, const glm::ivec2& screenSize,
                            const RenderSettings& settings, ViewPlan& view) {
    view.camera = &camera;
    view.target = camera.targetTexture().get();
    view.targetSize =
        view.target != nullptr ? glm::ivec2(view.target->width(), view.target->height()) : screenSize;
    const glm::vec4 rect = camera.rect();
    const glm::vec2 size(view.targetSize);
    // Fractions become whole pixels by rounding: a width of 0.3 on a 1366 pixel target is 409.8,
    // so 410.
    view.viewport =
        glm::ivec4(glm::round(glm::vec4(rect.x * size.x, rect.y * size.y, rect.z * size.x, rect.w * size.y)));
    view.clearFlags = camera.clearFlags();
    view.clearColor = camera.clearFlags() == CameraClearFlags::Sky ? glm::vec4(settings.skyColor, 1.0f)
                                                                   : camera.backgroundColor();
    view.view = camera.worldToCameraMatrix();
    view.projection = camera.projectionMatrix();
    view.viewProjection = view.projection * view.view;
    view.cameraPosition = camera.transform().position();

    view.items.clear();
    view.culledCount = 0;
    const Frustum frustum(view.viewProjection);
    const glm::vec3 forward = camera.transform().forward();
    for (const Candidate& candidate : m_Candidates) {
        // Tested before the frustum because it is cheaper, and so that culledCount leaves out
        // renderers hidden by their layer.
        if ((candidate.layerBit & camera.cullingMask()) == 0) continue;
        if (!frustum.Intersects(candidate.worldBounds)) {
            ++view.culledCount;
            continue;
        }
        // Distance along the view direction, not straight to the camera, so objects side by side
        // on a plane facing the camera get equal depths.
        const float depth = glm::dot(candidate.worldBounds.center() - view.cameraPosition, forward);
        view.items.push_back(DrawItem{candidate.renderer, candidate.renderer->sharedMesh().get(),
                                      candidate.renderer->sharedMaterial().get(), candidate.model,
                                      candidate.normalMatrix, depth, candidate.mirrored});
    }
    // The order is fixed: Batch merges neighbours, and both batches and outlines refer to items by
    // index, so items must not move after sorting.
    SortItems(view);
    Batch(view);
    PlanOutlines(view);
}

namespace {
// Compares exactly the keys that GroupsRuns ranks before depth. A key added to one must be added
// to the other, or equal runs would no longer lie side by side.
bool SameRun(const auto& a, const auto& b) {
    return a.queue == b.queue && a.transparent == b.transparent && a.material == b.material &&
           a.mesh == b.mesh && a.mirrored == b.mirrored;
}

// Queue, then opaque before transparent, then the run (a pointer order: only grouping matters here), then
// nearest first.
bool GroupsRuns(const auto& a, const auto& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    // Differing flags mean that exactly one is transparent, so returning b's flag puts the opaque
    // one first.
    if (a.transparent != b.transparent) return b.transparent;
    if (a.material != b.material) return std::less<>()(a.material, b.material);
    if (a.mesh != b.mesh) return std::less<>()(a.mesh, b.mesh);
    if (a.mirrored != b.mirrored) return b.mirrored;
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.order < b.order;
}

// Orders whole runs and ignores mesh and material, whose addresses should not decide what is drawn
// first. Transparent runs carry a negated depth, so the same ascending comparison puts the
// farthest first.
bool RunsBefore(const auto& a, const auto& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.transparent != b.transparent) return b.transparent;
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.order < b.order;
}
}  // namespace

void FramePlanner::SortItems(ViewPlan& view) {
    m_Sorting.clear();
    for (std::uint32_t i = 0; i < view.items.size(); ++i) {
        const DrawItem& item = view.items[i];
        m_Sorting.push_back(SortEntry{item.material->renderQueue(), item.material->transparent(),
                                      item.mirrored, item.material, item.mesh, item.viewDepth,
                                      item.renderer->InstanceId(), i});
    }
    // Gather the items into runs of one mesh and material, each nearest first; then order the runs. The
    // earliest renderer of a run settles ties, which keeps the order the same from one frame to the next.
    std::sort(m_Sorting.begin(), m_Sorting.end(),
              [](const SortEntry& a, const SortEntry& b) { return GroupsRuns(a, b); });
    m_Runs.clear();
    // No step in the loop header: begin jumps to the end of each run found.
    for (std::uint32_t begin = 0; begin < m_Sorting.size();) {
        std::uint32_t end = begin + 1;
        while (end < m_Sorting.size() && SameRun(m_Sorting[end], m_Sorting[begin]))
            ++end;
        const SortEntry& first = m_Sorting[begin];
        // Blending needs the farther surface drawn first, so each item becomes its own run. Depths
        // 2 and 9 become keys -2 and -9, and the item at 9 is drawn first.
        if (first.transparent) {
            // Back to front, item by item, whatever they share.
            for (std::uint32_t i = begin; i < end; ++i)
                m_Runs.push_back(Run{first.queue, true, -m_Sorting[i].depth, m_Sorting[i].order, i, i + 1});
        } else {
            // Entries in a run are sorted by depth, so the first has the nearest depth but not
            // necessarily the lowest order; that takes a search.
            std::uint64_t earliest = first.order;
            for (std::uint32_t i = begin; i < end; ++i)
                earliest = std::min(earliest, m_Sorting[i].order);
            m_Runs.push_back(Run{first.queue, false, first.depth, earliest, begin, end});
        }
        begin = end;
    }
    std::sort(m_Runs.begin(), m_Runs.end(), [](const Run& a, const Run& b) { return RunsBefore(a, b); });
    m_SortedItems.clear();
    for (const Run& run : m_Runs) {
        for (std::uint32_t i = run.begin; i < run.end; ++i)
            m_SortedItems.push_back(view.items[m_Sorting[i].item]);
    }
    // Swapping hands the sorted list over without a copy and keeps the old buffer for the next
    // view.
    view.items.swap(m_SortedItems);
}

void FramePlanner::Batch(ViewPlan& view) const {
    view.batches.clear();
    for (std::uint32_t i = 0; i < view.items.size(); ++i) {
        const DrawItem& item = view.items[i];
        if (!view.batches.empty()) {
            DrawBatch& last = view.batches.back();
            // Only neighbours merge, so the drawing order is kept: items A A B A give batches of
            // 2, 1 and 1. Mirrored items stay apart because their triangles wind the other way.
            // Transparent neighbours that share mesh and material merge as well.
            if (last.mesh == item.mesh && last.material == item.material && last.mirrored == item.mirrored) {
                ++last.itemCount;
                continue;
            }
        }
        view.batches.push_back(
            DrawBatch{item.mesh, item.material, i, 1, item.material->transparent(), item.mirrored});
    }
}

void FramePlanner::PlanOutlines(ViewPlan& view) const {
    view.outlines.clear();
    if (m_Outlined.empty()) return;
    for (std::uint32_t i = 0; i < view.items.size(); ++i) {
        const MeshRenderer* renderer = view.items[i].renderer;
        // Finds the first entry for this renderer, if there is one; the loop below then adds one
        // outline for each entry that names it.
        auto found = std::lower_bound(
            m_Outlined.begin(), m_Outlined.end(), renderer,
            [](const OutlinedRenderer& entry, const MeshRenderer* key) { return entry.renderer < key; });
        for (; found != m_Outlined.end() && found->renderer == renderer; ++found)
            view.outlines.push_back(OutlineDraw{i, found->outline->color(), found->outline->width()});
    }
}

}  // namespace engine
