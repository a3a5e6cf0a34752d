/*
 * Carries the callbacks and placement name of one interstitial request, so that whoever shows the
 * ad can report each outcome with a single call. ResetCallbacks prepares the holder, then the On
 * methods raise the matching list.
 */
#pragma once

#include <string>

#include "sdk/ads/events/AdCallbackList.h"
#include "sdk/ads/events/AdPlacements.h"
#include "sdk/ads/events/IAdNetworkError.h"

namespace VelmoraSDKSlim {

using InterstitialOpen = std::function<void(const std::string& i_Placement)>;
using InterstitialClose = std::function<void(const std::string& i_Placement)>;
using InterstitialShown = std::function<void(const std::string& i_Placement)>;
using InterstitialShownFail =
    std::function<void(const std::string& i_Placement, const IAdNetworkError& i_AdNetworkError)>;

// The callbacks of one interstitial request (see BannerEvents).
class InterstitialEvents {
public:
    std::string PlacementId{AdPlacements::None};
    AdCallbackList<const std::string&> OpenEvent;
    AdCallbackList<const std::string&> CloseEvent;
    AdCallbackList<const std::string&> ShownEvent;
    AdCallbackList<const std::string&, const IAdNetworkError&> ShownFailEvent;

    // The placement is passed by reference to this holder's own string, so a callback that resets
    // the holder with another name changes what the callbacks after it receive.
    void OnOpened() const { OpenEvent.Raise(PlacementId); }
    void OnClosed() const { CloseEvent.Raise(PlacementId); }
    void OnShownSuccess() const { ShownEvent.Raise(PlacementId); }
    void OnShownFailed(const IAdNetworkError& i_AdNetworkError) const {
        ShownFailEvent.Raise(PlacementId, i_AdNetworkError);
    }

    // Shown, open and close callbacks share one function type, so arguments in the wrong order
    // still compile; shown comes first here.
    void ResetCallbacks(const InterstitialEvents& i_GlobalEvents, InterstitialShown i_InterstitialShown,
                        InterstitialOpen i_InterstitialOpen, InterstitialClose i_InterstitialClose,
                        InterstitialShownFail i_InterstitialShownFail, const std::string& i_PlacementId);
    void InjectCallBacks(const InterstitialEvents& i_InterstitialEventsCallbacks, bool i_Append);
};

}  // namespace VelmoraSDKSlim
