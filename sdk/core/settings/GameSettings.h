/*
 * Bundles the general, analytics, rate-us and ad mediation sections in one asset class, and
 * VisitFields presents them to a visitor under fixed names.
 */
#pragma once

#include "sdk/core/settings/AnalyticsEditor.h"
#include "sdk/ads/settings/AdsMediationEditor.h"
#include "sdk/core/settings/GeneralEditor.h"
#include "sdk/core/settings/RateUsEditor.h"
#include "sdk/core/singleton/SingletonAsset.h"

namespace VelmoraSDKSlim {

// The studio-wide settings asset (assets/settings/GameSettings.json), one section per concern.
class GameSettings : public SingletonAsset<GameSettings> {
public:
    GeneralEditor General;
    AnalyticsEditor Analytics;
    RateUsEditor RateUs;
    AdsMediationEditor AdsMediation;

    // A new section needs a line here as well as a member, otherwise visitors do not see it.
    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("General", General);
        visitor("Analytics", Analytics);
        visitor("RateUs", RateUs);
        visitor("AdsMediation", AdsMediation);
    }
};

}  // namespace VelmoraSDKSlim
