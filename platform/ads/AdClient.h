#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdClientCore.h"
#include "platform/ads/AdError.h"
#include "platform/ads/AppStateNotifier.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"

namespace platform::ads {

// Stands in for the mobile ad client: initialisation, banner views, and interstitial, rewarded and app-open
// ads loaded by ad unit id. Completions and ad events arrive on the client's worker thread after the latency
// of the services settings. Shown ads are drawn over the game (see AdScreen) and closed by tapping their
// close button. Everything the client is asked and answers goes to "outbox/ads.jsonl".
//
// The client's clock is the engine's unscaled time, moved on once a frame through Advance, so latencies and
// expiry run with the game's frames in a window and headless alike; what falls due in a frame is answered
// within that frame.
class AdClient {
public:
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

    // `mayPersonalize` tells whether the player's consent allows personalised ads; it is asked at each
    // request.
    AdClient(AdClientSettings settings, const std::filesystem::path& dataDirectory,
             std::function<bool()> mayPersonalize, unsigned seed);

    // Any thread. `onComplete` runs once on the worker when the client is ready; later calls answer at once.
    void Initialize(std::function<void()> onComplete);

    // Main thread. `callback` runs on the worker with the ad, or with the error of a failed load. A load
    // asked before Initialize completes still goes out, as with the mobile client.
    void Load(AdFormat format, const std::string& adUnitId, LoadCallback callback);
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position);

    // Main thread, once a frame: the clock reads `nowSeconds`; a rewarded video that has run its length pays.
    void Advance(double nowSeconds);

    // Main thread: what is on screen, for the drawing and for tapping.
    std::optional<FullScreenPresentation> FullScreenShowing() const { return m_Core->Presentation(); }
    std::shared_ptr<BannerView> VisibleBanner() const { return m_Core->VisibleBanner(); }
    // The close button was tapped; ignored while it is not showing yet.
    void TapCloseButton() { m_Core->CloseShowing(); }

    // Main thread: foreground and background moves of the app.
    AppStateNotifier& appStateNotifier() { return m_AppState; }

    const AdClientSettings& settings() const { return m_Core->settings(); }
    double Now() const { return m_Core->Now(); }
    // Blocks until the worker has run every task due by now (tests and teardown).
    void WaitUntilIdle() { m_Core->worker().WaitUntilIdle(); }

private:
    std::shared_ptr<AdClientCore> m_Core;
    bool m_InitializeRequested = false;
    AppStateNotifier m_AppState;
};

}  // namespace platform::ads
