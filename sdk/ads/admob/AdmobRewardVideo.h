#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "platform/ads/FullScreenAd.h"
#include "sdk/ads/network/IRewardVideo.h"

namespace VelmoraSDKSlim {

class AdmobMediation;

// One floor of AdMob rewarded videos. A load goes out at most once per 10 s of play. The reward, granted by
// the client on its worker thread, is handed over through a flag read every frame and reported as the video's
// close with success; a video closed before its end is reported closed without it.
class AdmobRewardVideo : public engine::Component, public IRewardVideo {
public:
    enum class RewardedPlacement { RewardedLow = 0, RewardedHigh = 1 };
    static constexpr const char* ClassName = "AdmobRewardVideo";
    static constexpr double k_MinSecondsBetweenLoads = 10.0;

    AdmobMediation* admobMediation = nullptr;
    RewardedPlacement rewardedPlacement = RewardedPlacement::RewardedHigh;
    // Scene-bound events.
    engine::Event<> OnAdOpeningEvent;
    engine::Event<> OnAdFailedToShowEvent;

    std::string m_RewardVideoAdUnitId() const;

    void Initialize() override { CreateRewardedAd(); }
    bool IsRewardVideoAvailable() override;
    void ShowRewardVideo(RewardVideoEvents& i_RewardVideoEvents, bool i_IsDummyAd) override;
    void LoadRewardVideo();
    void SimulateShownSuccessAndClose() override { PrepareSimulatedHolder(); }
    void SimulateFailedRewardVideoLoad() override { PrepareSimulatedHolder(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void CreateRewardedAd();
    void Hold(std::shared_ptr<platform::ads::FullScreenAd> ad);
    void ReportReward();
    void OnRewardedAdDismissedEvent();
    void OnRewardedAdFailedToShow(const platform::ads::AdError& error);
    RewardVideoEvents& PrepareSimulatedHolder();

    std::shared_ptr<platform::ads::FullScreenAd> rewardedAd;
    std::optional<RewardVideoEvents> m_RewardVideoEventsDummy;
    // Written by the client's worker when the reward is earned; shared so a late write touches nothing freed.
    std::shared_ptr<std::atomic<bool>> m_IsRVSuccess = std::make_shared<std::atomic<bool>>(false);
    bool m_IsShowing = false;
    bool m_IsRewardReported = false;
    double delay = -20.0;  // play time of the last load request
};

}  // namespace VelmoraSDKSlim
