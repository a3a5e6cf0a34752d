/*
 * Passes the banner's current pixel height to the safe-area fitter on the same object each late
 * update; with no ad screen the reserve is zero.
 */
#include "content/hud/KeepClearOfBanner.h"

#include "engine/core/GameObject.h"
#include "engine/ui/SafeAreaFitter.h"
#include "platform/ads/AdScreen.h"

namespace content {

void KeepClearOfBanner::LateUpdate() {
    const platform::ads::AdScreen* screen = adScreen.Get();
    const float banner = screen != nullptr ? screen->BannerHeightPixels() : 0.0f;
    if (auto* fitter = gameObject().GetComponent<engine::ui::SafeAreaFitter>())
        fitter->SetBottomReserve(banner);
}

}  // namespace content
