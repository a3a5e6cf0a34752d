#pragma once

#include "sdk/core/singleton/Singleton.h"

namespace engine::ui {
class RectTransform;
}

namespace VelmoraSDKSlim {

// Knows whether a banner shows and how tall the standard banner is for the screen.
class BannerHelpManager : public Singleton<BannerHelpManager> {
public:
    bool IsHaveBanner() const { return m_IsHaveBanner; }
    // The banner's height in screen pixels: 90, 50 or 32 density-independent pixels by the screen's height.
    static int getBannerSize();
    // 0 without a banner; else getBannerSize in the units of the canvas `i_Canvas` belongs to.
    float GetBannerSize(const engine::ui::RectTransform& i_Canvas) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBannerShown() { m_IsHaveBanner = true; }
    void OnBannerHidden() { m_IsHaveBanner = false; }

    bool m_IsHaveBanner = false;
};

}  // namespace VelmoraSDKSlim
