#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "platform/ads/BannerView.h"
#include "sdk/ads/network/IBanner.h"

namespace VelmoraSDKSlim {

class AdmobMediation;

// The AdMob banner: one banner view of the adaptive size for the screen's safe width, at the bottom. Every
// show request loads a new ad into the view and reports shown at once.
class AdmobBanner : public engine::Component, public IBanner {
public:
    static constexpr const char* ClassName = "AdmobBanner";

    platform::ads::AdPosition adPosition = platform::ads::AdPosition::Bottom;
    AdmobMediation* admobMediation = nullptr;  // set by the network, which is this object's parent
    std::string AndroidPlacementId = "banner_android";
    std::string IOSPlacementId = "banner_ios";

    const std::string& PlatformPlacementIds() const { return AndroidPlacementId; }
    std::string m_BannerAdUnitId() const;

    void Initialize() override { RequestBanner(); }
    void ShowBanner(BannerEvents& i_BannerEvents) override;
    void HideBanner() override;
    void DestroyBanner() override;
    void SimulateFailedBannerLoad() override;
    void OnPause(bool /*i_Pause*/) override {}

    bool IsBannerRequested() const { return m_IsBannerRequested; }

protected:
    void OnDestroy() override;

private:
    void RequestBanner();
    BannerEvents& PrepareSimulatedHolder();

    std::shared_ptr<platform::ads::BannerView> bannerView;
    std::optional<BannerEvents> m_BannerEventsDummy;  // the holder of the current request
    bool m_IsBannerRequested = false;
};

}  // namespace VelmoraSDKSlim
