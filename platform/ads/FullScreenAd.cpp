/*
 * Holds one loaded full-screen ad that can go on screen at most once, and only within its
 * lifetime. Show decides under the mutex whether the ad may start, records the call, and then
 * either posts a refusal to the client's worker or hands the ad to the client core. The shown and
 * destroyed flags are never cleared, so an ad that was shown or closed stays unusable.
 */
#include "platform/ads/FullScreenAd.h"

#include "platform/ads/AdClientCore.h"

namespace platform::ads {

namespace {
// The client's show error codes.
constexpr int kAdReused = 1;
constexpr int kAdNotReady = 2;
constexpr int kAnotherAdShowing = 4;
}  // namespace

FullScreenAd::FullScreenAd(std::weak_ptr<AdClientCore> core, AdFormat format, std::string adUnitId,
                           double loadedAt)
    : m_Core(std::move(core)),
      m_Format(format),
      m_AdUnitId(std::move(adUnitId)),
      m_ExpiresAt(loadedAt + LifetimeSeconds(format)) {}

double FullScreenAd::LifetimeSeconds(AdFormat format) {
    constexpr double kHour = 3600.0;
    // An ad loaded at clock second 100 can be shown until just before 3700, an app-open ad until
    // just before 14500.
    return format == AdFormat::AppOpen ? 4 * kHour : kHour;
}

// True does not mean that the screen is free: whether another ad is showing is tested only in
// Show.
bool FullScreenAd::CanShowAd() const {
    const std::shared_ptr<AdClientCore> core = m_Core.lock();
    if (!core) return false;
    std::lock_guard lock(m_Mutex);
    return !m_Shown && !m_Destroyed && core->Now() < m_ExpiresAt;
}

void FullScreenAd::Show(std::function<void()> onRewardEarned) {
    const std::shared_ptr<AdClientCore> core = m_Core.lock();
    if (!core) return;
    std::optional<AdError> refused;
    {
        std::lock_guard lock(m_Mutex);
        // Tested first, so an ad that is both used and expired is reported as reused.
        if (m_Shown || m_Destroyed) {
            refused = AdError{kAdReused, "The ad has already been shown or destroyed."};
        } else if (core->Now() >= m_ExpiresAt) {
            refused = AdError{kAdNotReady, "The ad has expired."};
        } else if (core->IsShowing()) {
            // m_Shown stays false here, so the same ad can be tried again once the other one has
            // closed.
            refused = AdError{kAnotherAdShowing, "Another full-screen ad is showing."};
        } else {
            m_Shown = true;
        }
    }
    core->Record({{"call", "show"}, {"format", FormatName(m_Format)}, {"ad_unit_id", m_AdUnitId}});
    if (refused) {
        core->Record({{"answer", "failed_to_show"},
                      {"format", FormatName(m_Format)},
                      {"ad_unit_id", m_AdUnitId},
                      {"code", refused->code},
                      {"message", refused->message}});
        // Due at once, but run on the worker, so the failure handler is not called from inside
        // Show.
        core->worker().Post(core->Now(), [self = shared_from_this(), error = *refused] {
            self->events.OnFullScreenContentFailed.Raise(error);
        });
        return;
    }
    // m_Mutex is already released here, which lets the core call back into methods that lock it,
    // such as MarkClosed.
    core->BeginShowing(shared_from_this(), std::move(onRewardEarned));
}

void FullScreenAd::Destroy() {
    std::lock_guard lock(m_Mutex);
    m_Destroyed = true;
}

void FullScreenAd::MarkClosed() {
    std::lock_guard lock(m_Mutex);
    m_Destroyed = true;
}

}  // namespace platform::ads
