#pragma once

#include "engine/core/Component.h"

// Marks one vehicle spawn place; it has no behaviour of its own.
class VehicleSpawnSystem : public engine::Component {};
