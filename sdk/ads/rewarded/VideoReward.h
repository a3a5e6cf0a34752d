#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/events/Event.h"

namespace engine::ui {
class CanvasGroup;
class Image;
}  // namespace engine::ui

// A button that offers a rewarded video. It is dim and lets taps through until a video is loaded; a press
// shows the video, and a video watched to the end raises OnRewarded (the screen that holds the button pays
// the reward) and starts the button's cool-down.
//
// The cool-down runs `coolDownSeconds` of real time: its fill image starts full and empties evenly, and the
// button does not answer until it is empty. The time left is kept in the preference store under
// `coolDownName` (a float, refreshed every second and deleted at the end), so the cool-down survives the
// button being hidden or the game being restarted and goes on where it stood.
class VideoReward : public engine::Component {
public:
    // The button whose video is being watched.
    static inline engine::Ref<VideoReward> videoReward;

    // Scene data.
    engine::Ref<engine::ui::CanvasGroup> cbButton;
    float disableAlphaValue = 0.5f;
    bool coolDownTimer = true;
    int coolDownSeconds = 30;
    engine::Ref<engine::ui::Image> coolDownImage;
    std::string coolDownName;

    // Raised on the button whose video was watched to the end.
    engine::Event<> OnRewarded;

    void OnButtonPress();
    void StartTime();
    void DiamondVideoReward();

    bool rewardedVideoState() const { return m_RewardedVideoState; }
    bool IsCoolingDown() const { return m_IsCoolingDown; }
    // Seconds of the cool-down left; 0 when none runs.
    float remainingtime() const { return m_RemainingTime; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Coroutine ActivationCheck();
    engine::Coroutine CoolDown();
    void StartCoolDown(float seconds);
    void SetPressable(bool pressable);
    void RecheckVideo();

    bool m_RewardedVideoState = false;
    bool m_IsCoolingDown = false;
    float m_RemainingTime = 0.0f;
};
