#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "platform/ads/AppStateNotifier.h"

namespace platform::ads {
class FullScreenAd;
}

namespace VelmoraSDKSlim {
class AdmobMediation;
}

// Shows an app-open ad whenever the app comes back to the foreground (its window regains the focus, or it
// resumes from the background). It waits for the ad network, keeps one app-open ad loaded (an ad is good for
// four hours) and never covers an interstitial or rewarded video that is on screen: it loads a fresh ad
// instead.
class AppOpenAdController : public engine::Component {
public:
    static constexpr double TIMEOUT = 4 * 60 * 60.0;  // seconds an app-open ad stays good after its load

    // False while an interstitial or rewarded video shows; the ad adapters keep it.
    static inline bool IsOtherAdsClosed = true;

    // Scene data; without it the game's ads manager's network is used.
    engine::Ref<VelmoraSDKSlim::AdmobMediation> admobMediation;

    void InitAds();
    void LoadAd();
    void ForceShowAd();
    bool CanShowAd() const;
    void ShowAd();
    void DestroyAd();
    void LogResponseInfo() const;
    void OnAppStateChanged(platform::ads::AppState state);

    bool isMediationInit() const { return m_IsMediationInit; }
    // The ad held now, if any; when it stops being good, in the ad client's clock.
    const std::shared_ptr<platform::ads::FullScreenAd>& appOpenAd() const { return _appOpenAd; }
    double expireTime() const { return _expireTime; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    VelmoraSDKSlim::AdmobMediation* Network() const;
    std::string AdUnitId() const;
    void Hold(std::shared_ptr<platform::ads::FullScreenAd> ad);
    static void MarkForcedAdClosed();

    bool m_IsMediationInit = false;
    double _expireTime = 0.0;
    std::shared_ptr<platform::ads::FullScreenAd> _appOpenAd;
};
