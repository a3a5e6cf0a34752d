/*
 * Carries the callbacks and placement name of one rewarded-video request, from opening to close or
 * failure. ResetCallbacks prepares the holder for a request, and the On methods then raise one
 * list each.
 */
#pragma once

#include <string>

#include "sdk/ads/events/AdCallbackList.h"
#include "sdk/ads/events/AdPlacements.h"
#include "sdk/ads/events/IAdNetworkError.h"

namespace VelmoraSDKSlim {

using RewardVideoSuccess = std::function<void(const std::string& i_Placement)>;
using RewardVideoOpen = std::function<void(const std::string& i_Placement)>;
using RewardVideoClose = std::function<void(const std::string& i_Placement, bool i_IsRVSuccess)>;
using RewardVideoFail =
    std::function<void(const std::string& i_Placement, const IAdNetworkError& i_AdNetworkError)>;

// The callbacks of one rewarded-video request (see BannerEvents).
class RewardVideoEvents {
public:
    std::string PlacementId{AdPlacements::None};
    AdCallbackList<const std::string&> SuccessEvent;
    AdCallbackList<const std::string&> OpenEvent;
    AdCallbackList<const std::string&, bool> CloseEvent;
    AdCallbackList<const std::string&, const IAdNetworkError&> FailEvent;

    // Raises SuccessEvent only; it neither closes the video nor sets the flag OnClosed passes, so
    // the reporter has to make both calls if both lists are to hear of a reward.
    void OnSuccess() const { SuccessEvent.Raise(PlacementId); }
    void OnOpened() const { OpenEvent.Raise(PlacementId); }
    void OnFailed(const IAdNetworkError& i_AdNetworkError) const {
        FailEvent.Raise(PlacementId, i_AdNetworkError);
    }
    void OnClosed(bool i_IsRVSuccess) const { CloseEvent.Raise(PlacementId, i_IsRVSuccess); }

    // Success and open callbacks share one function type, so swapping them compiles; close differs
    // by its bool.
    void ResetCallbacks(const RewardVideoEvents& i_GlobalEvents, RewardVideoSuccess i_RewardVideoSuccess,
                        RewardVideoOpen i_RewardVideoOpen, RewardVideoClose i_RewardVideoClose,
                        RewardVideoFail i_RewardVideoFail, const std::string& i_PlacementId);
    void InjectCallBacks(const RewardVideoEvents& i_RewardVideoCallbacks, bool i_Append);
};

}  // namespace VelmoraSDKSlim
