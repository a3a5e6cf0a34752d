#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "sdk/menus/manager/MenuScreenBase.h"

// The final loss: a tap restarts the game.
class Screen_LevelFailed : public VelmoraSDKSlim::MenuManagerV1::MenuScreenBase {
public:
    void OnTapToRestart();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::ui::Button> m_TapToRestart;
};
