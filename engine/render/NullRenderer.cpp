/*
 * Tallies the draws in a frame plan without a GPU: one per batch, one per outline and one per
 * interface command that has indices.
 */
#include "engine/render/NullRenderer.h"

#include "engine/mesh/Mesh.h"
#include "engine/render/UiDrawList.h"

namespace engine {

void NullRenderer::Draw(const FramePlan& plan, RenderStats& stats) {
    for (const ViewPlan& view : plan.views) {
        for (const DrawBatch& batch : view.batches) {
            ++stats.drawCalls;
            // A batch of 10 items sharing a 12-triangle mesh is one draw call but 120 triangles.
            stats.triangles += batch.mesh->triangleCount() * batch.itemCount;
        }
        stats.outlineDrawCalls += static_cast<int>(view.outlines.size());
        stats.drawCalls += static_cast<int>(view.outlines.size());
    }
    if (plan.interface != nullptr) {
        for (const UiDrawCommand& command : plan.interface->commands()) {
            if (command.indexCount == 0) continue;
            ++stats.interfaceDrawCalls;
            ++stats.drawCalls;
        }
    }
    ++m_FramesDrawn;
}

}  // namespace engine
