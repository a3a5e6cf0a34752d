#pragma once

#include "engine/events/Event.h"

// Raised with true when a path to follow is set and with false when it is cleared. The route guidance
// raises it; the player's and the vehicle's path arrows show and hide with it.
inline engine::Event<bool> PathStatusChanged;
