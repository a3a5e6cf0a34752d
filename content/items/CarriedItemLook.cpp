#include "content/items/CarriedItemLook.h"

#include <algorithm>

#include "game/common/PlayerManager.h"

namespace content {

float CarriedItemLook::HeldScaleFor(const glm::vec3& size) {
    const float longest = std::max({size.x, size.y, size.z});
    return longest > kHeldSize ? kHeldSize / longest : 1.0f;
}

void CarriedItemLook::LateUpdate() {
    const bool carried =
        !PlayerManager::IsInstanceNull() && PlayerManager::Instance().objectHolder.Get() == &transform();
    if (carried == m_Carried) return;
    m_Carried = carried;
    engine::Transform* shown = model.Get();
    if (shown == nullptr) return;
    const float scale = carried ? heldScale : 1.0f;
    shown->SetLocalScale(glm::vec3(scale));
    shown->SetLocalPosition(restPosition * scale);
}

}  // namespace content
