#pragma once

#include "engine/core/Component.h"
#include "sdk/sound/HapticTypes.h"

namespace VelmoraSDKSlim {

// Plays haptic patterns on the device, when the managers' haptics switch is on and the player allows
// vibration.
class HapticManager : public engine::Component {
public:
    void Haptic(HapticTypes i_Haptic);
    void Haptic(HapticTypes i_Haptic, bool defaultToRegularVibrate, bool allowVibrationOnLegacyDevices);
    // The platform's plain one-shot vibration.
    void DummyFunction();
};

}  // namespace VelmoraSDKSlim
