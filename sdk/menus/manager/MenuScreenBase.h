#pragma once

#include "engine/core/Component.h"

namespace VelmoraSDKSlim::MenuManagerV1 {

// A full-screen menu on its own object under the screen root. Opening and closing run a chain of steps,
// each calling the next, so a screen can replace one (to play a transition in the Anim step, say) and call
// the end step when it is done. The base chain activates or deactivates the object within the call.
class MenuScreenBase : public engine::Component {
public:
    // Scene data: a game reset hides the screen (true) or shows it (false).
    bool HideOnReset = true;

    virtual void Reset();
    virtual void Open();
    virtual void Close();
    // Debug buttons for trying a screen out.
    virtual void OpenDebug();
    virtual void CloseDebug();

protected:
    virtual void OnScreenOpenStart();
    virtual void OpenAnim();
    virtual void OnScreenOpenEnd();
    virtual void OnScreenCloseStart();
    virtual void CloseAnim();
    virtual void OnScreenCloseEnd();
};

}  // namespace VelmoraSDKSlim::MenuManagerV1
