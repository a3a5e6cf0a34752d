/*
 * Swaps in a renderer through a factory callback.
 */
#include "engine/render/gl/UseOpenGl.h"

#include "engine/loop/Engine.h"
#include "engine/render/gl/GlRenderer.h"

namespace engine {

GlRenderer* UseOpenGl(Engine& engine, std::string& failure) {
    GlRenderer* installed = nullptr;
    engine.ReplaceRenderer([&]() -> std::unique_ptr<Renderer> {
        auto created = GlRenderer::Create(engine.scenes(), engine.screen(), engine.log(), failure);
        // The raw pointer is noted before the return hands ownership over; a failed creation
        // leaves it null.
        installed = created.get();
        return created;
    });
    return installed;
}

}  // namespace engine
