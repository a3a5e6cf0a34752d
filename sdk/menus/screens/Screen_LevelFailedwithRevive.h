#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/menus/manager/MenuScreenBase.h"
#include "sdk/menus/widgets/ExtendedButton.h"

// The continue offer after a loss: a rewarded video revives the player while the circle runs down; "No
// Thanks" or an empty circle ends the level for good.
class Screen_LevelFailedwithRevive : public VelmoraSDKSlim::MenuManagerV1::MenuScreenBase {
public:
    bool CanClickButtons() const { return m_CanClickButtons; }

    void OnReviveRvButton();
    void ReviveSuccess();
    void ReviveFailed();
    void OnNoThanksButtons();
    // Ends the level without a continue; also what the circle does when it runs out.
    void GameOver();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::ui::Image> m_RVCircle;
    engine::TweenHandle m_CircleTween;
    engine::Ref<VelmoraSDKSlim::ExtendedButton> m_Revive;
    engine::Ref<engine::ui::Button> m_NoThanks;
    bool m_CanClickButtons = false;
    engine::TweenHandle m_ShowNoThanks;
};
