#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "sdk/menus/manager/MenuScreenBase.h"
#include "sdk/menus/widgets/ImageToggle.h"

// The screen of every level's start: a tap anywhere starts the level; a corner button opens the settings or,
// in games without a settings screen, switches vibration.
class Screen_Welcome : public VelmoraSDKSlim::MenuManagerV1::MenuScreenBase {
public:
    void Reset() override;

    void OnTapToStart();
    void OnSettingsButtonDown();
    void OnVibrationButtonDown();
    // Shows the settings button when the game has a settings screen, the vibration button otherwise.
    void SetSettingsButton();
    void UpdateVibrationButtonImage();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::ui::Button> m_TapToStart;
    engine::Ref<engine::ui::Button> m_VibrationButton;
    engine::Ref<VelmoraSDKSlim::ImageToggle> m_VibrationImageToggle;
    engine::Ref<engine::ui::Button> m_SettingsButton;
};
