/*
 * Forwards the rating switch to the remote config held by RemoteSettingsManager, reading its value
 * and writing its default, so RateUsEditor keeps no copy.
 */
#include "sdk/core/settings/RateUsEditor.h"

#include "sdk/remote/RemoteSettingsManager.h"

namespace VelmoraSDKSlim {

bool RateUsEditor::IsRateUsEnabled() const {
    return RemoteSettingsManager::Instance().FirebaseRemoteConfig.IsRateUsEnabled.Value();
}

void RateUsEditor::SetIsRateUsEnabled(bool value) {
    RemoteSettingsManager::Instance().FirebaseRemoteConfig.IsRateUsEnabled.SetToDefaultValue(value, true);
}

}  // namespace VelmoraSDKSlim
