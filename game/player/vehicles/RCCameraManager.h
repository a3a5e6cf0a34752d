#pragma once

#include "sdk/core/singleton/Singleton.h"

// The vehicle camera's switch; the chase camera follows the vehicle on its own, so switching has no effect.
class RCCameraManager : public VelmoraSDKSlim::Singleton<RCCameraManager> {
public:
    void CameraStatus(bool /*state*/) {}
};
