#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "sdk/core/singleton/Singleton.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

// The overlays that put an ad in front of the player outside the level-end pacing: a countdown before an
// interstitial ("AD IN 3 SEC"), the notice before an app-open ad, and the ad break, which shows "AD BREAK"
// for a moment before the interstitial (or the caller's own action). One request runs at a time; any other
// asked for meanwhile is ignored.
class ForcedAd : public VelmoraSDKSlim::Singleton<ForcedAd> {
public:
    using AdReadyToShow = std::function<void()>;

    // One overlay, its countdown label (if any) and how long it shows; scene data.
    struct AdHolder {
        engine::Ref<engine::GameObject> holder;
        engine::Ref<engine::ui::Text> txtCountDown;
        int totalTime = 2;
    };
    AdHolder CountDown{{}, {}, 3};
    AdHolder AppOpen;
    AdHolder AdBreak;

    // Set by the app-open ad controller when its ad closes or fails to show.
    bool isAppOpenClosed = false;

    // The countdown label's text for `seconds` left.
    static std::string CountDownText(int seconds);

    void StartCounter(AdReadyToShow adReadyToShow = {});
    void ShowAppOpenAd(AdReadyToShow adReadyToShow);
    // Virtual so that a test double can record the requests.
    virtual void ShowAdBreak(AdReadyToShow adReadyToShow = {});

    bool IsRunning() const { return m_IsRunning; }

protected:
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Coroutine CountDownSequence();
    engine::Coroutine AppOpenSequence();
    engine::Coroutine AdBreakSequence();
    void Begin(AdHolder& overlay, AdReadyToShow adReadyToShow);
    void End(AdHolder& overlay);
    static void SetShown(AdHolder& overlay, bool shown);

    AdReadyToShow adReadyToShow;
    bool m_IsRunning = false;
};
