/*
 * Abstract operations of one rewarded-video floor; it has no load call, so when to load is left to
 * the implementation.
 */
#pragma once

#include "sdk/ads/events/RewardVideoEvents.h"

// One of a network's rewarded videos (one per floor).
class IRewardVideo {
public:
    virtual ~IRewardVideo() = default;
    virtual void Initialize() = 0;
    virtual bool IsRewardVideoAvailable() = 0;
    virtual void ShowRewardVideo(VelmoraSDKSlim::RewardVideoEvents& i_RewardVideoEvents,
                                 bool i_IsDummyAd) = 0;
    virtual void SimulateShownSuccessAndClose() = 0;
    virtual void SimulateFailedRewardVideoLoad() = 0;
};
