#pragma once

#include <string>

#include "sdk/ads/events/AdCallbackList.h"
#include "sdk/ads/events/AdPlacements.h"
#include "sdk/ads/events/IAdNetworkError.h"

namespace VelmoraSDKSlim {

using BannerDestroyed = std::function<void(const std::string& i_Placement)>;
using BannerShown = std::function<void(const std::string& i_Placement)>;
using BannerHidden = std::function<void(const std::string& i_Placement)>;
using BannerFailed =
    std::function<void(const std::string& i_Placement, const IAdNetworkError& i_AdNetworkError)>;

// The callbacks of one banner request: the global subscribers and the caller's, with the placement they
// report.
class BannerEvents {
public:
    std::string PlacementId{AdPlacements::None};
    AdCallbackList<const std::string&> DestroyedEvent;
    AdCallbackList<const std::string&> ShownEvent;
    AdCallbackList<const std::string&> HiddenEvent;
    AdCallbackList<const std::string&, const IAdNetworkError&> FailedEvent;

    void OnShown() const { ShownEvent.Raise(PlacementId); }
    void OnHidden() const { HiddenEvent.Raise(PlacementId); }
    void OnDestroyed() const { DestroyedEvent.Raise(PlacementId); }
    void OnFailed(const IAdNetworkError& i_AdNetworkError) const {
        FailedEvent.Raise(PlacementId, i_AdNetworkError);
    }

    // Starts a request: exactly the global subscribers of this moment, then the caller's callbacks; the
    // placement changes unless the request's is "None".
    void ResetCallbacks(const BannerEvents& i_GlobalEvents, BannerShown i_ShownEvent,
                        BannerHidden i_HiddenEvent, BannerFailed i_FailedEvent,
                        BannerDestroyed i_BannerDestroyed, const std::string& i_PlacementId);
    void InjectCallBacks(const BannerEvents& i_BannerEvents, bool i_Append);
};

}  // namespace VelmoraSDKSlim
