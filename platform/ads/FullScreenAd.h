#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/ads/AdEvents.h"
#include "platform/ads/AdFormat.h"

namespace platform::ads {

class AdClientCore;

// A loaded interstitial, rewarded or app-open ad. It can show once, until it expires (an hour after its load,
// four hours for an app-open ad) or is destroyed. Its events are raised on the client's worker thread.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    FullScreenAd(std::weak_ptr<AdClientCore> core, AdFormat format, std::string adUnitId, double loadedAt);

    AdFormat format() const { return m_Format; }
    const std::string& adUnitId() const { return m_AdUnitId; }
    double expiresAt() const { return m_ExpiresAt; }

    AdEvents events;

    // Main thread.
    bool CanShowAd() const;
    // Main thread. A rewarded ad calls `onRewardEarned` on the worker when the video has run to its end; an
    // ad that cannot show answers with the failed event instead.
    void Show(std::function<void()> onRewardEarned = {});
    // Main thread. An ad on screen stays there until it is closed.
    void Destroy();

    static double LifetimeSeconds(AdFormat format);

private:
    friend class AdClientCore;
    void MarkClosed();

    std::weak_ptr<AdClientCore> m_Core;
    const AdFormat m_Format;
    const std::string m_AdUnitId;
    const double m_ExpiresAt;
    mutable std::mutex m_Mutex;
    bool m_Shown = false;
    bool m_Destroyed = false;
};

}  // namespace platform::ads
