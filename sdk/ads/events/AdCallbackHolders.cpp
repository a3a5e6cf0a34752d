/*
 * Fills the callback holders that travel with banner, interstitial and rewarded-video requests.
 * Each ResetCallbacks first replaces the holder's lists with the global subscribers, then adds the
 * caller's callbacks, so globals are called before the caller. InjectCallBacks copies lists only;
 * the placement name is handled by ResetCallbacks alone.
 */
#include "sdk/ads/events/BannerEvents.h"
#include "sdk/ads/events/InterstitialEvents.h"
#include "sdk/ads/events/RewardVideoEvents.h"

namespace VelmoraSDKSlim {

namespace {
// Appending does not look for duplicates: a list appended twice has its callbacks called twice per
// raise. Replacing discards whatever the target held.
template <class List>
void Inject(List& into, const List& from, bool append) {
    if (append) {
        into.Append(from);
    } else {
        into.ReplaceWith(from);
    }
}

// A request for "None" keeps the name of the request before it: after "Debug", a "None" request
// still reports "Debug". An empty string is not "None" and does overwrite.
void KeepPlacementUnlessNone(std::string& placement, const std::string& requested) {
    if (requested != AdPlacements::None) placement = requested;
}
}  // namespace

void BannerEvents::ResetCallbacks(const BannerEvents& i_GlobalEvents, BannerShown i_ShownEvent,
                                  BannerHidden i_HiddenEvent, BannerFailed i_FailedEvent,
                                  BannerDestroyed i_BannerDestroyed, const std::string& i_PlacementId) {
    // Replacing, not appending, keeps callbacks of an earlier request from firing again. With two
    // global shown subscribers and one caller callback, ShownEvent holds three entries after every
    // reset, however often the holder is reused.
    InjectCallBacks(i_GlobalEvents, false);
    ShownEvent.Add(std::move(i_ShownEvent));
    HiddenEvent.Add(std::move(i_HiddenEvent));
    FailedEvent.Add(std::move(i_FailedEvent));
    DestroyedEvent.Add(std::move(i_BannerDestroyed));
    KeepPlacementUnlessNone(PlacementId, i_PlacementId);
}

void BannerEvents::InjectCallBacks(const BannerEvents& i_BannerEvents, bool i_Append) {
    Inject(DestroyedEvent, i_BannerEvents.DestroyedEvent, i_Append);
    Inject(ShownEvent, i_BannerEvents.ShownEvent, i_Append);
    Inject(HiddenEvent, i_BannerEvents.HiddenEvent, i_Append);
    Inject(FailedEvent, i_BannerEvents.FailedEvent, i_Append);
}

void InterstitialEvents::ResetCallbacks(const InterstitialEvents& i_GlobalEvents,
                                        InterstitialShown i_InterstitialShown,
                                        InterstitialOpen i_InterstitialOpen,
                                        InterstitialClose i_InterstitialClose,
                                        InterstitialShownFail i_InterstitialShownFail,
                                        const std::string& i_PlacementId) {
    // This must come before the Add calls, since replacing afterwards would wipe the caller's
    // callbacks. A null callback adds no entry, so callers may leave out outcomes they do not
    // need.
    InjectCallBacks(i_GlobalEvents, false);
    ShownEvent.Add(std::move(i_InterstitialShown));
    OpenEvent.Add(std::move(i_InterstitialOpen));
    CloseEvent.Add(std::move(i_InterstitialClose));
    ShownFailEvent.Add(std::move(i_InterstitialShownFail));
    KeepPlacementUnlessNone(PlacementId, i_PlacementId);
}

void InterstitialEvents::InjectCallBacks(const InterstitialEvents& i_InterstitialEventsCallbacks,
                                         bool i_Append) {
    Inject(OpenEvent, i_InterstitialEventsCallbacks.OpenEvent, i_Append);
    Inject(CloseEvent, i_InterstitialEventsCallbacks.CloseEvent, i_Append);
    Inject(ShownEvent, i_InterstitialEventsCallbacks.ShownEvent, i_Append);
    Inject(ShownFailEvent, i_InterstitialEventsCallbacks.ShownFailEvent, i_Append);
}

void RewardVideoEvents::ResetCallbacks(const RewardVideoEvents& i_GlobalEvents,
                                       RewardVideoSuccess i_RewardVideoSuccess,
                                       RewardVideoOpen i_RewardVideoOpen, RewardVideoClose i_RewardVideoClose,
                                       RewardVideoFail i_RewardVideoFail, const std::string& i_PlacementId) {
    // The lists are copied here, so a global subscriber added later is not called for this
    // request.
    InjectCallBacks(i_GlobalEvents, false);
    SuccessEvent.Add(std::move(i_RewardVideoSuccess));
    OpenEvent.Add(std::move(i_RewardVideoOpen));
    CloseEvent.Add(std::move(i_RewardVideoClose));
    FailEvent.Add(std::move(i_RewardVideoFail));
    KeepPlacementUnlessNone(PlacementId, i_PlacementId);
}

// With i_Append true the holder keeps its own callbacks and the incoming ones run after them.
void RewardVideoEvents::InjectCallBacks(const RewardVideoEvents& i_RewardVideoCallbacks, bool i_Append) {
    Inject(SuccessEvent, i_RewardVideoCallbacks.SuccessEvent, i_Append);
    Inject(OpenEvent, i_RewardVideoCallbacks.OpenEvent, i_Append);
    Inject(CloseEvent, i_RewardVideoCallbacks.CloseEvent, i_Append);
    Inject(FailEvent, i_RewardVideoCallbacks.FailEvent, i_Append);
}

}  // namespace VelmoraSDKSlim
