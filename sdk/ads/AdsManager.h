#pragma once

#include <functional>
#include <string>

#include "sdk/ads/AdPlacements.h"
#include "sdk/core/singleton/Singleton.h"
#include "sdk/core/singleton/eExecutionOrder.h"

namespace VelmoraSDKSlim {

class AdsManager;

// The one entry point for banners, interstitials and rewarded videos. Until a mediation network has reported
// itself ready the manager is not initialised: every request is ignored silently, with no callback, and no
// ad reads as loaded. No network is connected yet, so that is the whole of its behaviour for now; callers
// already ask the availability properties first and keep their ad buttons disabled while they are false.
class AdsManagerBase : public Singleton<AdsManager> {
public:
    static constexpr int ExecutionOrder = eExecutionOrderBase::AdsManager;

    using AdCallback = std::function<void()>;

    // The network reported itself ready.
    bool IsInit() const { return m_IsInit; }

    // Virtual so that a network (or a test double) can answer for the ads it holds.
    virtual bool IsInterstitialLoaded() const;
    virtual bool IsRewardVideoLoaded() const;

    void ShowBanner(std::string_view i_PlacementId = AdPlacements::None);
    void HideBanner();
    void DestroyBanner();
    void LoadInterstitial();
    void ShowInterstitial(std::string_view i_PlacementId = AdPlacements::None);
    void LoadRewardedVideo();
    // Runs exactly one of the two callbacks when a shown video closes (the first when it was watched to the
    // end) and neither when nothing is shown.
    virtual void ShowRewardVideo(AdCallback i_CloseWithSuccessCallback, AdCallback i_CloseWithFailCallback,
                                 std::string_view i_PlacementName = AdPlacements::None);

protected:
    AdsManagerBase() = default;

private:
    bool m_IsInit = false;
};

// The game's ads manager; it adds nothing.
class AdsManager : public AdsManagerBase {};

}  // namespace VelmoraSDKSlim
