#pragma once

#include "sdk/ads/settings/AdsMediationEditor.h"
#include "sdk/core/settings/GeneralEditor.h"
#include "sdk/core/singleton/SingletonAsset.h"

namespace VelmoraSDKSlim {

// The studio-wide settings asset (assets/settings/GameSettings.json), one section per concern.
class GameSettings : public SingletonAsset<GameSettings> {
public:
    GeneralEditor General;
    AdsMediationEditor AdsMediation;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("General", General);
        visitor("AdsMediation", AdsMediation);
    }
};

}  // namespace VelmoraSDKSlim
