/*
 * Reports whether dummy ads are in use, which takes both the flag and a debug build, and announces
 * every forced setting, even an unchanged one.
 */
#include "sdk/ads/settings/AdsMediation.h"

#include "engine/loop/Engine.h"

namespace VelmoraSDKSlim {

bool AdsMediation::UseDummyAdsOnDevice() const {
    return m_UseDummyAdsOnDevice && engine::Engine::Get().application().isDebugBuild();
}

void AdsMediation::SetForceUseDummyAdsOnDevice(bool i_Value) {
    m_UseDummyAdsOnDevice = i_Value;
    OnUseDummyAdsOnDeviceFromTestSuiteChangeEvent.Raise(i_Value);
}

}  // namespace VelmoraSDKSlim
