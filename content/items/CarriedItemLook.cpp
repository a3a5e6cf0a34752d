#include "content/items/CarriedItemLook.h"

#include <algorithm>

#include "game/common/PlayerManager.h"
#include "game/storage/interaction/RaySystem.h"

namespace content {

float CarriedItemLook::HeldScaleFor(const glm::vec3& size) {
    const float longest = std::max({size.x, size.y, size.z});
    return longest > kHeldSize ? kHeldSize / longest : 1.0f;
}

void CarriedItemLook::LateUpdate() {
    const bool carried =
        !PlayerManager::IsInstanceNull() && PlayerManager::Instance().objectHolder.Get() == &transform();
    engine::Transform* shown = model.Get();
    if (shown == nullptr) return;
    if (carried != m_Carried) {
        m_Carried = carried;
        const float scale = carried ? heldScale : 1.0f;
        shown->SetLocalScale(glm::vec3(scale));
        shown->SetLocalPosition(restPosition * scale);
    }
    if (carried) KeepOutOfTheEyes(*shown);
}

void CarriedItemLook::KeepOutOfTheEyes(engine::Transform& shown) const {
    // The item's body can be pushed back towards the player (against the pickup's side, a shelf); its model
    // then stays at arm's length along the same line, so it never covers the view.
    const RaySystem* eyes = PlayerManager::Instance().raySystem.Get();
    glm::vec3 shift(0.0f);
    if (eyes != nullptr) {
        const glm::vec3 fromEyes = transform().position() - eyes->transform().position();
        const float distance = glm::length(fromEyes);
        if (distance > 1e-4f && distance < kNearestHeld)
            shift = fromEyes / distance * (kNearestHeld - distance);
    }
    shown.SetLocalPosition(restPosition * heldScale + glm::inverse(transform().rotation()) * shift);
}

}  // namespace content
