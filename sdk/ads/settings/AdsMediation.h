#pragma once

#include "engine/events/Event.h"

namespace VelmoraSDKSlim {

// The AdsMediation section of GameConfig: whether a tester's build stands dummy ads in for the network's
// (only ever in a debug build), switched from the ad debug panel.
class AdsMediation {
public:
    // Raised with the new value whenever the tester switches dummy ads.
    static inline engine::Event<bool> OnUseDummyAdsOnDeviceFromTestSuiteChangeEvent;

    bool m_UseDummyAdsOnDevice = false;

    // The flag, in a debug build; always false in a player's build.
    bool UseDummyAdsOnDevice() const;
    void SetForceUseDummyAdsOnDevice(bool i_Value);
    void ToggleForceUseDummyAdsOnDevice() { SetForceUseDummyAdsOnDevice(!m_UseDummyAdsOnDevice); }

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("m_UseDummyAdsOnDevice", m_UseDummyAdsOnDevice);
    }
};

}  // namespace VelmoraSDKSlim
