#pragma once

#include "sdk/core/singleton/Singleton.h"

// Whether the platform's app-tracking authorization has been answered. Nothing asks the player for it; where
// the platform has no such authorization the stand-in reads as answered, so ads can start there.
class AppTrackingTransparencyExample : public VelmoraSDKSlim::Singleton<AppTrackingTransparencyExample> {
public:
    bool IsInit() const;
    void Init() {}
};
