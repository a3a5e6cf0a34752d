#include "sdk/ads/BannerHelpManager.h"

#include <cmath>

#include "engine/loop/Engine.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/AdsManager.h"

namespace VelmoraSDKSlim {

void BannerHelpManager::OnEnable() {
    AdsManagerBase::OnBannerShown += engine::Bind(this, &BannerHelpManager::OnBannerShown);
    AdsManagerBase::OnBannerHidden += engine::Bind(this, &BannerHelpManager::OnBannerHidden);
}

void BannerHelpManager::OnDisable() {
    AdsManagerBase::OnBannerShown -= engine::Bind(this, &BannerHelpManager::OnBannerShown);
    AdsManagerBase::OnBannerHidden -= engine::Bind(this, &BannerHelpManager::OnBannerHidden);
}

int BannerHelpManager::getBannerSize() {
    const engine::Screen& screen = engine::Engine::Get().screen();
    const double density = screen.dpi() > 0.0f ? screen.dpi() / 160.0 : 1.0;
    const double height = screen.height();
    const double bannerDp = height > 720.0 * density ? 90.0 : height > 400.0 * density ? 50.0 : 32.0;
    // Halves round to even.
    return static_cast<int>(std::nearbyint(density * bannerDp));
}

float BannerHelpManager::GetBannerSize(const engine::ui::RectTransform& i_Canvas) const {
    if (!m_IsHaveBanner) return 0.0f;
    const float scale = i_Canvas.lossyScale().y;
    return scale > 0.0f ? static_cast<float>(getBannerSize()) / scale : 0.0f;
}

}  // namespace VelmoraSDKSlim
