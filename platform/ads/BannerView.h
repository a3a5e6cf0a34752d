#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "platform/ads/AdEvents.h"

namespace platform::ads {

class AdClientCore;

// A banner's size in density-independent pixels.
struct AdSize {
    int width = 320;
    int height = 50;

    // The anchored adaptive size for a portrait layout `widthDp` wide: the standard banner's proportions,
    // between 50 and 90 tall.
    static AdSize AnchoredAdaptive(int widthDp);
};

enum class AdPosition { Top, Bottom };

// A banner view: created with an ad unit id, a size and a position, it shows the ads loaded into it until it
// is hidden or destroyed. Its load events are raised on the client's worker thread.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(std::weak_ptr<AdClientCore> core, std::string adUnitId, AdSize size, AdPosition position);

    const std::string& adUnitId() const { return m_AdUnitId; }
    AdSize size() const { return m_Size; }
    AdPosition position() const { return m_Position; }

    AdHandler<> OnBannerAdLoaded;
    AdHandler<AdError> OnBannerAdLoadFailed;
    AdEvents events;

    // Main thread.
    void LoadAd();
    void Hide();
    void Show();
    void Destroy();

    // Any thread: an ad is loaded and the view is neither hidden nor destroyed.
    bool IsShowingAd() const { return m_Loaded && !m_Hidden && !m_Destroyed; }

private:
    std::weak_ptr<AdClientCore> m_Core;
    const std::string m_AdUnitId;
    const AdSize m_Size;
    const AdPosition m_Position;
    std::atomic<bool> m_Loaded{false};
    std::atomic<bool> m_Hidden{false};
    std::atomic<bool> m_Destroyed{false};
};

}  // namespace platform::ads
