#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace VelmoraSDKSlim::Debugging {

// The debug game-loop overlay: a switch that shows or hides the step buttons and a button that hides the
// whole overlay for the rest of the run. It shows only while a level is idle or being played, and only
// while the debug settings ask for the game-loop buttons.
class GameLoopDebugButtonManager : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::ui::Button> SwitchButtonsState;
    engine::Ref<engine::ui::Button> HideButton;
    // Holds the GameLoopDebugButtons.
    engine::Ref<engine::GameObject> ButtonsParent;

    bool ShowButtons() const { return m_ShowButtons; }
    void SetButtonsState(bool i_State) { m_ShowButtons = i_State; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SwitchButtons() { SetButtonsState(!m_ShowButtons); }
    void HideForTheRun();

    bool m_ShowButtons = false;
};

}  // namespace VelmoraSDKSlim::Debugging
