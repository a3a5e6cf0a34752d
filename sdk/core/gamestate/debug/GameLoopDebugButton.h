#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "sdk/core/gamestate/eGameLoopDebugType.h"
#include "sdk/menus/widgets/ExtendedButton.h"

namespace VelmoraSDKSlim::Debugging {

// One button of the debug game-loop overlay: pressing it drives one level-flow step of the game manager
// (which ignores it outside a debug build in debug mode).
class GameLoopDebugButton : public engine::Component {
public:
    // Scene data.
    eGameLoopDebugType m_Type = eGameLoopDebugType::Complete;

    // Takes the button of this object and names the object after the step.
    void SetRefs();
    void Click();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<ExtendedButton> m_Button;
};

}  // namespace VelmoraSDKSlim::Debugging
