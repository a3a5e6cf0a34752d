#pragma once

#include <functional>

#include "sdk/core/singleton/Singleton.h"

// The forced-ad overlay that announces an interstitial with a short on-screen break. For now it offers the
// ad-break request only, passed through the ads manager's gate: without a loaded interstitial the request is
// ignored silently, with no callback, like every other ad request. The overlay and its wait come with the
// ad network.
class ForcedAd : public VelmoraSDKSlim::Singleton<ForcedAd> {
public:
    using AdReadyToShow = std::function<void()>;

    // With a loaded interstitial: runs `adReadyToShow`, or without one asks the ads manager to show it.
    // Virtual so that a test double can record the requests.
    virtual void ShowAdBreak(AdReadyToShow adReadyToShow = {});
};
