#pragma once

#include <optional>
#include <string>

#include "crosspromo/records/KIV_Data.h"
#include "crosspromo/service/KIV_Settings.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "sdk/ads/crosspromotion/CrossPromotionHooks.h"
#include "sdk/core/singleton/Singleton.h"

namespace VelmoraSDKSlim {
class SetNativeAd;
class VideoInterstitial;
}  // namespace VelmoraSDKSlim

// The game's side of the cross-promotion service: on its first frame it starts the service's data, copies
// the ad-unit ids of the remote settings into the preference store for the ad networks and announces them
// with OnKIVInit.
class KIV_Ads : public VelmoraSDKSlim::Singleton<KIV_Ads> {
public:
    // Scene reference to the service.
    engine::Ref<kiv::KIV_Settings> KIV_Settings_instance;
    // The remote settings read last.
    std::optional<kiv::RemoteSettings_KIV> remote_set_;

    // Raised after every copy of the ad-unit ids; the SDK's ad network listens to it.
    static inline engine::Event<>& OnKIVInit = VelmoraSDKSlim::CrossPromotionHooks::OnKIVInit;

    // Copies the remote ids and raises OnKIVInit.
    void GetRemoteSettings();
    // The copy alone: the fourteen ad-unit keys, written only when remote settings are available.
    void GetRemoteValues();

    // Asks the service for the next ad of the rotation for a placement, which gets it through its handler
    // while it lives; nothing without a service.
    void GetAdDetails(kiv::CreativeType creativeType, VelmoraSDKSlim::VideoInterstitial& vidoeInterstitial);
    void GetAdDetails(kiv::CreativeType creativeType, VelmoraSDKSlim::SetNativeAd& native);

    // The service's store links: the first app of the creative group, and this game's own page.
    std::string NewGameLink() const;
    void ShowNewGameAd();
    std::string GetRateGameLink() const;
    // Opens this game's own store page, when the service knows it, and reports it.
    void OpenByFunction();

protected:
    void Start() override;

private:
    engine::Coroutine WaitForServiceThenCopy();
};
