#pragma once

#include <SDL.h>

namespace platform {

// The first connected game controller's rumble motors, so that haptic patterns can be felt on the desktop.
// Does nothing when no controller is connected.
class GameControllerRumble {
public:
    GameControllerRumble();
    ~GameControllerRumble();
    GameControllerRumble(const GameControllerRumble&) = delete;
    GameControllerRumble& operator=(const GameControllerRumble&) = delete;

    bool connected() const { return m_Controller != nullptr; }
    void Rumble(float strength, double seconds);

private:
    bool m_SubsystemStarted = false;
    SDL_GameController* m_Controller = nullptr;
};

}  // namespace platform
