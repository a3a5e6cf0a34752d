/*
 * Derives the stick's visibility from the panels each frame, so panels need not report opening or
 * closing.
 */
#include "game/player/ThumbStickHider.h"

#include <algorithm>

bool ThumbStickHider::AnyPanelShown() const {
    return std::any_of(panels.begin(), panels.end(), [](const engine::Ref<engine::GameObject>& panel) {
        return panel && panel->activeInHierarchy();
    });
}

void ThumbStickHider::LateUpdate() {
    engine::GameObject* shown = stick.Get();
    if (shown == nullptr) return;
    const bool wanted = !AnyPanelShown();
    // Compares the stick's own flag, so SetActive is called only when the wanted state differs,
    // not every frame.
    if (shown->activeSelf() != wanted) shown->SetActive(wanted);
}
