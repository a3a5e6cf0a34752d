/*
 * Switches overlays by alpha and input flags together, and puts icons on images.
 */
#include "crosspromo/placements/OverlayVisibility.h"

void SetOverlayShown(engine::ui::CanvasGroup& group, bool shown) {
    group.SetAlpha(shown ? 1.0f : 0.0f);
    group.SetInteractable(shown);
    group.SetBlocksRaycasts(shown);
}

bool IsOverlayShown(const engine::ui::CanvasGroup& group) {
    // Exact comparison works because SetOverlayShown writes only 1 or 0; a partly faded group
    // counts as hidden.
    return group.alpha() == 1.0f;
}

void ShowIcon(engine::ui::Image* image, const std::shared_ptr<const engine::Texture>& icon) {
    if (image == nullptr) return;
    if (icon) {
        image->SetSprite(engine::ui::Sprite::Whole(*icon));
    } else {
        image->SetSprite(std::nullopt);
    }
}
