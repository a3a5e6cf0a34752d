#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "sdk/menus/hud/CoinGroup.h"
#include "sdk/menus/manager/MenuScreenBase.h"
#include "sdk/menus/screens/RewardSlider.h"
#include "sdk/menus/widgets/ExtendedButton.h"

// The win screen: a fixed coin reward, multiplied by the slider's needle for a rewarded video, or taken as
// it is through "No Thanks", which appears after a short wait. The HUD's coin flight credits the reward; the
// game then resets, which hides this screen.
class Screen_LevelCompleted : public VelmoraSDKSlim::MenuManagerV1::MenuScreenBase {
public:
    static constexpr int k_BaseReward = 200;
    static constexpr double k_ResetDelaySeconds = 0.5;

    int MoneyToReceive() const { return m_MoneyToReceive; }
    // True from the opening until the first accepted press; a failed video gives it back.
    bool CanClickButtons() const { return m_CanClickButtons; }

    void OnClaimRVButton();
    void ClaimRewardSuccess();
    void ClaimRewardFailed();
    void OnNoThanksButtons();
    void OnAnimationFinished();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PayOut();

    engine::Ref<VelmoraSDKSlim::CoinGroup> m_CoinGroup;
    int m_MoneyToReceive = 0;
    engine::Ref<RewardSlider> rewardSlider;
    engine::Ref<VelmoraSDKSlim::ExtendedButton> m_ClaimRV;
    engine::Ref<engine::ui::Button> m_NoThanks;
    bool m_CanClickButtons = false;
    engine::TweenHandle m_ShowNoThanks;
};
