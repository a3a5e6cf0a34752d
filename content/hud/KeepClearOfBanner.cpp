#include "content/hud/KeepClearOfBanner.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/AdScreen.h"

namespace content {

void KeepClearOfBanner::LateUpdate() {
    const platform::ads::AdScreen* screen = adScreen.Get();
    const float banner = screen != nullptr ? screen->BannerHeightPixels() : 0.0f;
    if (banner == m_Cleared) return;
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(&transform());
    const engine::ui::Canvas* canvas = gameObject().GetComponentInParent<engine::ui::Canvas>();
    if (rect == nullptr || canvas == nullptr || canvas->scaleFactor() <= 0.0f) return;
    m_Cleared = banner;
    rect->SetOffsetMin({rect->offsetMin().x, banner / canvas->scaleFactor()});
}

}  // namespace content
