/*
 * Abstract banner operations that a mediation network implements; ShowBanner receives the holder
 * through which its outcome is reported.
 */
#pragma once

#include "sdk/ads/events/BannerEvents.h"

// A network's banner.
class IBanner {
public:
    virtual ~IBanner() = default;
    virtual void Initialize() = 0;
    virtual void ShowBanner(VelmoraSDKSlim::BannerEvents& i_BannerEvents) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void SimulateFailedBannerLoad() = 0;
    virtual void OnPause(bool i_Pause) = 0;
};
