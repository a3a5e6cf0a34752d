/*
 * Registers the mask on its object's RectTransform, and on destruction clears that pointer only if
 * it still names this mask.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RectMask2D::Awake() {
    m_RectTransform = dynamic_cast<RectTransform*>(&transform());
    if (m_RectTransform != nullptr) m_RectTransform->m_Mask = this;
}

void RectMask2D::OnDestroy() {
    if (m_RectTransform != nullptr && m_RectTransform->m_Mask == this) m_RectTransform->m_Mask = nullptr;
}

}  // namespace engine::ui
