/*
 * Follows the ads manager's banner events while enabled and converts the banner's pixel height
 * into canvas units for layout.
 */
#include "sdk/ads/BannerHelpManager.h"

#include "engine/loop/Engine.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/BannerHeight.h"

namespace VelmoraSDKSlim {

// The events are static, so OnDisable must undo both subscriptions.
void BannerHelpManager::OnEnable() {
    AdsManagerBase::OnBannerShown += engine::Bind(this, &BannerHelpManager::OnBannerShown);
    AdsManagerBase::OnBannerHidden += engine::Bind(this, &BannerHelpManager::OnBannerHidden);
}

void BannerHelpManager::OnDisable() {
    AdsManagerBase::OnBannerShown -= engine::Bind(this, &BannerHelpManager::OnBannerShown);
    AdsManagerBase::OnBannerHidden -= engine::Bind(this, &BannerHelpManager::OnBannerHidden);
}

// At 320 dpi and 1920 pixels the density is 2; 1920 exceeds 1440, giving 90 * 2 = 180 pixels.
int BannerHelpManager::getBannerSize() {
    const engine::Screen& screen = engine::Engine::Get().screen();
    return BannerHeightPixels(screen.dpi(), screen.height());
}

float BannerHelpManager::GetBannerSize(const engine::ui::RectTransform& i_Canvas) const {
    if (!m_IsHaveBanner) return 0.0f;
    // 180 pixels at scale 1.5 give 120 units; a scale of zero gives 0 instead of a division by
    // zero.
    const float scale = i_Canvas.lossyScale().y;
    return scale > 0.0f ? static_cast<float>(getBannerSize()) / scale : 0.0f;
}

}  // namespace VelmoraSDKSlim
