/*
 * Lists an outline with the current renderer while it is enabled and drops it on disable or
 * destruction; without a renderer, nothing happens.
 */
#include "engine/render/Outline.h"

#include "engine/render/Renderer.h"

namespace engine {

Outline::~Outline() {
    if (Renderer* renderer = Renderer::Current()) renderer->registry().Remove(*this);
}

void Outline::OnEnable() {
    if (Renderer* renderer = Renderer::Current()) renderer->registry().Add(*this);
}

void Outline::OnDisable() {
    if (Renderer* renderer = Renderer::Current()) renderer->registry().Remove(*this);
}

}  // namespace engine
