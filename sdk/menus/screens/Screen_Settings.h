#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/menus/manager/MenuScreenBase.h"
#include "sdk/menus/widgets/ToggleButton.h"

// Music, sound and vibration switches and the game's version. The switches are set from the stored settings
// once per run; each tap writes its setting at once.
class Screen_Settings : public VelmoraSDKSlim::MenuManagerV1::MenuScreenBase {
protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Every switch inside the screen, in hierarchy order: music, sound effects, vibration.
    std::vector<engine::Ref<VelmoraSDKSlim::UI::ToggleButton>> m_Toggles;
    engine::Ref<engine::ui::Button> m_CloseButton;
    engine::Ref<engine::ui::Text> m_gameVersion;
};
