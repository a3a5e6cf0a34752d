/*
 * Opens the first controller SDL manages to open when the object is built and drives its motors
 * until destruction. Later calls do nothing if none was found then.
 */
#include "platform/haptics/GameControllerRumble.h"

#include <algorithm>
#include <cstdint>

namespace platform {

GameControllerRumble::GameControllerRumble() {
    m_SubsystemStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!m_SubsystemStarted) return;
    for (int joystick = 0; joystick < SDL_NumJoysticks() && m_Controller == nullptr; ++joystick) {
        if (SDL_IsGameController(joystick)) m_Controller = SDL_GameControllerOpen(joystick);
    }
}

GameControllerRumble::~GameControllerRumble() {
    // The controller is closed before the subsystem it depends on is shut down.
    if (m_Controller != nullptr) SDL_GameControllerClose(m_Controller);
    if (m_SubsystemStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GameControllerRumble::Rumble(float strength, double seconds) {
    if (m_Controller == nullptr) return;
    // Clamping keeps both casts in range: strength 0.5 becomes 32767, and 9 seconds becomes 5000
    // ms.
    const auto level = static_cast<std::uint16_t>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF);
    const auto milliseconds = static_cast<std::uint32_t>(std::clamp(seconds, 0.0, 5.0) * 1000.0);
    SDL_GameControllerRumble(m_Controller, level, level, milliseconds);
}

}  // namespace platform
