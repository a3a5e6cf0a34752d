#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// A briefcase of money offered for a rewarded video. It opens only while a video is ready; a watched video
// pays its reward and closes it, a video that fails leaves it open with its video button off.
class Screen_Brieface : public engine::Component {
public:
    static constexpr int k_Reward = 200;

    // Scene data; the scene wires the video button to VideoReward and the close button to Close.
    engine::Ref<engine::ui::Text> txtCurrReward;
    engine::Ref<engine::ui::Button> btnVideo;
    engine::AudioClipPtr cashCollect;
    int currReward = 0;

    void ShowPopup();
    void VideoReward();
    void OnVideoSuccess();
    void OnVideoFail();
    void CollectReward();
    void Close();

protected:
    void OnEnable() override;
};
