#pragma once

#include <functional>

#include "platform/haptics/HapticPattern.h"

namespace platform {

// The device's haptics: patterns and the plain one-shot vibration.
class HapticsClient {
public:
    virtual ~HapticsClient() = default;
    // controllerId -1 plays on the device itself.
    virtual void Play(HapticPattern pattern, bool defaultToRegularVibrate, bool allowVibrationOnLegacyDevices,
                      int controllerId) = 0;
    virtual void Vibrate() = 0;
};

}  // namespace platform
