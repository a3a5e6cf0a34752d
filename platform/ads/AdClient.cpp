/*
 * Turns requests for initialisation, loads and banners into recorded calls, and answers the first
 * two through tasks posted to the core's worker with a due time on the client's clock. A load's
 * outcome is settled when it is asked for, and its callback hears of it only once that time comes.
 * Advance drives it all: until it moves the clock on, no latency runs out.
 */
#include "platform/ads/AdClient.h"

namespace platform::ads {

AdClient::AdClient(AdClientSettings settings, const std::filesystem::path& dataDirectory,
                   std::function<bool()> mayPersonalize, unsigned seed)
    : m_Core(std::make_shared<AdClientCore>(std::move(settings), dataDirectory, std::move(mayPersonalize),
                                            seed)) {}

void AdClient::Initialize(std::function<void()> onComplete) {
    // The task needs only a plain pointer: the worker is part of the core, and a shared pointer in
    // a queued task would keep the core alive from within.
    AdClientCore* core = m_Core.get();
    core->Record({{"call", "initialize"}});
    const double due = core->Now() + (m_InitializeRequested ? 0.0 : core->settings().initializeSeconds);
    m_InitializeRequested = true;
    core->worker().Post(due, [core, onComplete = std::move(onComplete)] {
        core->Record({{"answer", "initialized"}});
        if (onComplete) onComplete();
    });
}

void AdClient::Load(AdFormat format, const std::string& adUnitId, LoadCallback callback) {
    AdClientCore* core = m_Core.get();
    const std::string formatName(FormatName(format));
    core->Record({{"call", "load"}, {"format", formatName}, {"ad_unit_id", adUnitId}});
    const AdUnitBehaviour behaviour = core->settings().BehaviourOf(adUnitId);
    // The call stays in the record without an answer, and the callback is dropped unrun.
    if (behaviour.neverCompletes) return;
    // Drawn here rather than in the task, so the random sequence follows the order of the calls
    // and not their latencies.
    const std::optional<AdError> failure = core->DrawLoadOutcome(behaviour);
    const double due = core->Now() + behaviour.loadLatencySeconds;
    std::weak_ptr<AdClientCore> weakCore = m_Core;
    core->worker().Post(
        due, [core, weakCore, format, formatName, adUnitId, failure, due, callback = std::move(callback)] {
            if (failure) {
                core->Record({{"answer", "load_failed"},
                              {"format", formatName},
                              {"ad_unit_id", adUnitId},
                              {"code", failure->code},
                              {"message", failure->message}});
                if (callback) callback(nullptr, failure);
                return;
            }
            // The ad gets the time the load fell due, not a fresh reading of the clock when the
            // task runs.
            auto ad = std::make_shared<FullScreenAd>(weakCore, format, adUnitId, due);
            core->Record({{"answer", "loaded"}, {"format", formatName}, {"ad_unit_id", adUnitId}});
            if (callback) callback(std::move(ad), std::nullopt);
        });
}

std::shared_ptr<BannerView> AdClient::CreateBannerView(const std::string& adUnitId, AdSize size,
                                                       AdPosition position) {
    auto banner = std::make_shared<BannerView>(m_Core, adUnitId, size, position);
    m_Core->Record({{"call", "create_banner_view"},
                    {"ad_unit_id", adUnitId},
                    {"width", size.width},
                    {"height", size.height},
                    {"position", position == AdPosition::Top ? "top" : "bottom"}});
    // The core tracks the banner weakly, so it lives only as long as the caller keeps the returned
    // pointer.
    m_Core->TrackBanner(banner);
    return banner;
}

void AdClient::Advance(double nowSeconds) {
    AdWorker& worker = m_Core->worker();
    // The clock moves first because Tick measures the video against it; a reward Tick posts is
    // then due already and is covered by the wait below.
    worker.Advance(nowSeconds);
    m_Core->Tick();
    // What falls due this frame is answered before the frame goes on, so a run's ads follow its game time
    // (and its seed) however busy the machine is; the answers still arrive on the worker thread.
    worker.WaitUntilIdle();
}

}  // namespace platform::ads
