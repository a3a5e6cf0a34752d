#pragma once

#include "engine/events/Event.h"

namespace VelmoraSDKSlim {

// The studio's cross-promotion layer sits above the SDK. Its full-screen promo video stands in for a
// network interstitial that is not ready, and its facade announces here when it has copied the ad-unit ids
// of its remote settings into the preference store.
class IVideoInterstitial {
public:
    // Shows the prepared promo video, when there is one; otherwise nothing.
    virtual void ShowVideoInterstitial() = 0;

protected:
    ~IVideoInterstitial() = default;
};

struct CrossPromotionHooks {
    // Raised after every copy of the ad-unit ids; the AdMob network reads them once.
    static inline engine::Event<> OnKIVInit;
};

}  // namespace VelmoraSDKSlim
