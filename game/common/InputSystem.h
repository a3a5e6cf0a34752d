#pragma once

#include "engine/events/Event.h"
#include "engine/reflect/EnumNames.h"
#include "sdk/core/singleton/Singleton.h"

namespace FPS {

// The on-foot input state: whether the game is paused for the look ray, and the event that lets go of the
// carried item.
class InputSystem : public VelmoraSDKSlim::Singleton<InputSystem> {
public:
    enum class GameState { None = 0, Play = 1, Pause = 2 };

    // Raised to release the carried item (the item's throw subscribes while it is held).
    static inline engine::Event<> Interact;

    // None until the first pause or resume; the look ray stops while Pause.
    GameState gameState = GameState::None;

    void GamePause();
    void GameResume();
    // Locks the cursor to the window and hides it (true), or frees and shows it (false).
    void CameraLock(bool state);
    // Lets go of the carried item.
    void Throw();

protected:
    // Escape switches between Play and Pause.
    void Update() override;
};

}  // namespace FPS

LOCKUP_ENUM_NAMES(FPS::InputSystem::GameState, None, Play, Pause);
