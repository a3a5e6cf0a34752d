#pragma once

#include "engine/core/Transform.h"
#include "engine/events/Event.h"

// Raised by the vehicles with the parked vehicle being entered; the player goes out of sight.
inline engine::Event<engine::Transform&> VehicleEntered;
// Raised by the vehicles with the new parked vehicle after leaving one; the player steps out next to it.
inline engine::Event<engine::Transform&> VehicleExited;
