#include "game/guide/steps/MaskObject.h"

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void MaskObject::Start() {
    for (const auto& object : ObjMasked) {
        if (!object) continue;
        engine::MeshRenderer* renderer = object->GetComponent<engine::MeshRenderer>();
        if (renderer == nullptr || !renderer->sharedMaterial()) continue;
        // The renderer gets a material of its own, so the objects that share the original keep their order.
        auto own = std::make_shared<engine::Material>(*renderer->sharedMaterial());
        own->SetRenderQueue(kMaskedRenderQueue);
        renderer->SetSharedMaterial(std::move(own));
    }
}
