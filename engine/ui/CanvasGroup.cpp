/*
 * Combines the canvas groups on and above an element into one alpha, one interactable flag and one
 * raycast flag. Under folds a single group into the state from above it, and StateAt repeats that
 * fold along the transform chain, outermost group first. Awake registers the group on its
 * RectTransform and OnDestroy withdraws it.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

GroupState GroupState::Under(const CanvasGroup& group) const {
    const GroupState parent = group.ignoreParentGroups() ? GroupState{} : *this;
    return GroupState{parent.alpha * group.alpha(), parent.interactable && group.interactable(),
                      parent.blocksRaycasts && group.blocksRaycasts()};
}

void CanvasGroup::SetAlpha(float alpha) {
    m_Alpha = std::clamp(alpha, 0.0f, 1.0f);
}

GroupState CanvasGroup::StateAt(const Transform& element) {
    std::vector<const CanvasGroup*> groups;  // nearest first
    for (const Transform* at = &element; at != nullptr; at = at->parent()) {
        const CanvasGroup* group = at->gameObject().GetComponent<CanvasGroup>();
        if (group == nullptr || !group->isActiveAndEnabled()) continue;
        groups.push_back(group);
        // Tested after the push, so a group that ignores its parents still counts itself. Disabled
        // groups were skipped above and cannot end the walk.
        if (group->ignoreParentGroups()) break;
    }
    GroupState state;
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        state = state.Under(**it);
    return state;
}

void CanvasGroup::Awake() {
    m_RectTransform = dynamic_cast<RectTransform*>(&transform());
    if (m_RectTransform != nullptr) m_RectTransform->m_Group = this;
}

void CanvasGroup::OnDestroy() {
    if (m_RectTransform != nullptr && m_RectTransform->m_Group == this) m_RectTransform->m_Group = nullptr;
}

}  // namespace engine::ui
