/*
 * Draws load outcomes, follows the full-screen ad on screen from opening to closing, and writes
 * the client's record. BeginShowing fills m_Showing, Tick marks the reward in it, Presentation
 * derives the current picture from it, and CloseShowing empties it. These change the state at once
 * on the calling thread, while ad events and the reward callback are posted to the worker.
 * m_Showing and the banner list have no lock, so they must stay on one thread; the random
 * generator has its own.
 */
#include "platform/ads/AdClientCore.h"

#include <algorithm>

#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"

namespace platform::ads {

namespace {
// Codes other than the three named here, which the settings may list, read as an internal error.
std::string LoadErrorMessage(int code) {
    switch (code) {
        case AdError::kInvalidRequest:
            return "Invalid request: the ad unit id is not set up.";
        case AdError::kNetworkError:
            return "Network error.";
        case AdError::kNoFill:
            return "No fill.";
        default:
            return "Internal error.";
    }
}
}  // namespace

// A seed in the settings wins over the argument. It is read from m_Settings, since the parameter
// has been moved from; that relies on m_Settings being declared before m_Random.
AdClientCore::AdClientCore(AdClientSettings settings, const std::filesystem::path& dataDirectory,
                           std::function<bool()> mayPersonalize, unsigned seed)
    : m_Settings(std::move(settings)),
      m_Outbox(dataDirectory, "ads"),
      m_MayPersonalize(std::move(mayPersonalize)),
      m_Random(m_Settings.seed.value_or(seed)) {}

void AdClientCore::Record(nlohmann::json record) {
    // Whether the request may use the player's data: decided by the consent answer in the preference store.
    if (record.contains("call")) record["personalized"] = MayPersonalize();
    m_Outbox.Append(std::move(record));
}

std::optional<AdError> AdClientCore::DrawLoadOutcome(const AdUnitBehaviour& behaviour) {
    std::lock_guard lock(m_RandomMutex);
    const double draw = std::uniform_real_distribution<double>(0.0, 1.0)(m_Random);
    // The draw lies in [0, 1), so a rate of 1 always fills and a rate of 0 never does; at 0.7, a
    // draw of 0.69 gives an ad and 0.7 an error.
    if (draw < behaviour.fillRate) return std::nullopt;
    int code = AdError::kNoFill;
    if (!behaviour.errorCodes.empty()) {
        // The integer distribution includes both ends, hence the last index. A code listed twice
        // among three entries comes up two times in three.
        const std::size_t last = behaviour.errorCodes.size() - 1;
        code = behaviour.errorCodes[std::uniform_int_distribution<std::size_t>(0, last)(m_Random)];
    }
    return AdError{code, LoadErrorMessage(code)};
}

void AdClientCore::BeginShowing(std::shared_ptr<FullScreenAd> ad, std::function<void()> onRewardEarned) {
    m_Showing = Showing{ad, std::move(onRewardEarned), Now(), false};
    const char* format = FormatName(ad->format()).data();
    Record({{"event", "opened"}, {"format", format}, {"ad_unit_id", ad->adUnitId()}});
    Record({{"event", "impression"}, {"format", format}, {"ad_unit_id", ad->adUnitId()}});
    // The task holds the ad itself, so the events can still be raised if the ad is closed before
    // the worker gets to them.
    m_Worker.Post(Now(), [ad] {
        ad->events.OnFullScreenContentOpened.Raise();
        ad->events.OnImpressionRecorded.Raise();
        ad->events.OnPaid.Raise(AdValue{ad->format() == AdFormat::Rewarded ? 25000 : 12000});
    });
}

std::optional<FullScreenPresentation> AdClientCore::Presentation() const {
    if (!m_Showing) return std::nullopt;
    FullScreenPresentation presentation;
    presentation.format = m_Showing->ad->format();
    presentation.adUnitId = m_Showing->ad->adUnitId();
    presentation.elapsedSeconds = Now() - m_Showing->startedAt;
    presentation.rewardGranted = m_Showing->rewardGranted;
    if (presentation.format == AdFormat::Rewarded) {
        // A rewarded video can be closed at any time; closing it early gives nothing.
        presentation.videoSeconds = m_Settings.rewardedVideoSeconds;
    } else {
        // With a delay of 5 seconds, 2 seconds in leaves 3, and 6 seconds in is clamped to 0. A
        // rewarded ad keeps the default 0, which is what lets CloseShowing accept it at any
        // moment.
        presentation.closeButtonInSeconds =
            std::max(0.0, m_Settings.closeButtonDelaySeconds - presentation.elapsedSeconds);
    }
    return presentation;
}

void AdClientCore::Tick() {
    if (!m_Showing || m_Showing->rewardGranted || m_Showing->ad->format() != AdFormat::Rewarded) return;
    if (Now() - m_Showing->startedAt < m_Settings.rewardedVideoSeconds) return;
    // Set before the callback is moved out below, so later ticks return early and the reward is
    // paid once per showing.
    m_Showing->rewardGranted = true;
    Record({{"event", "reward_earned"},
            {"format", FormatName(AdFormat::Rewarded)},
            {"ad_unit_id", m_Showing->ad->adUnitId()}});
    if (m_Showing->onRewardEarned) m_Worker.Post(Now(), std::move(m_Showing->onRewardEarned));
}

void AdClientCore::CloseShowing() {
    if (!m_Showing) return;
    if (const auto presentation = Presentation(); presentation && presentation->closeButtonInSeconds > 0.0)
        return;
    // The ad is taken out first because the reset destroys the showing, along with a reward
    // callback not yet earned.
    std::shared_ptr<FullScreenAd> ad = std::move(m_Showing->ad);
    m_Showing.reset();
    ad->MarkClosed();
    Record(
        {{"event", "closed"}, {"format", FormatName(ad->format()).data()}, {"ad_unit_id", ad->adUnitId()}});
    m_Worker.Post(Now(), [ad] { ad->events.OnFullScreenContentClosed.Raise(); });
}

void AdClientCore::TrackBanner(const std::shared_ptr<BannerView>& banner) {
    // Banners their owners have let go are swept out whenever a new one is added, which keeps the
    // list from growing without end.
    std::erase_if(m_Banners, [](const std::weak_ptr<BannerView>& tracked) { return tracked.expired(); });
    m_Banners.push_back(banner);
}

std::shared_ptr<BannerView> AdClientCore::VisibleBanner() const {
    for (const auto& tracked : m_Banners) {
        // With several banners showing, the one created first is returned.
        if (auto banner = tracked.lock(); banner && banner->IsShowingAd()) return banner;
    }
    return nullptr;
}

}  // namespace platform::ads
