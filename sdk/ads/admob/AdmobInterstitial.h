#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "platform/ads/FullScreenAd.h"
#include "sdk/ads/network/IInterstitial.h"

namespace VelmoraSDKSlim {

class AdmobMediation;

// One floor of AdMob interstitials. It holds at most one loaded ad; asking whether one is available while
// none can show starts a new load. Its outcome reports reach the holder on the main thread.
class AdmobInterstitial : public engine::Component, public IInterstitial {
public:
    enum class InterstitialPlacement { InterstitialLow = 0, InterstitialHigh = 1 };
    static constexpr const char* ClassName = "AdmobInterstitial";
    static constexpr int k_AnotherAdShowing =
        4;  // the client's code for a show refused while one is on screen

    AdmobMediation* admobMediation = nullptr;
    std::string AndroidPlacementId = "interstitial_android";
    std::string IOSPlacementId = "interstitial_ios";
    InterstitialPlacement interstitialPlacement = InterstitialPlacement::InterstitialHigh;
    int m_RetryAttempt = 0;

    std::string m_InterstitialAdUnitId() const;

    void Initialize() override { RequestInterstitial(); }
    bool IsInterstitialAvailable() override;
    void ShowInterstitial(InterstitialEvents& i_InterstitialEvents, bool i_IsDummyAd) override;
    void LoadInterstitial() override;
    void SimulateShownSuccessAndClose() override;
    void SimulateFailedInterstitialLoad() override { PrepareSimulatedHolder(); }

    // Outcome reports, on the main thread.
    void OnInterstitialAdShowSucceededEvent(const std::string& adUnitId);
    void OnInterstitialAdClosedEvent(const std::string& adUnitId);
    void OnInterstitialAdShowFailedEvent(const std::string& adUnitId, int errorCode);

protected:
    void OnDestroy() override;

private:
    void RequestInterstitial();
    void Hold(std::shared_ptr<platform::ads::FullScreenAd> ad);
    InterstitialEvents& PrepareSimulatedHolder();

    std::shared_ptr<platform::ads::FullScreenAd> interstitial;
    std::optional<InterstitialEvents> m_InterstitialEventsDummy;
    bool m_IsShowing = false;
};

}  // namespace VelmoraSDKSlim
