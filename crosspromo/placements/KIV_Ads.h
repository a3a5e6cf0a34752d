#pragma once

#include <optional>
#include <string>

#include "crosspromo/records/KIV_Data.h"
#include "crosspromo/service/KIV_Settings.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "sdk/core/singleton/Singleton.h"

// The game's side of the cross-promotion service: on its first frame it starts the service's data, copies
// the ad-unit ids of the remote settings into the preference store for the ad networks and announces them
// with OnKIVInit.
class KIV_Ads : public VelmoraSDKSlim::Singleton<KIV_Ads> {
public:
    // Scene reference to the service.
    engine::Ref<kiv::KIV_Settings> KIV_Settings_instance;
    // The remote settings read last.
    std::optional<kiv::RemoteSettings_KIV> remote_set_;

    // Raised after every copy of the ad-unit ids.
    static inline engine::Event<> OnKIVInit;

    // Copies the remote ids and raises OnKIVInit.
    void GetRemoteSettings();
    // The copy alone: the fourteen ad-unit keys, written only when remote settings are available.
    void GetRemoteValues();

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
