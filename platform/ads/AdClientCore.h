#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ads/AdClientSettings.h"
#include "platform/ads/AdError.h"
#include "platform/ads/AdFormat.h"
#include "platform/ads/AdWorker.h"
#include "platform/outbox/Outbox.h"

namespace platform::ads {

class BannerView;
class FullScreenAd;

// What a shown full-screen ad looks like on screen right now.
struct FullScreenPresentation {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    double elapsedSeconds = 0.0;
    double closeButtonInSeconds = 0.0;  // 0 once the close button shows
    double videoSeconds = 0.0;          // rewarded: the whole video; 0 for other formats
    bool rewardGranted = false;
};

// The state the client's ads share with it; ads hold it weakly, so an ad outliving its client does nothing.
class AdClientCore {
public:
    AdClientCore(AdClientSettings settings, const std::filesystem::path& dataDirectory,
                 std::function<bool()> mayPersonalize, unsigned seed);

    const AdClientSettings& settings() const { return m_Settings; }
    AdWorker& worker() { return m_Worker; }
    double Now() const { return m_Worker.Now(); }

    // Records what the client was asked or answered, with whether its requests are personalised.
    void Record(nlohmann::json record);
    bool MayPersonalize() const { return !m_MayPersonalize || m_MayPersonalize(); }

    // Decides the outcome of one load of this unit now: nothing for an ad, else the error it answers.
    std::optional<AdError> DrawLoadOutcome(const AdUnitBehaviour& behaviour);

    // Main thread. The full-screen ad on screen, if any.
    bool IsShowing() const { return static_cast<bool>(m_Showing); }
    void BeginShowing(std::shared_ptr<FullScreenAd> ad, std::function<void()> onRewardEarned);
    std::optional<FullScreenPresentation> Presentation() const;
    void CloseShowing();
    void Tick();

    void TrackBanner(const std::shared_ptr<BannerView>& banner);
    std::shared_ptr<BannerView> VisibleBanner() const;

private:
    struct Showing {
        std::shared_ptr<FullScreenAd> ad;
        std::function<void()> onRewardEarned;
        double startedAt = 0.0;
        bool rewardGranted = false;
    };

    AdClientSettings m_Settings;
    Outbox m_Outbox;
    std::function<bool()> m_MayPersonalize;
    std::mutex m_RandomMutex;
    std::mt19937 m_Random;
    std::optional<Showing> m_Showing;
    std::vector<std::weak_ptr<BannerView>> m_Banners;
    // Last: the worker stops before what its tasks may touch goes away.
    AdWorker m_Worker;
};

}  // namespace platform::ads
