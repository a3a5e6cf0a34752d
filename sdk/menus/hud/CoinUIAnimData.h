#pragma once

#include "sdk/menus/hud/CoinLerpAnimData.h"

namespace VelmoraSDKSlim::Animation {

// A coin payout on the HUD: how many coin sprites at most, launched how far apart, each flying as AnimData
// says.
struct CoinUIAnimData {
    int AmountCoins = 0;
    float DelayBetweenCoins = 0.0f;  // seconds
    CoinLerpAnimData AnimData;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("AmountCoins", AmountCoins);
        visitor("DelayBetweenCoins", DelayBetweenCoins);
        visitor("AnimData", AnimData);
    }
};

}  // namespace VelmoraSDKSlim::Animation
