#pragma once

#include <SDL2/SDL.h>

#include "engine/input/Key.h"

namespace engine {

// The engine key for an SDL key code, by the key's legend on the player's layout; Key::Count for keys the
// game does not read.
Key KeyFromSdl(SDL_Keycode code);

}  // namespace engine
