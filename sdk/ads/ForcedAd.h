#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "sdk/core/singleton/Singleton.h"

namespace engine {
class GameObject;
}

// The forced-ad overlay that announces an interstitial: the ad break shows "AD BREAK" over the game for a
// moment, then the interstitial (or the caller's own action) follows. One break runs at a time; without a
// loaded interstitial a request is ignored.
class ForcedAd : public VelmoraSDKSlim::Singleton<ForcedAd> {
public:
    using AdReadyToShow = std::function<void()>;

    // The overlay and how long it shows before the ad; scene data.
    struct AdHolder {
        engine::Ref<engine::GameObject> holder;
        int totalTime = 2;
    };
    AdHolder AdBreak;

    // Virtual so that a test double can record the requests.
    virtual void ShowAdBreak(AdReadyToShow adReadyToShow = {});
    bool IsAdBreakRunning() const { return m_IsRunning; }

protected:
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Coroutine AdBreakSequence();
    void SetOverlayShown(bool shown);

    AdReadyToShow adReadyToShow;
    bool m_IsRunning = false;
};
