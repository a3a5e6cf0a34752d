/*
 * Plays the part of a banner ad without fetching one. LoadAd settles success or failure on the
 * calling thread and posts a task that delivers the answer on the client's worker after the
 * configured latency. The loaded, hidden and destroyed flags are atomic because both threads use
 * them. The client is held weakly: once it is gone, a load does nothing, and the other calls still
 * change their flags but record nothing.
 */
#include "platform/ads/BannerView.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/AdClientCore.h"

namespace platform::ads {

AdSize AdSize::AnchoredAdaptive(int widthDp) {
    constexpr double kStandardRatio = 50.0 / 320.0;
    // A width of 360 gives 56.25, rounded to 56. A width of 800 gives 125, which is held to 90,
    // and 320 or less gives 50.
    const int height = static_cast<int>(std::lround(widthDp * kStandardRatio));
    return {widthDp, std::clamp(height, 50, 90)};
}

BannerView::BannerView(std::weak_ptr<AdClientCore> core, std::string adUnitId, AdSize size,
                       AdPosition position)
    : m_Core(std::move(core)), m_AdUnitId(std::move(adUnitId)), m_Size(size), m_Position(position) {}

void BannerView::LoadAd() {
    const std::shared_ptr<AdClientCore> core = m_Core.lock();
    if (!core || m_Destroyed) return;
    core->Record({{"call", "load"},
                  {"format", FormatName(AdFormat::Banner)},
                  {"ad_unit_id", m_AdUnitId},
                  {"width", m_Size.width},
                  {"height", m_Size.height}});
    const AdUnitBehaviour behaviour = core->settings().BehaviourOf(m_AdUnitId);
    // The call is already recorded, but no outcome is drawn and no task posted, so neither load
    // event follows.
    if (behaviour.neverCompletes) return;
    const std::optional<AdError> failure = core->DrawLoadOutcome(behaviour);
    AdClientCore* client = core.get();  // the worker runs its tasks only while its client lives
    // The captured shared pointer keeps the view alive until the task is gone. It also means that
    // the view must already be owned by a shared_ptr when LoadAd is called.
    core->worker().Post(core->Now() + behaviour.loadLatencySeconds,
                        [self = shared_from_this(), client, failure] {
                            // The view may have been destroyed during the latency; the answer is
                            // then dropped, with no record and no event.
                            if (self->m_Destroyed) return;
                            if (failure) {
                                client->Record({{"answer", "load_failed"},
                                                {"format", FormatName(AdFormat::Banner)},
                                                {"ad_unit_id", self->m_AdUnitId},
                                                {"code", failure->code},
                                                {"message", failure->message}});
                                self->OnBannerAdLoadFailed.Raise(*failure);
                                return;
                            }
                            // Set before the event is raised, so a handler that asks IsShowingAd
                            // already sees the ad as loaded.
                            self->m_Loaded = true;
                            client->Record({{"answer", "loaded"},
                                            {"format", FormatName(AdFormat::Banner)},
                                            {"ad_unit_id", self->m_AdUnitId}});
                            self->OnBannerAdLoaded.Raise();
                            // A view that is hidden when its load completes reports the load but
                            // neither an impression nor revenue.
                            if (!self->m_Hidden) {
                                client->Record({{"event", "impression"},
                                                {"format", FormatName(AdFormat::Banner)},
                                                {"ad_unit_id", self->m_AdUnitId}});
                                self->events.OnImpressionRecorded.Raise();
                                // 1200 micros are 0.0012 of the currency unit, US dollars by
                                // AdValue's default.
                                self->events.OnPaid.Raise(AdValue{1200});
                            }
                        });
}

void BannerView::Hide() {
    // exchange returns the earlier value, so only the call that changes the flag is recorded; a
    // repeated Hide ends here.
    if (m_Destroyed || m_Hidden.exchange(true)) return;
    if (const auto core = m_Core.lock()) {
        core->Record(
            {{"call", "hide"}, {"format", FormatName(AdFormat::Banner)}, {"ad_unit_id", m_AdUnitId}});
    }
}

void BannerView::Show() {
    // A view starts out not hidden, so Show on a new one ends here without a record.
    if (m_Destroyed || !m_Hidden.exchange(false)) return;
    if (const auto core = m_Core.lock()) {
        core->Record(
            {{"call", "unhide"}, {"format", FormatName(AdFormat::Banner)}, {"ad_unit_id", m_AdUnitId}});
    }
}

void BannerView::Destroy() {
    if (m_Destroyed.exchange(true)) return;
    if (const auto core = m_Core.lock()) {
        core->Record(
            {{"call", "destroy"}, {"format", FormatName(AdFormat::Banner)}, {"ad_unit_id", m_AdUnitId}});
    }
}

}  // namespace platform::ads
