/*
 * Walks the lines from top to bottom, keeping a running y that only shown lines push down.
 */
#include "game/guide/GuideLinesLayout.h"

#include "engine/core/GameObject.h"

void GuideLinesLayout::LateUpdate() {
    Arrange();
}

void GuideLinesLayout::Arrange() {
    float y = -top;
    for (const engine::Ref<engine::ui::RectTransform>& ref : lines) {
        engine::ui::RectTransform* line = ref.Get();
        if (line == nullptr || !line->gameObject().activeInHierarchy()) continue;
        const glm::vec2 at = line->anchoredPosition();
        if (at.y != y) line->SetAnchoredPosition({at.x, y});
        y -= line->sizeDelta().y + kGap;
    }
}
