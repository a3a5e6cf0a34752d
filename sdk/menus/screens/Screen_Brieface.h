#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// A briefcase of money offered for a rewarded video. A watched video pays its reward and closes it, a video
// that fails leaves it open with its video button off. Opened while no video is ready (a fee the coins do not
// cover), it says so plainly and offers only its close button.
class Screen_Brieface : public engine::Component {
public:
    static constexpr int k_Reward = 200;

    // Scene data; the scene wires the video button to VideoReward and the close button to Close.
    engine::Ref<engine::ui::Text> txtCurrReward;
    engine::Ref<engine::ui::Button> btnVideo;
    // What the popup offers, in words; and the close button's label ("No Thanks" beside an offer, else "OK").
    engine::Ref<engine::ui::Text> txtOffer;
    engine::Ref<engine::ui::Text> txtClose;
    engine::AudioClipPtr cashCollect;
    // What a watched video pays; the game sets it from its reward settings.
    int rewardCoins = k_Reward;
    int currReward = 0;

    void ShowPopup();
    void VideoReward();
    void OnVideoSuccess();
    void OnVideoFail();
    void CollectReward();
    void Close();

    static constexpr const char* k_OfferText = "Watch a short video to get";
    static constexpr const char* k_NoOfferText =
        "Not enough coins for this fee. Sell items at the pawn shop or pick a cheaper auction.";

protected:
    void OnEnable() override;
};
