/*
 * Abstract operations of one interstitial floor: load, ask for availability, show with a callback
 * holder.
 */
#pragma once

#include "sdk/ads/events/InterstitialEvents.h"

// One of a network's interstitials (one per floor).
class IInterstitial {
public:
    virtual ~IInterstitial() = default;
    virtual void Initialize() = 0;
    // Not const, so an implementation may start a load when asked.
    virtual bool IsInterstitialAvailable() = 0;
    virtual void ShowInterstitial(VelmoraSDKSlim::InterstitialEvents& i_InterstitialEvents,
                                  bool i_IsDummyAd) = 0;
    virtual void LoadInterstitial() = 0;
    virtual void SimulateShownSuccessAndClose() = 0;
    virtual void SimulateFailedInterstitialLoad() = 0;
};
