/*
 * Turns the item panel's hold timer into the fill of its scan bar.
 */
#include "content/interface/ScanProgress.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/storage/interaction/ItemInteractionUI.h"

namespace content {

void ScanProgress::LateUpdate() {
    const ItemInteractionUI* scan = panel.Get();
    engine::ui::Image* bar = fill.Get();
    if (scan == nullptr || bar == nullptr) return;
    // Holding 0.5 of 2 seconds gives 0.25; a hold time of zero shows a full bar instead of
    // dividing by zero.
    const float progress = scan->holdTime > 0.0f ? scan->holdTimer / scan->holdTime : 1.0f;
    bar->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
}

}  // namespace content
